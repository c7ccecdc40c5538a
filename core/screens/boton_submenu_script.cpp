/*
 * Turns a press and release on a submenu card into at most one scene change. The pointer handlers
 * measure the movement and raise myEvent for a tap. Seleccionar checks the destination, locks the
 * button and fades; Salir loads the scene a second later. escenaDestino and Salir read the same
 * intro flag, so the two must keep choosing alike.
 */
#include "core/screens/boton_submenu_script.h"

#include <sstream>

#include "core/data/handoff.h"
#include "core/data/prefs2.h"
#include "core/screens/saltar_video.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/ui_kit.h"
#include "core/widgets/widget_helpers.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace ondrel {

void BotonSubmenuScript::start() {
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    setHitTestable(&object(), !deshabilitar);
    if (deshabilitar) kit::playState(&object(), "Deshabilitar");
}

void BotonSubmenuScript::onPointerDown(engine::PointerEvent& e) {
    engine::Log::write("Down");
    posicionDown = screenPointToViewport(e.position);
}

void BotonSubmenuScript::onPointerUp(engine::PointerEvent& e) {
    engine::Log::write("Up");
    posicionUp = screenPointToViewport(e.position);
    distanciaEntreEventos = tapDistance(posicionDown, posicionUp);
    std::ostringstream line;
    line << "Distancia = " << distanciaEntreEventos;
    engine::Log::write(line.str());
    // The strip took the press over: the finger is still moving it.
    if (e.isDragging) return;
    if (isTap(distanciaEntreEventos, kDistanciaToque)) myEvent.invoke(*this);
}

std::string BotonSubmenuScript::escenaDestino() const {
    const IntroVideo* intro = introPorEscena(escenarioObjetivo);
    if (!intro) return escenarioObjetivo;
    // The flag means the intro was opened before: a first visit gives the intro, later ones the
    // skip question.
    return Prefs2::GetBool(intro->bandera) ? "ModalSaltarVideo" : intro->escena;
}

void BotonSubmenuScript::Seleccionar() {
    // A card whose scene is not there yet stays as it is, still usable.
    if (saliendo_ || !escenaDisponible(escenaDestino())) return;
    // Not cleared again here, so more taps during the one-second wait cannot schedule a second
    // Salir.
    saliendo_ = true;
    if (esImagen || ownImageHitTestable(object())) {
        kit::playState(&object(), "Seleccionar");
        menu::playFeedback(audioS.get(), seleccionarAudio);
    }
    menu::fadeOutBlocking(fader.get());
    invoke("Salir", 1, [this] { Salir(); });
}

void BotonSubmenuScript::Salir() {
    const IntroVideo* intro = introPorEscena(escenarioObjetivo);
    if (!intro) {
        app().loadScene(escenarioObjetivo);
        return;
    }
    kit::playState(fader.get(), "Fade_out_rapido");
    if (Prefs2::GetBool(intro->bandera)) {
        handoff::nombreVideo = intro->nombreVideo;
        app().loadScene("ModalSaltarVideo");
        return;
    }
    app().loadScene(intro->escena);
    // Set only after the choice above; set earlier, it would send even the first visit to the skip
    // question.
    Prefs2::SetBool(intro->bandera, true);
}

}  // namespace ondrel
