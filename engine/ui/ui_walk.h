#pragma once
// The one order of UI drawing and hit-testing: canvases by sorting order
// (then scene order), each subtree depth first, parents before children,
// earlier siblings before later ones. Drawing goes in this order; the
// pointer hits the last (frontmost) graphic under it.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/math.h"

namespace engine {

class App;
enum class Phase;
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

// What a hit-test reads, hashed by every walk as it goes: each canvas's map
// to the screen, and each visited object's place in its parent (rect, turn,
// scale), what its canvas groups and masks say, and which of its graphics
// take hits. The latest walk's hash, and the frame and phase it was made in.
struct UiHitState {
    const App* app = nullptr;
    uint64_t frame = 0;
    std::optional<Phase> phase;  // the App's systems phase
    uint64_t hash = 0;
    uint64_t walks = 0;  // every walk so far
};
const UiHitState& lastWalkHitState();
// Walks only to hash it.
uint64_t walkHitState(const App& app);

}  // namespace engine
