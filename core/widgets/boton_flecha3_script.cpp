/*
 * Fades the image's colour with a sequence that runs across frames, and separately plays animation
 * states by name. The LerpToColor methods go through lerpTo, which starts from the colour now
 * shown, so an interrupted fade continues without a jump.
 */
#include "core/widgets/boton_flecha3_script.h"

#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"

namespace ondrel {

void BotonFlecha3Script::LerpToColorIdle() { lerpTo(colorIdle); }
void BotonFlecha3Script::LerpToColorDisable() { lerpTo(colorDisable); }
void BotonFlecha3Script::LerpToColorPress() { lerpTo(colorPress); }

void BotonFlecha3Script::lerpTo(const engine::Color& target) {
    auto* img = object().getComponent<engine::Image>();
    if (!img) return;
    // The time t is a shared member: two running sequences would both advance it and write the
    // same image.
    stopAllSequences();
    startSequence(LerpColor(img->color, target));
}

engine::Sequence BotonFlecha3Script::LerpColor(engine::Color colorInicial, engine::Color colorObjetivo) {
    engine::Handle<engine::Image> img(object().getComponent<engine::Image>());
    if (!img) co_return;
    t = 0;
    img->color = colorInicial;
    co_await engine::nextFrame();
    // The image may be destroyed while the sequence waits, so the handle is tested again after
    // each frame.
    if (!img) co_return;
    while (t <= velocidadDeTrasicion) {
        // A zero-length transition lands on the target at once.
        const float k = velocidadDeTrasicion > 0 ? engine::clamp01(t / velocidadDeTrasicion) : 1.f;
        // With 0.2 s and frames of 0.05 s, k goes 0, 0.25, 0.5 and so on.
        img->color = engine::lerp(colorInicial, colorObjetivo, k);
        t += static_cast<float>(app().time().deltaTime);
        co_await engine::nextFrame();
        if (!img) co_return;
    }
    // The last k is usually below 1, so the exact target is set here.
    img->color = colorObjetivo;
}

void BotonFlecha3Script::UpEvent() { kit::playState(&object(), "Up"); }
void BotonFlecha3Script::DownEvent() { kit::playState(&object(), "Down"); }
void BotonFlecha3Script::Enable() { kit::playState(&object(), "Enable"); }
void BotonFlecha3Script::Disable() { kit::playState(&object(), "Disable"); }
bool BotonFlecha3Script::shows(bool enabled) const { return kit::inState(&object(), enabled ? "Enable" : "Disable"); }

}  // namespace ondrel
