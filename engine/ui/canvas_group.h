#pragma once
// Alpha and interaction switches for a whole subtree.
#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;  // false: nothing in the subtree is hit
    bool ignoreParentGroups = false;

    // Products over the object and its ancestors.
    static float alphaOf(const Object& o);
    static bool interactableOf(const Object& o);
    static bool blocksRaycastsOf(const Object& o);
};

}  // namespace engine
