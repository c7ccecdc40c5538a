/*
 * Runs the intro's hand-over: start sets the frame rate, ends the menu music and listens to the
 * player; the clip's end starts the fade and requests the activity in one call.
 */
#include "activities/social/dev/load_level_contacto_visual.h"

#include "core/actividad/actividad.h"
#include "core/screens/menu_music_singleton.h"
#include "engine/core/app.h"

namespace ondrel {

void LoadLevelContactoVisual::start() {
    app().setTargetFrameRate(30);
    MenuMusicSingleton::detenerMusicaPersistente();
    if (auto* vp = videoPlayer.get()) vp->onEndReached.bind(*this, &LoadLevelContactoVisual::EndReached);
}

void LoadLevelContactoVisual::EndReached(engine::VideoPlayer&) {
    actividad::playState(fader.get(), "Fade_out_rapido");
    app().loadScene("HabilidadesSociales_ContactoVisual");
}

}  // namespace ondrel
