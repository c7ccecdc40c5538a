#include "engine/frame/frame_builder.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_walk.h"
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
    q.color = cam ? cam->background.clamped() : Color::black();
    q.color.a = 1;
    out.quad(std::move(q));
}

// A world renderer and the order it draws in.
struct WorldItem {
    enum class Kind { Sprite, Particles, Mesh } kind;
    int order;
    const Component* renderer;
};

// What one walk over the scene collects, reused from frame to frame.
struct Gathered {
    std::vector<WorldItem> world;
    std::vector<const LineRenderer*> lines;
    std::vector<const ParticleSystem*> canvasParticles;
    void clear() {
        world.clear();
        lines.clear();
        canvasParticles.clear();
    }
};

template <class T, class Fn>
void eachEnabled(const Object& o, Fn&& fn) {
    o.eachComponent<T>([&](T* c) {
        if (c->enabled()) fn(c);
    });
}

// Scene order, depth first; inactive subtrees hold nothing to draw. The
// canvas flag goes down the walk: on a canvas when the object or an
// ancestor carries one.
void gather(const Object& o, bool onCanvas, Gathered& g) {
    if (!o.activeInHierarchy()) return;
    onCanvas = onCanvas || o.hasComponent<Canvas>();
    if (!onCanvas) {
        eachEnabled<SpriteRenderer>(o, [&](auto* s) { g.world.push_back({WorldItem::Kind::Sprite, s->sortingOrder, s}); });
        eachEnabled<ParticleSystem>(o, [&](auto* p) { g.world.push_back({WorldItem::Kind::Particles, 0, p}); });
        eachEnabled<MeshRenderer>(o, [&](auto* m) { g.world.push_back({WorldItem::Kind::Mesh, m->sortingOrder, m}); });
    } else {
        eachEnabled<ParticleSystem>(o, [&](auto* p) { g.canvasParticles.push_back(p); });
    }
    eachEnabled<LineRenderer>(o, [&](auto* l) { g.lines.push_back(l); });
    for (size_t i = 0; i < o.childCount(); ++i) gather(*o.child(i), onCanvas, g);
}

void draw(const WorldItem& i, DrawList& out) {
    switch (i.kind) {
        case WorldItem::Kind::Sprite: static_cast<const SpriteRenderer*>(i.renderer)->draw(out); break;
        case WorldItem::Kind::Particles: static_cast<const ParticleSystem*>(i.renderer)->draw(out); break;
        case WorldItem::Kind::Mesh: static_cast<const MeshRenderer*>(i.renderer)->draw(out); break;
    }
}

void worldObjects(std::vector<WorldItem>& items, DrawList& out) {
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
    for (auto& i : items) draw(i, out);
}

template <class T>
void drawUi(const Object& o, DrawList& out, float alpha) {
    eachEnabled<T>(o, [&](auto* c) { c->draw(out, alpha); });
}

void userInterface(const App& app, DrawList& out) {
    std::optional<Rect> clip;  // the clip rect now pushed, if any
    walkUi(app, [&](const UiVisit& v) {
        if (!v.object.hasComponent<Graphic>() && !v.object.hasComponent<SpriteRenderer>()) return;
        if (v.clip != clip) {
            if (clip) out.popClip();
            if (v.clip) out.pushClip(*v.clip);
            clip = v.clip;
        }
        drawUi<Graphic>(v.object, out, v.alpha);
        drawUi<SpriteRenderer>(v.object, out, v.alpha);
    });
    if (clip) out.popClip();
}

// Lines go over the UI, by sorting order, then scene order.
void lines(std::vector<const LineRenderer*>& all, DrawList& out) {
    std::stable_sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    for (auto* l : all) l->draw(out);
}

}  // namespace

void buildFrame(const App& app, DrawList& out) {
    static Gathered g;  // frames are built on the main thread only
    g.clear();
    for (size_t i = 0; i < app.roots().size(); ++i) gather(*app.roots()[i], false, g);
    out.clear();
    background(out);
    worldObjects(g.world, out);
    userInterface(app, out);
    lines(g.lines, out);
    for (auto* p : g.canvasParticles) p->draw(out);
}

}  // namespace engine
