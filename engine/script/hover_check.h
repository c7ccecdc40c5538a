#pragma once
// The layout check under a resting pointer. In a window the mouse always
// rests somewhere, and what it rests on may draw something else: a
// control's highlight, a chart's tooltip. Pointer 0 goes to each spot of
// each object that changes when hovered (the middle of its box as seen,
// and the points its IHoverSpots names: slices, points, bars), the frame
// settles, the layout is checked, and the pointer goes back where it was.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/script/layout_check.h"

namespace engine {

class App;

struct HoverSpot {
    Vec2 at;             // screen pixels, y up
    std::string object;  // path of the object the spot is on
};

// The spots of the current frame, in drawing order: each on screen, inside
// its masks, and where a pointer reaches the object it is on.
std::vector<HoverSpot> hoverSpots(const App& app);

inline constexpr double kHoverSettle = 0.25;  // seconds a resting pointer is given
inline constexpr int kSteadyFrames = 4;       // frames the pointer must then hit the same object

struct HoverFault {
    HoverSpot spot;  // the first spot that showed it
    int spots = 0;   // how many showed it
    LayoutFault fault;
};

// Faults the pointer brings that the frame at rest does not have (by rule,
// object and other), each once; a label it brings up (a tooltip) is to be
// seen whole even inside a scroll area; and a hover that does not hold
// (what the pointer hits changes from frame to frame while it rests).
std::vector<HoverFault> checkLayoutUnderPointer(App& app, const LayoutCheck& check, double settle = kHoverSettle);

// "with the pointer on Canvas/Boton (x 10, y 20; 3 spots): text-fit ...".
std::string describe(const HoverFault& fault);

}  // namespace engine
