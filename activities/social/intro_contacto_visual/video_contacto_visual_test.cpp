/*
 * Checks the intro from its loaded scene: that starting it removes the persistent menu music, and
 * that the narration, the face's states, the fade and the next scene follow in that order. Time is
 * advanced against the clip's own length, so the checks follow the audio rather than a fixed
 * duration.
 */
#include "activities/social/intro_contacto_visual/video_contacto_visual.h"

#include "activities/social/social_fixture.h"
#include "core/screens/menu_music_singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"

namespace ondrel {
namespace {

class IntroContacto : public SocialFixture {
protected:
    IntroContacto() {
        // A scene whose only object bears the menu music's name and survives loads, so it is still
        // there when the intro starts.
        h.app().registerScene("ConMusica", [](engine::App& a) {
            engine::Object& m = a.createObject(kNombreMusicaMenus);
            a.keepAcrossLoads(m);
        });
    }
    VideoContactoVisual& v() { return component<VideoContactoVisual>("VideoContactoVisual"); }
};

TEST_F(IntroContacto, TheMenuMusicGoesAtStartAndNothingWithoutIt) {
    h.load("ConMusica");
    h.step();
    ASSERT_NE(h.app().find(kNombreMusicaMenus), nullptr);
    h.load("HabilidadesSociales_IntroContactoVisual");
    h.step(2);
    EXPECT_EQ(h.app().find(kNombreMusicaMenus), nullptr);
    h.load("HabilidadesSociales_IntroContactoVisual");  // none left: nothing happens
    h.step(2);
    EXPECT_EQ(h.app().activeSceneName(), "HabilidadesSociales_IntroContactoVisual");
}

// The narration plays once with the face on its loops; the activity loads
// 1 s after it ends.
TEST_F(IntroContacto, TheActivityLoadsOneSecondAfterTheNarration) {
    h.load("HabilidadesSociales_IntroContactoVisual");
    h.step();
    const double largo = v().audio->length();
    h.advance(1);
    EXPECT_EQ(played("social/introContacto"), 1);
    EXPECT_EQ(h.animState("Boca"), "boca_anim_contacto");
    EXPECT_EQ(h.animState("PupilaIzq"), "ojos_anim_contacto");
    EXPECT_EQ(h.animState("OjoDer"), "ojos_anim");
    EXPECT_EQ(h.animState("Personaje"), "personaje_anim");
    // Together with the second already advanced this reaches the clip's full length, where the
    // fade must be on.
    h.advance(largo - 1);
    EXPECT_EQ(h.animState("Fader"), "Fade_out_rapido");
    // 0.9 s and then 0.2 s bracket the load delay of 1 s: still the intro before it, the activity
    // after it.
    h.advance(0.9);
    EXPECT_EQ(h.app().activeSceneName(), "HabilidadesSociales_IntroContactoVisual");
    h.advance(0.2);
    EXPECT_EQ(h.app().activeSceneName(), "HabilidadesSociales_ContactoVisual");
    EXPECT_EQ(played("social/introContacto"), 1);
}

}  // namespace
}  // namespace ondrel
