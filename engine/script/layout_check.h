#pragma once
// Checks the layout of the current frame as a child would see it: labels
// whose text, as the renderer draws it (the inked pixels of its glyph runs
// at the pixel size they are drawn at), leaves its box, is cut by a mask or
// leaves the screen; labels that break a word a smaller size would keep
// whole, or are drawn smaller than a child reads at the screen's size;
// visible labels whose text overlaps; controls that take
// taps off screen or under another hit-testable object; pictures drawn as
// the placeholder; text under 3:1 contrast with what is painted behind it
// (read from the frame painted without its texts, so it needs a renderer);
// a panel over part of what the child drags on; a panel drawn across the
// edge of a control, or letters not its own over it.
// The same under a resting pointer is engine/script/hover_check.h.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class App;
class Object;
class Renderer;

enum class LayoutRule {
    TextFit,
    WordBroken,
    TextOffScreen,
    TextOverlap,
    ControlOffScreen,
    ControlCovered,
    Placeholder,
    LowContrast,
    HoverUnsteady,     // what a resting pointer hits changes from frame to frame
    PanelOverDrawing,  // a panel hides part of what the child drags on (a drawing, a slider)
    OverControlEdge,   // a panel drawn across a control's edge, or letters not its own over it
    TextTooSmall       // letters drawn smaller than a child reads at this screen's size
};

// The least pixel size a label is drawn at on a screen of this size.
float leastTextSize(int screenWidth, int screenHeight);

// The contrast ratio of two colours (relative luminance, sRGB), 1 to 21.
double contrastRatio(Color a, Color b);

// A rule's name as faults and the exceptions table print it ("text-fit").
std::string_view ruleName(LayoutRule rule);

struct LayoutFault {
    LayoutRule rule;
    std::string object;  // path of names from the scene root
    std::string other;   // the second label or the covering object
    Rect box;            // on screen, pixels from the top left, y down
    std::string detail;
};

// An intended layout a rule would flag. Objects match by the end of their
// path ("Boton/Texto" matches "Canvas/Panel/Boton/Texto"); an empty scene
// or other matches any.
struct LayoutException {
    std::string_view scene;
    LayoutRule rule;
    std::string_view object;
    std::string_view other;
    std::string_view reason;
};

// The table `expect layout` uses: the app names its intended layouts once.
void setIntendedLayouts(std::span<const LayoutException> table);
std::span<const LayoutException> intendedLayouts();

struct LayoutCheck {
    std::span<const LayoutException> exceptions;
    // Only these rules; empty: every rule.
    std::vector<LayoutRule> rules;
    // Paints the frame for the contrast rule; without one it is skipped.
    Renderer* renderer = nullptr;
    // The scene has a layout of its own for this screen's shape: a control
    // wholly off screen is a fault, not a page parked beside the screen.
    bool ownLayout = false;
    // Labels a resting pointer brought up (a tooltip): seen whole where
    // they stand, even inside a scroll area, since no scrolling reaches them.
    std::vector<const Object*> shownByPointer = {};
    // The renderer shows the whole frame again after the contrast rule's
    // frame without texts (for a screenshot after the check).
    bool restoreFrame = true;
};

std::vector<LayoutFault> checkLayout(const App& app, const LayoutCheck& check);

// The path of names from the scene root ("Canvas/Panel/Boton"), as faults name objects.
std::string objectPath(const Object& object);

// "text-fit Canvas/Titulo (x 10, y 20, 300 x 40): 3 lines in a box for 2".
std::string describe(const LayoutFault& fault);

}  // namespace engine
