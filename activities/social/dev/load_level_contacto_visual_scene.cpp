// The developer scene "Dev_IntroContactoVisualVideo" (only --scene reaches
// it): the video form of the eye-contact intro. The desktop plays no video,
// so a still picture stands in for the clip for the clip's length.
#include "activities/social/dev/load_level_contacto_visual.h"
#include "activities/social/social_scenes.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/video_player.h"

namespace ondrel {

void buildDevIntroContactoVisualVideo(engine::App& app) {
    engine::Object& canvas = actividad::screenCanvas(app);
    actividad::panel(canvas, "Fondo", engine::Color::black()).raycastTarget = false;
    engine::Image& pantalla = actividad::image(canvas, "Video", {0, 0, 480, 480}, engine::Color::white());
    pantalla.preserveAspect = true;
    pantalla.raycastTarget = false;

    auto& vp = app.createObject("VideoPlayer").addComponent<engine::VideoPlayer>();
    vp.clip = engine::VideoClip{"IntroContactoVisual", "submenus/habilidades/contacto", 10};
    vp.targetImage = engine::Handle<engine::Image>(&pantalla);

    auto& intro = app.createObject("LoadLevelContactoVisual").addComponent<LoadLevelContactoVisual>();
    intro.videoPlayer = engine::Handle<engine::VideoPlayer>(&vp);
    intro.fader = engine::Handle<engine::Object>(&actividad::fader(app));
}

}  // namespace ondrel
