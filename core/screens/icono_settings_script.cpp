/*
 * Plays the icon's appear and disappear states on the animator that start() takes from its own
 * object. Until then, or without an animator, both calls do nothing.
 */
#include "core/screens/icono_settings_script.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"

namespace ondrel {

void IconoSettingsScript::start() {
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    anim = engine::Handle<engine::Animator>(object().getComponent<engine::Animator>());
}

void IconoSettingsScript::AparecerIconoSettings() {
    if (anim) anim->play("Aparecer");
}

void IconoSettingsScript::DesvanecerIconoSettings() {
    if (anim) anim->play("Desaparecer");
}

// Registers the methods under their own names, so they can be called by text.
void IconoSettingsScript::namedHandlers(Handlers& h) {
    h.add("AparecerIconoSettings", [this] { AparecerIconoSettings(); });
    h.add("DesvanecerIconoSettings", [this] { DesvanecerIconoSettings(); });
    h.add("SeleccionarIconoSettings", [this] { SeleccionarIconoSettings(); });
}

}  // namespace ondrel
