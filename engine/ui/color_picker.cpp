/*
 * Draws a hue strip and a saturation-value square as textures and turns presses and drags on them
 * into a colour. The state is kept as HSV, not RGB, so the hue survives while the square is moved
 * to grey or black. A press chooses the part, later drags stay with it, and each accepted move
 * goes through write, which colours the target and then raises the event.
 */
#include "engine/ui/color_picker.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr int kLado = 64;  // pixels of the drawn pictures

// The point as fractions 0..1 of the object's rect, clamped; false when
// the object has no rect or the point is not on it and `inside` is asked.
bool fraccion(Object* o, Vec2 screen, bool inside, Vec2& out) {
    if (!o) return false;
    RectTransform* r = o->getComponent<RectTransform>();
    Vec2 local;
    if (!r || !r->screenToLocal(screen, local)) return false;
    const Rect box = r->rect();
    // An empty rect has no fractions, and the divisions below need a size above zero.
    if (box.w <= 0 || box.h <= 0) return false;
    if (inside && !box.contains(local)) return false;
    // With `inside` false a point beyond the edge is held at 0 or 1, so a drag that leaves the
    // part still sets its extremes.
    out = {std::clamp((local.x - box.x) / box.w, 0.f, 1.f), std::clamp((local.y - box.y) / box.h, 0.f, 1.f)};
    return true;
}

std::shared_ptr<Texture> pintar(int w, int h, auto colorAt) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color c = colorAt(static_cast<float>(x) / static_cast<float>(w - 1),
                                    static_cast<float>(y) / static_cast<float>(h - 1));
            uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            p[0] = Color::toByte(c.r), p[1] = Color::toByte(c.g), p[2] = Color::toByte(c.b), p[3] = 255;
        }
    auto t = std::make_shared<Texture>(w, h);
    t->loadRaw(px);
    t->apply();
    return t;
}

}  // namespace

Color HsvToColor(Hsv c) {
    // Splits the hue into six sectors, i, and the position within one, f. Hue 0.25 gives h = 1.5,
    // so i = 1 and f = 0.5; at full s and v that is {0.5, 1, 0}. A hue of 1 or more is taken as 0,
    // the same red.
    const float h = (c.h >= 1 ? 0 : std::max(c.h, 0.f)) * 6;
    const int i = static_cast<int>(h);
    const float f = h - static_cast<float>(i), v = c.v, s = c.s;
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

Hsv ColorToHsv(Color c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
    Hsv out{0, mx > 0 ? d / mx : 0, mx};
    // Greys have no hue of their own and report 0; this also avoids dividing by zero below.
    if (d <= 0) return out;
    float h = mx == c.r ? (c.g - c.b) / d : mx == c.g ? 2 + (c.b - c.r) / d : 4 + (c.r - c.g) / d;
    h /= 6;
    // The hue is negative when red is largest and blue exceeds green: {1, 0, 0.5} gives -0.5 / 6,
    // which wraps to about 0.917.
    out.h = h < 0 ? h + 1 : h;
    return out;
}

// Leaves the target alone as well. A grey sets the hue to 0, so the square turns red.
void ColorPicker::setColor(Color c) {
    hsv_ = ColorToHsv(c);
    drawSquare();
}

void ColorPicker::start() {
    if (Image* img = hueStrip ? hueStrip->getComponent<Image>() : nullptr) {
        img->texture = pintar(1, kLado * 4, [](float, float y) { return HsvToColor({std::min(y, 0.999f), 1, 1}); });
        img->color = Color::white();
    }
    // Uses the hue already held, so a colour set before start is kept.
    drawSquare();
}

void ColorPicker::drawSquare() {
    Image* img = svSquare ? svSquare->getComponent<Image>() : nullptr;
    if (!img) return;
    const float h = hsv_.h;
    square_ = pintar(kLado, kLado, [h](float x, float y) { return HsvToColor({h, x, y}); });
    img->texture = square_;
    img->color = Color::white();
}

void ColorPicker::onPointerDown(PointerEvent& e) { pick(e.position, true); }
void ColorPicker::onDrag(PointerEvent& e) { pick(e.position, false); }

void ColorPicker::pick(Vec2 screen, bool fromPress) {
    Vec2 f;
    if (fromPress) {
        // The strip is tried first and wins if the two overlap. A press on neither stores None, so
        // the drags that follow are ignored.
        dragging_ = fraccion(hueStrip.get(), screen, true, f)   ? Part::Hue
                    : fraccion(svSquare.get(), screen, true, f) ? Part::Square
                                                                : Part::None;
    }
    if (dragging_ == Part::Hue && fraccion(hueStrip.get(), screen, false, f)) {
        // Stays below 1, which HsvToColor would take as 0.
        hsv_.h = std::min(f.y, 0.999f);
        drawSquare();
    } else if (dragging_ == Part::Square && fraccion(svSquare.get(), screen, false, f)) {
        // The square's picture depends on the hue alone, so it is not redrawn here.
        hsv_.s = f.x;
        hsv_.v = f.y;
    } else {
        return;
    }
    write();
}

void ColorPicker::write() {
    const Color c = color();
    // The target is coloured before the event, so handlers already see the new colour on it.
    if (Image* img = target ? target->getComponent<Image>() : nullptr) img->color = c;
    onColorChanged.invoke(*this, c);
}

}  // namespace engine
