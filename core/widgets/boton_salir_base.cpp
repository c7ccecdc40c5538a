/*
 * Takes the scale once in start and derives later looks from it, so start has to run before the
 * first press.
 */
#include "core/widgets/boton_salir_base.h"

#include "core/widgets/menu_helpers.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"

namespace ondrel {

void BotonSalirBase::start() {
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    x = object().transform.localScale.x;
    y = object().transform.localScale.y;
    look(1, colorNormal);
}

void BotonSalirBase::look(float factor, const engine::Color& c) {
    // Set from the remembered scale, not the current one, so factors do not build up: two presses
    // at 1.05 still give 1.05 times x.
    object().transform.localScale.x = x * factor;
    object().transform.localScale.y = y * factor;
    engine::Object* icon = object().childCount() > 0 ? object().child(0) : nullptr;
    if (icon)
        if (auto* img = icon->getComponent<engine::Image>()) img->color = c;
}

void BotonSalirBase::playTerminar() { menu::playFeedback(audioS.get(), TerminarActividad); }

}  // namespace ondrel
