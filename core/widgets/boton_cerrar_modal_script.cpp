/*
 * Paints the object's image in one of three colours and plays the click on a press. awake finds
 * the audio source that Down uses, so it has to run first. Disable and Enable change the flag, the
 * engine Button and the hit-testing together, while Down and Up look only at the flag.
 */
#include "core/widgets/boton_cerrar_modal_script.h"

#include "core/widgets/menu_helpers.h"
#include "core/widgets/widget_helpers.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace ondrel {

void botonCerrarModalScript::awake() {
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    if (!audioS) engine::Log::write("botonCerrarModalScript " + object().name() + ": no AudioSource found");
    setColor(normal);
}

void botonCerrarModalScript::Down() {
    if (!interactable_) return;
    menu::playFeedback(audioS.get(), sonidoBoton);
    setColor(seleccionado);
}

void botonCerrarModalScript::Up() {
    // A release that arrives after Disable must not paint the normal colour over the disabled one.
    if (interactable_) setColor(normal);
}

void botonCerrarModalScript::Disable() {
    setHitTestable(&object(), false);
    interactable_ = false;
    if (auto* b = object().getComponent<engine::Button>()) b->interactable = false;
    setColor(deshabilitado);
}

void botonCerrarModalScript::Enable() {
    setHitTestable(&object(), true);
    interactable_ = true;
    if (auto* b = object().getComponent<engine::Button>()) b->interactable = true;
    setColor(normal);
}

void botonCerrarModalScript::setColor(const engine::Color& c) const {
    if (auto* i = object().getComponent<engine::Image>()) i->color = c;
}

}  // namespace ondrel
