/*
 * Common course of the yes/no dialogs: opening plays a state, the animations switch touches on and
 * off by handler name, and the presses lead to Salir or to closing. The screen's hold runs through
 * preguntar, whichever path opens or ends the question.
 */
#include "core/widgets/modal_base.h"

#include "core/widgets/menu_helpers.h"
#include "core/widgets/ui_kit.h"
#include "core/widgets/widget_helpers.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"

namespace ondrel {

void ModalBase::start() { audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>()); }

// A dialog switched off while open must not leave the scene held.
void ModalBase::onDisable() { preguntar(false); }

void ModalBase::Abrir() {
    if (!object().activeInHierarchy()) return;
    kit::playState(&object(), "AbrirModal");
    preguntar(true);
}

// The background takes the touches from the moment the dialog opens until
// it has closed: a question holds the screen as long.
void ModalBase::HabilitarRaycastFondo() {
    setHitTestable(&object(), true);
    preguntar(true);
}
void ModalBase::DeshabilitarRaycastFondo() {
    setHitTestable(&object(), false);
    preguntar(false);
}

// The flag pairs each hold with one release: Abrir and HabilitarRaycastFondo both ask for it, yet
// holdScene runs once.
void ModalBase::preguntar(bool on) {
    if (!preguntaSalir() || preguntando_ == on) return;
    preguntando_ = on;
    if (on)
        app().holdScene(object());
    else
        app().releaseScene();
}
void ModalBase::HabilitarRaycastBotonesSiNo() { setButtons(true); }
void ModalBase::DeshabilitarRaycastBotonesSiNo() { setButtons(false); }

void ModalBase::setButtons(bool on) {
    setHitTestable(botonNo.get(), on);
    setHitTestable(botonSi.get(), on);
}

void ModalBase::SiDown() {
    // The hold ends before the fade, the sound and Salir; the buttons then go dead so a second
    // press cannot answer again.
    preguntar(false);  // answered
    setButtons(false);
    menu::fadeOutBlocking(menu::faderOr(fader.get()));
    menu::playFeedback(audioS.get(), salirActividad);
    Salir();
}

// Does not release the hold itself; that comes with DeshabilitarRaycastFondo or when the dialog is
// disabled.
void ModalBase::NoDown() {
    kit::playState(&object(), "CerrarModal");
    menu::playFeedback(audioS.get(), cerrarModal);
}

void ModalBase::namedHandlers(Handlers& h) {
    h.add("HabilitarRaycastFondo", [this] { HabilitarRaycastFondo(); });
    h.add("DeshabilitarRaycastFondo", [this] { DeshabilitarRaycastFondo(); });
    h.add("HabilitarRaycastBotonesSiNo", [this] { HabilitarRaycastBotonesSiNo(); });
    h.add("DeshabilitarRaycastBotonesSiNo", [this] { DeshabilitarRaycastBotonesSiNo(); });
}

}  // namespace ondrel
