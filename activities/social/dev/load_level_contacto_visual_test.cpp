#include "activities/social/dev/load_level_contacto_visual.h"

#include "activities/social/social_fixture.h"
#include "core/screens/menu_music_singleton.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

constexpr const char* kIntro = "Dev_IntroContactoVisualVideo";
constexpr const char* kActividad = "HabilidadesSociales_ContactoVisual";

class IntroVideo : public SocialFixture {
protected:
    IntroVideo() {
        h.app().registerScene(kActividad, [](engine::App&) {});
    }
    double largo() { return component<engine::VideoPlayer>("VideoPlayer").clip->length; }
};

TEST_F(IntroVideo, TheMenuMusicGoesAtStartAndNothingWithoutIt) {
    h.app().keepAcrossLoads(h.app().createObject(kNombreMusicaMenus));
    h.load(kIntro);
    EXPECT_EQ(h.app().find(kNombreMusicaMenus), nullptr);
    EXPECT_EQ(h.app().targetFrameRate(), 30);
    h.load(kIntro);  // none left: nothing happens
    h.step(2);
    EXPECT_EQ(h.app().activeSceneName(), kIntro);
}

// The still stands for the clip; at its end the fade starts and the
// activity replaces the intro the next frame, while the fade has just begun.
TEST_F(IntroVideo, TheActivityLoadsAtTheEndOfTheVideo) {
    h.load(kIntro);
    EXPECT_EQ(h.obj("Video").getComponent<engine::Image>()->sprite, "submenus/habilidades/contacto");
    h.advance(largo() - 0.1);
    EXPECT_EQ(h.app().activeSceneName(), kIntro);
    EXPECT_NE(h.animState("Fader"), "Fade_out_rapido");
    h.advance(0.1);
    EXPECT_EQ(h.animState("Fader"), "Fade_out_rapido");
    EXPECT_TRUE(h.app().loadPending());
    h.step();
    EXPECT_EQ(h.app().activeSceneName(), kActividad);
}

// A destroyed intro hears no end (its handler would run on a dead component).
TEST_F(IntroVideo, ADestroyedIntroHearsNoEnd) {
    h.load(kIntro);
    h.obj("LoadLevelContactoVisual").destroy();
    h.advance(largo() + 1);
    EXPECT_EQ(h.app().activeSceneName(), kIntro);
    EXPECT_NE(h.animState("Fader"), "Fade_out_rapido");
}

}  // namespace
}  // namespace ondrel
