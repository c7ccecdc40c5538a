#pragma once
// The one order of UI drawing and hit-testing: canvases by sorting order
// (then scene order), each subtree depth first, parents before children,
// earlier siblings before later ones. Drawing goes in this order; the
// pointer hits the last (frontmost) graphic under it.
#include <functional>
#include <optional>

#include "engine/core/math.h"

namespace engine {

class App;
class Object;
class Canvas;

struct UiVisit {
    Object& object;
    Canvas& canvas;
    float alpha;               // product of canvas groups
    bool blocksRaycasts;       // false when a canvas group turns hits off
    bool interactable;         // false when a canvas group turns interaction off
    std::optional<Rect> clip;  // screen rect of enclosing masks
};

// Visits every active object under every active root canvas.
void walkUi(const App& app, const std::function<void(const UiVisit&)>& visit);

}  // namespace engine
