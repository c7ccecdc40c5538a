/*
 * Makes a crayon's image colour the canvas's paint colour and marks that crayon in the row. awake
 * collects the canvas and the components on its own object, and start then chooses the first
 * crayon through SetCurrentColor. elegido_ remembers the chosen crayon, and Marcar copies the
 * frame's place from that crayon's rect, so it has to run after the offsets change.
 */
#include "activities/selfesteem/mandala/color_ui_manager.h"

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/paint_manager.h"
#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {

void ColorUIManager::awake() {
    audioS_ = object().getComponent<engine::AudioSource>();
    canvas_ = engine::Handle<Trazalia>(PaintManager::current());
    if (!canvas_) engine::Log::write("No Trazalia assigned at " + object().name());
    if (colores.empty()) engine::Log::write("No colorpickers assigned at " + object().name());
    currentColorImage_ = object().getComponent<engine::Image>();
    if (!currentColorImage_) engine::Log::write("No image component founded at " + object().name());
}

void ColorUIManager::start() {
    if (!colores.empty() && colores[0].objetoColor) SetCurrentColor(*colores[0].objetoColor);
}

void ColorUIManager::SetCurrentColor(engine::Object& button) {
    if (audioS_ && sonidoSelect) audioS_->playOneShot(sonidoSelect, 1);  // its own level
    const auto* img = button.getComponent<engine::Image>();
    if (!img) return;
    const engine::Color c = img->color;
    if (currentColorImage_) currentColorImage_->color = c;
    using engine::Color;
    if (canvas_)
        canvas_->SetPaintColor({Color::toByte(c.r), Color::toByte(c.g), Color::toByte(c.b), Color::toByte(c.a)});
    // A button that is not in colores still gives its colour, but elegido_ stays empty and Marcar
    // hides the frame.
    elegido_ = {};
    for (auto& k : colores)
        if (k.objetoColor.get() == &button) elegido_ = k.objetoColor;
    if (offsetSelected) {
        ResetAllOffsets();
        SetButtonOffset(button, moveOffsetX);
    }
    // ResetAllOffsets framed the crayon while it stood at defaultOffset; this call brings the
    // frame along to moveOffsetX.
    Marcar();
}

void ColorUIManager::ResetAllOffsets() {
    for (auto& c : colores)
        if (c.objetoColor) SetButtonOffset(*c.objetoColor, defaultOffset);
    Marcar();
}

void ColorUIManager::Marcar() {
    if (!marco) return;
    engine::RectTransform* r = elegido_ ? elegido_->getComponent<engine::RectTransform>() : nullptr;
    engine::RectTransform* m = marco->getComponent<engine::RectTransform>();
    marco->setActive(r && m);
    if (!r || !m) return;
    m->anchorMin = r->anchorMin;
    m->anchorMax = r->anchorMax;
    m->pivot = r->pivot;
    // Grown by kMarco on every side about the crayon's own centre.
    m->anchoredPosition = r->anchoredPosition + engine::Vec2{2 * r->pivot.x - 1, 2 * r->pivot.y - 1} * kMarco;
    // With pivot x at 0 the position shifts by -5 and the width grows by 10, so 5 shows on the
    // left and 5 on the right. A pivot of 0.5 needs no shift.
    m->sizeDelta = r->sizeDelta + engine::Vec2{2 * kMarco, 2 * kMarco};
    if (auto* img = marco->getComponent<engine::Image>())
        if (auto* c = elegido_->getComponent<engine::Image>()) img->color = actividad::textoSobre(c->color);
}

void ColorUIManager::SetButtonOffset(engine::Object& button, float offsetX) {
    engine::RectTransform* r = button.getComponent<engine::RectTransform>();
    if (!r) return;
    // The width is read before the anchors change: sizeDelta.x equals the width once both anchors
    // meet, but not while the rect is stretched between them.
    const float ancho = r->size().x;
    r->anchorMin.x = r->anchorMax.x = 0;
    r->pivot.x = 0;
    r->anchoredPosition.x = offsetX;
    r->sizeDelta.x = ancho;
}

}  // namespace ondrel
