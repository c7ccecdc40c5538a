#pragma once
// The rect of a UI object, placed in its parent's rect.
//
// Screen coordinates are pixels with the origin at the lower-left corner and
// y up. The object's Transform supplies rotation (z, and y as a flip about
// the vertical axis) and scale; the rect supplies placement and size.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Canvas;

class RectTransform : public Component, public LocalSpace {
public:
    ENGINE_CLONEABLE(RectTransform)

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;  // pivot offset from the anchor reference point
    Vec2 sizeDelta{100, 100};

    // Stretch helpers in the parent's space (as offsetMin / offsetMax).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    // Fills the parent.
    void stretch();
    void setSize(Vec2 size);  // for non-stretched anchors: sizeDelta

    // For a parent rect of a known size, with no walk up the tree: the part
    // of the parent the anchors span, the size, and where the pivot sits
    // with a zero anchored position (parent-local).
    Vec2 spanIn(Vec2 parentSize) const { return Vec2::scale(parentSize, anchorMax - anchorMin); }
    Vec2 sizeIn(Vec2 parentSize) const { return spanIn(parentSize) + sizeDelta; }
    Vec2 anchorPointIn(const Rect& parent) const;

    // Local rect around the pivot, in this object's own units.
    Rect rect() const;
    Vec2 size() const {
        Rect r = rect();
        return {r.w, r.h};
    }
    // Parent-local position of the pivot (relative to the parent's pivot).
    Vec2 localPivotPosition() const;
    // Map from this rect's local units to its parent rect's local units.
    Affine2 localToParent() const;
    // Map from this rect's local units to screen pixels (for screen canvases)
    // or to the canvas's world plane (for world canvases; see Canvas).
    Affine2 localToCanvasRoot() const;
    Affine2 localToScreen() const;
    // Corners in screen pixels: lower-left, upper-left, upper-right, lower-right.
    void screenCorners(Vec2 out[4]) const;
    Vec2 screenCenter() const;
    // Screen point to this rect's local point (relative to the pivot).
    bool screenToLocal(Vec2 screen, Vec2& local) const;
    bool containsScreenPoint(Vec2 screen) const;

    // The canvas this rect is drawn on (nearest ancestor-or-self), if any.
    Canvas* canvas() const;
    RectTransform* parentRect() const;

    // The world: a world canvas's units lie on its plane (worldUnitsPerUnit
    // each); a screen canvas's pixels are the world points the camera shows
    // there. Object::worldPosition reads the pivot through these.
    Affine2 localToRoot() const override { return localToCanvasRoot(); }
    Vec3 rootToWorld(Vec2 root) const override;
    bool worldToRoot(Vec3 world, Vec2& root) const override;
    bool movePivotTo(Vec3 world) override;

    // Set by writes through the setters and by layout; cleared by the reader.
    bool changed = true;

    // While one is alive nothing moves (the UI is walked to draw it or to
    // hit-test it), and each rect transform works its rect, its root canvas
    // and its map to the canvas root out once, not once for every descendant.
    class Still {
    public:
        Still();
        ~Still();
        Still(const Still&) = delete;
        Still& operator=(const Still&) = delete;
    };

private:
    Canvas* rootCanvas() const;
    Canvas* rootCanvasFromParent() const;
    bool remembered() const;

    struct Memo {
        uint64_t still = 0;  // the Still it was worked out under
        Canvas* root = nullptr;
        bool haveRect = false, haveToRoot = false;
        Rect rect;
        Affine2 toRoot;
    };
    mutable Memo memo_;
};

RectTransform& rectOf(Object& o);  // adds one when missing

// For an object in a UI tree (a UI object, or a world object under one):
// the map from its own frame to screen pixels. False outside UI trees.
bool uiToScreen(const Object& o, Affine2& out);

}  // namespace engine
