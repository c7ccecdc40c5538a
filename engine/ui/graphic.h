#pragma once
// Base of everything drawn on a canvas and hit by the pointer.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    // Stored as floats, unclamped; clamped when drawn.
    Color color = Color::white();
    // Colour-block tint of a selectable control, kept apart from `color`
    // so the scene's colour reads back unchanged; drawing uses drawColor().
    Color tint = Color::white();
    Color drawColor() const { return color * tint; }
    // Hit-testing switch, independent of alpha: a clear full-screen image
    // with raycastTarget on catches every tap.
    bool raycastTarget = true;

    // Appends draw commands; alpha is the product of enclosing canvas groups.
    virtual void draw(DrawList& out, float alpha) const = 0;
    // Default: inside the rect.
    virtual bool hitTest(Vec2 screenPoint) const;

    RectTransform& rect() const;
};

}  // namespace engine
