/*
 * Keeps the last laid-out screen size as its state: start records it, resting compares it with the
 * live size, and update lays out again on a difference. The brush read-out works apart from this.
 */
#include "activities/selfesteem/mandala/mandalas_main_controller.h"

#include <string>

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/boton_mandalas_script.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ondrel {

void MandalasMainController::start() {
    engine::Input::current().multiTouchEnabled = false;
    app().setTargetFrameRate(120);
    // buildMandalas has already placed the controls, so recording the size here spares the first
    // update a second pass.
    ancho_ = engine::Screen::width();
    alto_ = engine::Screen::height();
}

bool MandalasMainController::resting() const {
    return engine::Screen::width() == ancho_ && engine::Screen::height() == alto_;
}

void MandalasMainController::update() {
    if (resting()) return;
    ancho_ = engine::Screen::width();
    alto_ = engine::Screen::height();
    // Placing comes first because it resizes the drawing area that the new quad must cover.
    if (colocar) colocar();
    if (lienzo) lienzo->CreateFullScreenQuad();
}

void MandalasMainController::UpdateBrushSize(const engine::Slider& slider) {
    const int v = static_cast<int>(slider.value());
    // A slider at 16 gives 16 / 64 = 0.25, so the 56-unit dot shows 14 units wide.
    const float s = static_cast<float>(v) / BotonMandalasScript::kBrochaMaxima;
    if (sizeCircle) sizeCircle->transform.localScale = {s, s, 1};
    if (auto* t = sizeText ? sizeText->getComponent<engine::Text>() : nullptr) t->text = std::to_string(v);
}

}  // namespace ondrel
