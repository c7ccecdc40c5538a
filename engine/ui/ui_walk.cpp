#include "engine/ui/ui_walk.h"

#include <algorithm>
#include <vector>

#include "engine/core/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

struct State {
    float alpha;
    bool blocks;
    bool interactable;
    std::optional<Rect> clip;
};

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
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void visitTree(Object& o, Canvas& canvas, State s, const std::function<void(const UiVisit&)>& visit) {
    if (!o.activeInHierarchy() || !o.alive()) return;
    if (auto* g = o.getComponent<CanvasGroup>()) {
        if (g->ignoreParentGroups) s = {1, true, true, s.clip};
        s.alpha *= g->alpha;
        s.blocks = s.blocks && g->blocksRaycasts;
        s.interactable = s.interactable && g->interactable;
    }
    visit(UiVisit{o, canvas, s.alpha, s.blocks, s.interactable, s.clip});
    if (o.getComponent<RectMask>())
        if (auto* r = o.getComponent<RectTransform>()) s.clip = intersect(s.clip, screenBounds(*r));
    for (size_t i = 0; i < o.childCount(); ++i) visitTree(*o.child(i), canvas, s, visit);
}

// The place of the object's scene root among the roots: canvases of one
// sorting order draw in the roots' sibling order.
size_t rootRank(const App& app, const Object& o) {
    const Object* root = &o;
    while (root->parent()) root = root->parent();
    const auto& roots = app.roots();
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i].get() == root) return i;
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
    std::stable_sort(canvases.begin(), canvases.end(), [](const Root& a, const Root& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.rank < b.rank;
    });
    for (auto& r : canvases) visitTree(*r.object, *r.canvas, State{1, true, true, {}}, visit);
}

}  // namespace engine
