// The developer scene "Dev_IntroContactoVisualVideo" (only --scene reaches
// it): the video form of the eye-contact intro. The desktop plays no video,
// so a still picture stands in for the clip for the clip's length.
#include "activities/social/dev/load_level_contacto_visual.h"
#include "activities/social/social_scenes.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/ui/video_player.h"
#include "engine/ui/image.h"

namespace ondrel {

void buildDevIntroContactoVisualVideo(engine::App& app) {
    engine::Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", engine::Color::black()).raycastTarget = false;
    engine::Image& pantalla = kit::image(canvas, "Video", {0, 0, 480, 480}, engine::Color::white());
    pantalla.preserveAspect = true;
    pantalla.raycastTarget = false;

    auto& vp = app.createObject("VideoPlayer").addComponent<engine::VideoPlayer>();
    vp.clip = engine::VideoClip{"IntroContactoVisual", "submenus/habilidades/contacto", 10};
    vp.targetImage = engine::Handle<engine::Image>(&pantalla);

    auto& intro = app.createObject("LoadLevelContactoVisual").addComponent<LoadLevelContactoVisual>();
    intro.videoPlayer = engine::Handle<engine::VideoPlayer>(&vp);
    intro.fader = engine::Handle<engine::Object>(&kit::fader(app));
}

}  // namespace ondrel
