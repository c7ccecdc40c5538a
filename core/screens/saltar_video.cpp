/*
 * Answers the question whether to watch an intro again, using a table of intros built from the
 * catalogue. The table is filled at the first lookup and shared by both searches, by scene and by
 * video name. Each button passes ir a pointer to one IntroVideo field, so replaying the intro and
 * going to the activity share the same path: find the entry, check the scene, fade, load.
 */
#include "core/screens/saltar_video.h"

#include <vector>

#include "core/data/activity_catalogue.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

namespace ondrel {
namespace {

// From the catalogue: the video name is the intro scene's name after its
// area prefix ("Reconocimiento_IntroExpresiones" -> "IntroExpresiones").
const std::vector<IntroVideo>& intros() {
    static const std::vector<IntroVideo> all = [] {
        std::vector<IntroVideo> v;
        for (const IntroInfo& i : introScenes()) {
            const ActivityInfo* a = findActivity(i.apartado, i.actividad);
            const std::string escena(i.scene);
            // With no underscore, find gives npos and npos + 1 wraps to 0, so the whole scene name
            // becomes the video name.
            v.push_back(
                {escena, introShownKey(a->keyStem), escena.substr(escena.find('_') + 1), std::string(a->replayScene)});
        }
        return v;
    }();
    return all;
}

// The pointer stays valid after the call because the table is static and const.
const IntroVideo* findBy(std::string IntroVideo::*field, std::string_view value) {
    for (const IntroVideo& i : intros())
        if (i.*field == value) return &i;
    return nullptr;
}

}  // namespace

const IntroVideo* introPorEscena(std::string_view escena) { return findBy(&IntroVideo::escena, escena); }
const IntroVideo* introPorVideo(std::string_view nombre) { return findBy(&IntroVideo::nombreVideo, nombre); }

bool escenaDisponible(std::string_view escena) {
    if (engine::App::current().hasScene(escena)) return true;
    engine::Log::write("La escena " + std::string(escena) + " todavía no existe");
    return false;
}

void SaltarVideo::start() {
    engine::Input::current().multiTouchEnabled = false;
    app().setTargetFrameRate(30);
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
}

void SaltarVideo::BotonSi() { ir(&IntroVideo::escena); }
void SaltarVideo::BotonNo() { ir(&IntroVideo::escenaActividad); }

void SaltarVideo::ir(std::string IntroVideo::*escena) {
    // An unknown video name ends the test before the null pointer is read. No scene change starts
    // then, but the sound below still plays.
    if (const IntroVideo* intro = introPorVideo(nombreVideo); intro && escenaDisponible(intro->*escena)) {
        kit::playState(fader.get(), "Fade_out_rapido");
        app().loadScene(intro->*escena);
    }
    menu::playFeedback(audioS.get(), salirActividad);
}

}  // namespace ondrel
