/*
 * Walks the active UI in drawing order and hands each object to a visitor along with the alpha,
 * hit, interaction and clip state inherited from its ancestors. walkUi collects the root canvases,
 * sorts them and descends each tree. The same pass feeds a running hash of what hit-testing
 * depends on, stored in one shared record when the walk ends.
 */
#include "engine/ui/ui_walk.h"

#include <algorithm>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/running_hash.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

UiHitState g_last;  // walks happen on the main thread only

using Hash = RunningHash;

void hashCanvas(const Canvas& canvas, Hash& h) {
    const Affine2 m = canvas.rootToScreen();
    h.add(static_cast<const void*>(&canvas));
    for (float f : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h.add(f);
}

// Alpha and interactable are left out, so a fade alone keeps the hash the same. Object addresses
// go in, so hashes compare only within one run.
void hashVisit(const UiVisit& v, Hash& h) {
    h.add(static_cast<const void*>(&v.object));
    h.add(static_cast<const void*>(v.object.parent()));
    h.add(v.blocksRaycasts);
    if (v.clip) h.add(*v.clip);
    const Transform& t = v.object.transform;
    for (float f :
         {t.localPosition.x, t.localPosition.y, t.localRotationZ, t.localRotationY, t.localScale.x, t.localScale.y})
        h.add(f);
    if (const auto* r = v.object.getComponent<RectTransform>())
        for (Vec2 f : {r->anchorMin, r->anchorMax, r->pivot, r->anchoredPosition, r->sizeDelta}) h.add(f);
    v.object.eachComponent<Graphic>([&](const Graphic* g) { h.add(g->raycastTarget && g->enabled()); });
}

struct State {
    float alpha;
    bool blocks;
    bool interactable;
    std::optional<Rect> clip;
};

// The upright box around the four corners. For a turned rect it is larger than the rect: a 100 px
// square turned by 45 degrees gives about 141 px.
Rect screenBounds(const RectTransform& r) {
    Vec2 c[4];
    r.screenCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
    // Rects that do not meet give a size of zero, not an empty optional, which would mean no clip
    // at all. Spans 0..100 and 150..200 give a width of max(0, 100 - 150) = 0.
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The state is passed by value, so what one subtree changes does not reach its siblings. An
// inactive object ends the descent for its whole subtree.
void visitTree(Object& o, Canvas& canvas, State s, const std::function<void(const UiVisit&)>& visit, Hash& h) {
    if (!o.activeInHierarchy() || !o.alive()) return;
    if (auto* g = o.getComponent<CanvasGroup>()) {
        // Drops what the groups above have set but keeps the clip, as masks still apply. The
        // group's own values come next: alpha 0.5 under 0.5 gives 0.25, or 0.5 with this flag.
        if (g->ignoreParentGroups) s = {1, true, true, s.clip};
        s.alpha *= g->alpha;
        s.blocks = s.blocks && g->blocksRaycasts;
        s.interactable = s.interactable && g->interactable;
    }
    const UiVisit v{o, canvas, s.alpha, s.blocks, s.interactable, s.clip};
    hashVisit(v, h);
    visit(v);
    // Done after the visit, so a mask clips its descendants and not itself.
    if (o.getComponent<RectMask>())
        if (auto* r = o.getComponent<RectTransform>()) s.clip = intersect(s.clip, screenBounds(*r));
    for (size_t i = 0; i < o.childCount(); ++i) visitTree(*o.child(i), canvas, s, visit, h);
}

// The place of the object's scene root among the roots: canvases of one
// sorting order draw in the roots' sibling order.
size_t rootRank(const App& app, const Object& o) {
    const Object* root = &o;
    while (root->parent()) root = root->parent();
    const auto& roots = app.roots();
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i].get() == root) return i;
    // A root that is not in the list sorts after those that are.
    return roots.size();
}

}  // namespace

void walkUi(const App& app, const std::function<void(const UiVisit&)>& visit) {
    const RectTransform::Still still;  // visitors read the UI and change none of it
    struct Root {
        Canvas* canvas;
        Object* object;
        size_t rank;
    };
    std::vector<Root> canvases;
    for (Component* c : app.tracked(Canvas::kTrackKind)) {
        Object& o = c->object();
        // A root canvas: no canvas above it.
        if (c->isActiveAndEnabled() && !(o.parent() && o.parent()->getComponentInParent<Canvas>()))
            canvases.push_back({static_cast<Canvas*>(c), &o, rootRank(app, o)});
    }
    // Stable, so canvases under the same scene root with equal sorting order keep their tracked
    // order.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Root& a, const Root& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.rank < b.rank;
    });
    Hash h;
    for (auto& r : canvases) {
        hashCanvas(*r.canvas, h);
        visitTree(*r.object, *r.canvas, State{1, true, true, {}}, visit, h);
    }
    h.add(Screen::width());
    h.add(Screen::height());
    // Written after the visits, so a visitor that asks for the last state gets the previous
    // walk's.
    g_last = {&app, app.time().frameCount, app.systemsPhase(), h.h, g_last.walks + 1};
}

const UiHitState& lastWalkHitState() { return g_last; }

uint64_t walkHitState(const App& app) {
    // Counts as a walk too and replaces the stored state.
    walkUi(app, [](const UiVisit&) {});
    return g_last.hash;
}

}  // namespace engine
