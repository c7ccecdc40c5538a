/*
 * Plays the hide and show states on the animator that start takes from the panel's own object, and
 * passes the hide on to the linked dots.
 */
#include "activities/communication/escuchar/escuchar_infor_personal_ocultar_preguntas.h"

#include "core/actividad/actividad.h"

namespace ondrel {

void EscucharInforPersonalOcultarPreguntas::start() {
    anim = engine::Handle<engine::Animator>(object().getComponent<engine::Animator>());
}

void EscucharInforPersonalOcultarPreguntas::Ocultar() {
    // With no animator on the panel, only the dots are played.
    if (anim) anim->play("Desaparecer");
    actividad::playState(dotdotdot.get(), "Desaparecer");
}

void EscucharInforPersonalOcultarPreguntas::Mostrar() {
    if (anim) anim->play("Aparecer");
}

}  // namespace ondrel
