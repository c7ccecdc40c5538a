#include "engine/render/frame_builder.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_walk.h"
#include "engine/world/camera.h"
#include "engine/world/particle_system.h"
#include "engine/world/sprite_renderer.h"

namespace engine {
namespace {

void background(DrawList& out) {
    const Camera* cam = Camera::main();
    DrawQuad q;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    q.corners[0] = {0, 0};
    q.corners[1] = {0, h};
    q.corners[2] = {w, h};
    q.corners[3] = {w, 0};
    q.color = cam ? cam->background.clamped() : Color::black();
    q.color.a = 1;
    out.quad(std::move(q));
}

bool drawable(const Component& c) { return c.enabled() && c.object().activeInHierarchy(); }
bool onCanvas(const Object& o) { return o.getComponentInParent<Canvas>() != nullptr; }

void worldObjects(const App& app, DrawList& out) {
    struct Item {
        int order;
        std::function<void()> draw;
    };
    std::vector<Item> items;
    app.forEachObject([&](Object& o) {
        if (!o.activeInHierarchy() || onCanvas(o)) return;
        for (auto* s : o.getComponents<SpriteRenderer>())
            if (drawable(*s)) items.push_back({s->sortingOrder, [s, &out] { s->draw(out); }});
        for (auto* p : o.getComponents<ParticleSystem>())
            if (drawable(*p)) items.push_back({0, [p, &out] { p->draw(out); }});
    });
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    for (auto& i : items) i.draw();
}

void userInterface(const App& app, DrawList& out) {
    std::optional<Rect> clip;  // the clip rect now pushed, if any
    walkUi(app, [&](const UiVisit& v) {
        auto graphics = v.object.getComponents<Graphic>();
        auto sprites = v.object.getComponents<SpriteRenderer>();
        if (graphics.empty() && sprites.empty()) return;
        if (v.clip != clip) {
            if (clip) out.popClip();
            if (v.clip) out.pushClip(*v.clip);
            clip = v.clip;
        }
        for (auto* g : graphics)
            if (g->enabled()) g->draw(out, v.alpha);
        for (auto* s : sprites)
            if (s->enabled()) s->draw(out, v.alpha);
    });
    if (clip) out.popClip();
}

void canvasParticles(const App& app, DrawList& out) {
    app.forEachObject([&](Object& o) {
        if (!o.activeInHierarchy() || !onCanvas(o)) return;
        for (auto* p : o.getComponents<ParticleSystem>())
            if (drawable(*p)) p->draw(out);
    });
}

}  // namespace

void buildFrame(const App& app, DrawList& out) {
    out.clear();
    background(out);
    worldObjects(app, out);
    userInterface(app, out);
    canvasParticles(app, out);
}

}  // namespace engine
