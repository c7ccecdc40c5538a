#include "activities/social/dev/load_level_contacto_visual.h"

#include "core/actividad/actividad.h"
#include "core/screens/menu_music_singleton.h"
#include "engine/core/app.h"

namespace ondrel {

void LoadLevelContactoVisual::start() {
    app().setTargetFrameRate(30);
    MenuMusicSingleton::detenerMusicaPersistente();
    if (auto* vp = videoPlayer.get())
        suscripcion_ = vp->subscribeEndReached([this](engine::VideoPlayer& p) { EndReached(p); });
}

void LoadLevelContactoVisual::EndReached(engine::VideoPlayer&) {
    actividad::playState(fader.get(), "Fade_out_rapido");
    app().loadScene("HabilidadesSociales_ContactoVisual");
}

void LoadLevelContactoVisual::onDestroy() {
    if (auto* vp = videoPlayer.get(); vp && suscripcion_) vp->unsubscribeEndReached(suscripcion_);
    suscripcion_ = 0;
}

}  // namespace ondrel
