/*
 * Runs the narrated intro from frame updates: the first update starts the voice and raises the
 * event, later ones watch the audio source, and its silence starts the fade and the delayed scene
 * load. Two flags, ReproducirAudio and terminando_, keep the start and the end from repeating.
 */
#include "activities/social/intro_contacto_visual/video_contacto_visual.h"

#include "core/actividad/actividad.h"
#include "core/screens/menu_music_singleton.h"
#include "engine/core/app.h"

namespace ondrel {

void VideoContactoVisual::start() {
    app().setTargetFrameRate(30);
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    MenuMusicSingleton::detenerMusicaPersistente();
}

// The end branch runs once: the fade and the delayed load are not asked for again.
void VideoContactoVisual::update() {
    if (!ReproducirAudio) {
        actividad::reproducirVoz(audioS.get(), audio);
        ComenzoAReproducirElAudio.invoke(*this);
        ReproducirAudio = true;
    }
    // Must come after the voice is started above, or the first frame would take the silent source
    // for a finished narration. Without an audio source the intro ends at once.
    if (!terminando_ && (!audioS || !audioS->isPlaying())) {
        terminando_ = true;
        actividad::playState(fader.get(), "Fade_out_rapido");
        invoke("CargarEscena", 1, [this] { CargarEscena(); });
    }
    actividad::playState(boca.get(), "boca_anim_contacto");
    actividad::playState(ojo_izq.get(), "ojos_anim");
    actividad::playState(ojo_der.get(), "ojos_anim");
    actividad::playState(ojoh_der.get(), "ojos_anim_contacto");
    actividad::playState(ojoh_izq.get(), "ojos_anim_contacto");
    actividad::playState(personaje.get(), "personaje_anim");
}

void VideoContactoVisual::CargarEscena() { app().loadScene("HabilidadesSociales_ContactoVisual"); }

}  // namespace ondrel
