// In every registered scene, the page dots lie clear of everything the
// pages and the screen draw: nothing a page holds (shown now or later on
// that page) and nothing else on the screen reaches into the dots' row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "core/widgets/index_table_manager.h"
#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {
namespace {

using engine::Object;
using engine::Rect;

Rect screenBox(Object& o) {
    engine::Vec2 c[4];
    engine::rectOf(o).screenCorners(c);
    Rect r{c[0].x, c[0].y, 0, 0};
    float x1 = c[0].x, y1 = c[0].y;
    for (const engine::Vec2& p : c) {
        r.x = std::min(r.x, p.x), r.y = std::min(r.y, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {r.x, r.y, x1 - r.x, y1 - r.y};
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x + 0.5f < b.x + b.w && b.x + 0.5f < a.x + a.w && a.y + 0.5f < b.y + b.h && b.y + 0.5f < a.y + a.h;
}

bool contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

bool within(const Object& o, const Object& ancestor) {
    for (const Object* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

// The page of the view that holds `o`, if any.
Object* pageOf(Object& o, Object& viewport) {
    for (Object* p = &o; p && p->parent(); p = p->parent())
        if (p->parent() == &viewport) return p;
    return nullptr;
}

struct Dots {
    Object* row;
    Object* view;
    Object* viewport;
};

std::vector<Dots> dotRows(engine::App& app) {
    std::vector<Dots> out;
    app.forEachObject([&](Object& o) {
        if (!o.activeInHierarchy() || !o.getComponent<Velmar::IndexTableManager>() || !o.parent()) return;
        out.push_back({&o, o.parent(), o.parent()->childByName("Viewport")});
    });
    return out;
}

// What reaches into the row: a drawn graphic that is not the row's own,
// not the view behind it and not a backdrop wider than the whole view.
std::vector<std::string> intruders(engine::App& app, const Dots& d, Object& shown) {
    // The dots keep a few pixels of air around their row.
    constexpr float kAire = 6;
    Rect row = screenBox(*d.row);
    row = {row.x - kAire, row.y - kAire, row.w + 2 * kAire, row.h + 2 * kAire};
    const Rect view = screenBox(*d.view);
    const engine::Vec2 here = engine::rectOf(shown).screenCenter();
    std::vector<std::string> out;
    app.forEachObject([&](Object& o) {
        const auto* g = o.getComponent<engine::Graphic>();
        if (!g || g->drawColor().a < 0.05f || within(o, *d.row) || within(*d.row, o)) return;
        Object* page = d.viewport ? pageOf(o, *d.viewport) : nullptr;
        if (!page && !o.activeInHierarchy()) return;
        Rect box = screenBox(o);
        if (page) {  // as it shows when its page is the current one
            const engine::Vec2 shift = here - engine::rectOf(*page).screenCenter();
            box.x += shift.x, box.y += shift.y;
        }
        if (box.w < 1 || box.h < 1 || contains(box, view)) return;
        if (overlaps(box, row)) out.push_back(o.name());
    });
    return out;
}

TEST(PageDots, LieClearOfEverythingOnTheScreen) {
    engine::App names;
    registerAllScenes(names);
    int checked = 0;
    for (const std::string& scene : names.sceneNames()) {
        engine::Harness h;
        registerAllScenes(h.app());
        h.clock().time = {2024, 5, 10, 10, 0, 0};
        h.load(scene);
        h.advance(1.0);
        for (const Dots& d : dotRows(h.app())) {
            Object* shown = d.viewport && !d.viewport->children().empty() ? d.viewport->children().front().get()
                                                                          : d.view;
            for (const std::string& name : intruders(h.app(), d, *shown))
                ADD_FAILURE() << scene << ": " << name << " reaches into the page dots";
            ++checked;
        }
    }
    EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace ondrel
