#include "activities/selfesteem/mandala/color_ui_manager.h"

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/paint_manager.h"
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

void ColorUIManager::remap(const engine::CloneMap& map) {
    for (auto& c : colores) c.objetoColor.remap(map);
}

void ColorUIManager::SetCurrentColor(engine::Object& button) {
    if (audioS_ && sonidoSelect) audioS_->playOneShot(sonidoSelect, 1);  // its own level
    const auto* img = button.getComponent<engine::Image>();
    if (!img) return;
    const engine::Color c = img->color;
    if (currentColorImage_) currentColorImage_->color = c;
    using engine::Color;
    if (canvas_) canvas_->SetPaintColor({Color::toByte(c.r), Color::toByte(c.g), Color::toByte(c.b), Color::toByte(c.a)});
    if (offsetSelected) {
        ResetAllOffsets();
        SetButtonOffset(button, moveOffsetX);
    }
}

void ColorUIManager::ResetAllOffsets() {
    for (auto& c : colores)
        if (c.objetoColor) SetButtonOffset(*c.objetoColor, defaultOffset);
}

void ColorUIManager::SetButtonOffset(engine::Object& button, float offsetX) {
    engine::RectTransform* r = button.getComponent<engine::RectTransform>();
    if (!r) return;
    const float ancho = r->size().x;
    r->anchorMin.x = r->anchorMax.x = 0;
    r->pivot.x = 0;
    r->anchoredPosition.x = offsetX;
    r->sizeDelta.x = ancho;
}

}  // namespace ondrel
