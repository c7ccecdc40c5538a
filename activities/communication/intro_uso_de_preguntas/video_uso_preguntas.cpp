/*
 * Runs a narrated intro from one component: the first update starts the voice, the looping
 * animations and a timed call for each word, and later updates wait for the voice to stop. Two
 * flags, ReproducirAudio and saliendo_, make each of these steps happen once. The timed calls go
 * through callHandler, so the names built in update must match those registered in namedHandlers.
 */
#include "activities/communication/intro_uso_de_preguntas/video_uso_preguntas.h"

#include <string>

#include "core/actividad/actividad.h"
#include "core/screens/menu_music_singleton.h"
#include "engine/core/app.h"

namespace ondrel {

void VideoUsoPreguntas::start() {
    app().setTargetFrameRate(30);
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    MenuMusicSingleton::detenerMusicaPersistente();
}

void VideoUsoPreguntas::update() {
    if (!ReproducirAudio) {
        if (audioS && audio) audioS->playOneShot(audio, actividad::volumenVoces());
        ComenzoAReproducirElAudio.invoke(*this);
        ReproducirAudio = true;
        actividad::playState(boca.get(), "boca_anim");
        actividad::playState(ojo_izq.get(), "ojos_anim");
        actividad::playState(ojo_der.get(), "ojos_anim");
        actividad::playState(personaje.get(), "personaje_anim");
        for (size_t i = 0; i < kTiempos.size(); ++i) {
            // i = 0 gives "AparecerTexto1", due at 1 s.
            const std::string nombre = "AparecerTexto" + std::to_string(i + 1);
            invoke(nombre, kTiempos[i], [this, nombre] { callHandler(nombre); });
        }
        // Returning here leaves the end test to the next frame; with no voice playing, that frame
        // already starts the way out.
        return;
    }
    if (!saliendo_ && !(audioS && audioS->isPlaying())) {
        saliendo_ = true;
        actividad::playState(fader.get(), "Fade_out_rapido");
        invoke("CargarEscena", 1, [this] { CargarEscena(); });
    }
}

void VideoUsoPreguntas::aparecer(const H& texto) { actividad::playState(texto.get(), "texto_anim"); }

void VideoUsoPreguntas::CargarEscena() { app().loadScene("Comunicacion_UsoDePreguntas"); }

void VideoUsoPreguntas::namedHandlers(Handlers& h) {
    h.add("AparecerTexto1", [this] { AparecerTexto1(); });
    h.add("AparecerTexto2", [this] { AparecerTexto2(); });
    h.add("AparecerTexto3", [this] { AparecerTexto3(); });
    h.add("AparecerTexto4", [this] { AparecerTexto4(); });
    h.add("AparecerTexto5", [this] { AparecerTexto5(); });
    h.add("AparecerTexto6", [this] { AparecerTexto6(); });
    h.add("CargarEscena", [this] { CargarEscena(); });
}

}  // namespace ondrel
