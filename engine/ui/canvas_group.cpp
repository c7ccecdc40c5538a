#include "engine/ui/canvas_group.h"

#include "engine/core/object.h"

namespace engine {
namespace {

// Folds `pick` over the groups from o upwards, stopping after a group that
// ignores its parents.
template <class T, class F>
T foldGroups(const Object& o, T start, F pick) {
    T acc = start;
    for (const Object* p = &o; p; p = p->parent()) {
        auto* g = p->getComponent<CanvasGroup>();
        if (!g) continue;
        acc = pick(acc, *g);
        if (g->ignoreParentGroups) break;
    }
    return acc;
}

}  // namespace

float CanvasGroup::alphaOf(const Object& o) {
    return foldGroups(o, 1.f, [](float a, const CanvasGroup& g) { return a * g.alpha; });
}

bool CanvasGroup::interactableOf(const Object& o) {
    return foldGroups(o, true, [](bool a, const CanvasGroup& g) { return a && g.interactable; });
}

bool CanvasGroup::blocksRaycastsOf(const Object& o) {
    return foldGroups(o, true, [](bool a, const CanvasGroup& g) { return a && g.blocksRaycasts; });
}

}  // namespace engine
