#include "engine/frame/frame_builder.h"

#include <algorithm>
#include <cstdint>
#include <memory>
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
#include "engine/world/world_drawn.h"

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

// What one frame draws besides the UI, each list in scene order.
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

// Where a renderer comes in scene order (depth first, parents before
// children): its root's place among the roots, each object's place among
// its siblings down to the renderer's, then its kind (an object's sprites,
// particles, meshes, lines) and its place among the object's components.
using ScenePlace = std::vector<uint32_t>;

uint32_t indexIn(const std::vector<std::shared_ptr<Object>>& list, const Object& o) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &o) return static_cast<uint32_t>(i);
    return static_cast<uint32_t>(list.size());
}

// Into `place`, whose room is kept from frame to frame.
void placeOf(const App& app, const Component& c, uint32_t kind, ScenePlace& place) {
    place.clear();
    for (const Object* o = &c.object(); o; o = o->parent())
        place.push_back(indexIn(o->parent() ? o->parent()->children() : app.roots(), *o));
    std::reverse(place.begin(), place.end());
    const auto& own = c.object().components();
    uint32_t at = 0;
    while (at < own.size() && own[at].get() != &c) ++at;
    place.push_back(kind);
    place.push_back(at);
}

// The four kinds, in the order one object's renderers draw.
enum Drawn : uint32_t { kSprite, kParticles, kMesh, kLine };

Drawn drawnKind(const Component* c) {
    if (dynamic_cast<const SpriteRenderer*>(c)) return kSprite;
    if (dynamic_cast<const ParticleSystem*>(c)) return kParticles;
    if (dynamic_cast<const MeshRenderer*>(c)) return kMesh;
    return kLine;
}

// The renderers that draw this frame: enabled, on an active object; sprites
// and meshes only off canvases (a sprite under a UI object is drawn by the UI
// walk), particles apart by whether a canvas holds them.
bool leftOut(const Object& o, const Object* left) { return left && (&o == left || o.isDescendantOf(left)); }

void gather(const App& app, Gathered& g, const Object* left) {
    struct Found {
        ScenePlace place;
        const Component* c;
        Drawn kind;
    };
    // Kept whole between frames (only the first `n` are this frame's), so
    // that no place is allocated again.
    static std::vector<Found> found;
    size_t n = 0;
    for (const Component* c : app.tracked(WorldDrawn::kTrackKind)) {
        if (!c->enabled() || !c->alive() || c->removed() || !c->object().activeInHierarchy() ||
            leftOut(c->object(), left))
            continue;
        if (n == found.size()) found.emplace_back();
        Found& f = found[n++];
        f.c = c;
        f.kind = drawnKind(c);
        placeOf(app, *c, f.kind, f.place);
    }
    const auto last = found.begin() + static_cast<long>(n);
    std::sort(found.begin(), last, [](const Found& a, const Found& b) { return a.place < b.place; });
    for (auto it = found.begin(); it != last; ++it) {
        const Found& f = *it;
        const bool onCanvas = f.c->object().getComponentInParent<Canvas>() != nullptr;
        switch (f.kind) {
            case kSprite:
                if (!onCanvas)
                    g.world.push_back(
                        {WorldItem::Kind::Sprite, static_cast<const SpriteRenderer*>(f.c)->sortingOrder, f.c});
                break;
            case kParticles:
                if (onCanvas)
                    g.canvasParticles.push_back(static_cast<const ParticleSystem*>(f.c));
                else
                    g.world.push_back({WorldItem::Kind::Particles, 0, f.c});
                break;
            case kMesh:
                if (!onCanvas)
                    g.world.push_back(
                        {WorldItem::Kind::Mesh, static_cast<const MeshRenderer*>(f.c)->sortingOrder, f.c});
                break;
            case kLine:
                g.lines.push_back(static_cast<const LineRenderer*>(f.c));
                break;
        }
    }
}

template <class T, class Fn>
void eachEnabled(const Object& o, Fn&& fn) {
    o.eachComponent<T>([&](T* c) {
        if (c->enabled()) fn(c);
    });
}

void draw(const WorldItem& i, DrawList& out) {
    switch (i.kind) {
        case WorldItem::Kind::Sprite:
            static_cast<const SpriteRenderer*>(i.renderer)->draw(out);
            break;
        case WorldItem::Kind::Particles:
            static_cast<const ParticleSystem*>(i.renderer)->draw(out);
            break;
        case WorldItem::Kind::Mesh:
            static_cast<const MeshRenderer*>(i.renderer)->draw(out);
            break;
    }
}

void worldObjects(std::vector<WorldItem>& items, DrawList& out) {
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
    for (auto& i : items) draw(i, out);
}

template <class T>
void drawUi(const Object& o, DrawList& out, float alpha) {
    eachEnabled<T>(o, [&](auto* c) { c->draw(out, alpha); });
}

void userInterface(const App& app, DrawList& out, const Object* left) {
    std::optional<Rect> clip;  // the clip rect now pushed, if any
    walkUi(app, [&](const UiVisit& v) {
        if (!v.object.hasComponent<Graphic>() && !v.object.hasComponent<SpriteRenderer>()) return;
        if (leftOut(v.object, left)) return;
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

void build(const App& app, DrawList& out, const Object* left) {
    static Gathered g;  // frames are built on the main thread only
    g.clear();
    gather(app, g, left);
    out.clear();
    background(out);
    worldObjects(g.world, out);
    userInterface(app, out, left);
    lines(g.lines, out);
    for (auto* p : g.canvasParticles) p->draw(out);
}

}  // namespace

void buildFrame(const App& app, DrawList& out) { build(app, out, nullptr); }

void buildFrameWithout(const App& app, const Object& left, DrawList& out) { build(app, out, &left); }

}  // namespace engine
