/*
 * Turns a press on the palette into the canvas's paint colour. start finds the canvas, sizes the
 * picture and connects the slider, whose value onPointerDown uses at the next press. Open, Close
 * and the delayed close after a pick share one stage, so a wait begun by a pick can't outlive the
 * state it began in.
 */
#include "activities/selfesteem/mandala/color_picker.h"

#include <algorithm>
#include <cmath>

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/paint_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace ondrel {

void ColorPicker::start() {
    canvas_ = engine::Handle<Trazalia>(PaintManager::current());
    if (!canvas_) engine::Log::write("No Trazalia assigned at " + object().name());
    if (!palette) engine::Log::write("No palette texture assigned at " + object().name());
    // The ratio is a divisor below, so with zero or less the image and its size stay as they were.
    if (palette && ratio > 0) {
        if (auto* img = object().getComponent<engine::Image>()) {
            img->texture = palette;
            img->color = engine::Color::white();
        }
        if (auto* r = object().getComponent<engine::RectTransform>())
            r->setSize({static_cast<float>(palette->width()) / ratio, static_cast<float>(palette->height()) / ratio});
    }
    if (alphaSlider) {
        alphaSlider->setValueWithoutNotify(alpha);
        alphaSlider->onValueChanged.bind(*this, [](ColorPicker& c, float v) { c.alpha = v; });
    }
}

void ColorPicker::onPointerDown(engine::PointerEvent& e) {
    auto* r = object().getComponent<engine::RectTransform>();
    engine::Vec2 local;
    if (!canvas_ || !palette || !r || !r->screenToLocal(e.position, local)) return;
    const engine::Rect box = r->rect();
    // A texture 100 pixels wide at ratio 0.25 is shown 400 wide; a press on its right edge gives
    // 400 x 0.25 = 100, which the clamp brings back to 99, the last column.
    const int x = std::clamp(static_cast<int>(std::floor((local.x - box.x) * ratio)), 0, palette->width() - 1);
    const int y = std::clamp(static_cast<int>(std::floor((local.y - box.y) * ratio)), 0, palette->height() - 1);
    const uint8_t* p = &palette->pixels()[canvas::PixelIndex(palette->width(), x, y)];
    const canvas::Rgba c{p[0], p[1], p[2], engine::Color::toByte(alpha)};
    canvas_->painting.paintColor = c;
    // Whole-number halves: 253, 216, 53 becomes 126, 108, 26. The alpha is not halved.
    const engine::Color preview = engine::Color::bytes(c.r / 2, c.g / 2, c.b / 2, c.a);
    for (auto& o : previewObjects)
        if (auto* img = o ? o->getComponent<engine::Image>() : nullptr) img->color = preview;
    if (!closeAfterPick) return;
    cancelInvoke("Cerrar");  // half a second after the last pick
    invoke("Cerrar", kCloseDelay, abierta_, [this] { Close(); });
}

void ColorPicker::Open() {
    // Opening a panel that is already open still drops a close that a pick left waiting.
    endStage(abierta_);
    panelObject().setActive(true);
}
void ColorPicker::Close() {
    endStage(abierta_);
    panelObject().setActive(false);
}

}  // namespace ondrel
