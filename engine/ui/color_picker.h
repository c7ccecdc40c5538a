#pragma once
// A hue, saturation and value colour picker: a hue strip and a
// saturation-value square (two child images whose pictures it draws), set
// by a tap or a drag on either; each change writes the colour onto
// `target`'s image colour and raises onColorChanged.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/events.h"

namespace engine {

class Image;
class Object;
class Texture;

struct Hsv {
    float h = 0, s = 1, v = 1;  // each 0..1
};
Color HsvToColor(Hsv hsv);
Hsv ColorToHsv(Color c);

class ColorPicker : public Component, public IPointerDownHandler, public IDragHandler {
public:
    Handle<Object> hueStrip;  // vertical strip: hue 0 at the bottom, 1 at the top
    Handle<Object> svSquare;  // saturation left to right, value bottom to top
    Handle<Object> target;    // its Image takes the colour
    Event<Color> onColorChanged;

    Hsv hsv() const { return hsv_; }
    Color color() const { return HsvToColor(hsv_); }
    void setColor(Color c);  // without notifying

    void start() override;
    void onPointerDown(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;

private:
    void pick(Vec2 screen, bool fromPress);
    void drawSquare();
    void write();
    Hsv hsv_;
    enum class Part { None, Hue, Square } dragging_ = Part::None;
    std::shared_ptr<Texture> square_;
};

}  // namespace engine
