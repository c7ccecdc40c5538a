/*
 * Writes a frame's draw commands from back to front, so the order of the calls in buildFrame is
 * what decides which layer covers which: background, world objects, user interface, lines, then
 * particles on a canvas. Objects under a Canvas are left out of the world pass, and their sprites
 * and particles are drawn by the later ones.
 */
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
#include "engine/world/line_renderer.h"
#include "engine/world/mesh_renderer.h"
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
    // Without a camera the frame is black. The alpha is forced to 1 so that the quad covers
    // whatever the target held before.
    q.color = cam ? cam->background.clamped() : Color::black();
    q.color.a = 1;
    out.quad(std::move(q));
}

bool drawable(const Component& c) { return c.enabled() && c.object().activeInHierarchy(); }
bool onCanvas(const Object& o) { return o.getComponentInParent<Canvas>() != nullptr; }

// Sprites, particles and meshes are gathered as closures so that one sort can order the three
// kinds together. Particles count as order 0: a sprite at -1 goes behind them, one at 1 in front.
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
        for (auto* m : o.getComponents<MeshRenderer>())
            if (drawable(*m)) items.push_back({m->sortingOrder, [m, &out] { m->draw(out); }});
    });
    // The sort must be stable: equal orders keep the scene's order and, within one object, sprites
    // before particles before meshes.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    for (auto& i : items) i.draw();
}

void userInterface(const App& app, DrawList& out) {
    std::optional<Rect> clip;  // the clip rect now pushed, if any
    walkUi(app, [&](const UiVisit& v) {
        auto graphics = v.object.getComponents<Graphic>();
        auto sprites = v.object.getComponents<SpriteRenderer>();
        if (graphics.empty() && sprites.empty()) return;
        // At most one clip is pushed at a time: the old one is popped before the next goes on, so
        // they never nest. Neighbours with the same clip share one push, and objects with nothing
        // to draw have already returned without touching it.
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
    // Closes the last clip, or the lines and canvas particles that follow would be cut by it.
    if (clip) out.popClip();
}

// Lines go over the UI, by sorting order, then scene order.
void lines(const App& app, DrawList& out) {
    std::vector<const LineRenderer*> all;
    app.forEachObject([&](Object& o) {
        if (!o.activeInHierarchy()) return;
        for (auto* l : o.getComponents<LineRenderer>())
            if (drawable(*l)) all.push_back(l);
    });
    std::stable_sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    for (auto* l : all) l->draw(out);
}

// These come last, over the interface and the lines, in scene order with no sorting.
void canvasParticles(const App& app, DrawList& out) {
    app.forEachObject([&](Object& o) {
        if (!o.activeInHierarchy() || !onCanvas(o)) return;
        for (auto* p : o.getComponents<ParticleSystem>())
            if (drawable(*p)) p->draw(out);
    });
}

}  // namespace

void buildFrame(const App& app, DrawList& out) {
    // The list is emptied first, so a caller can pass the same one every frame.
    out.clear();
    background(out);
    worldObjects(app, out);
    userInterface(app, out);
    lines(app, out);
    canvasParticles(app, out);
}

}  // namespace engine
