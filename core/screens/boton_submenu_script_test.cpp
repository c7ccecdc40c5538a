/*
 * Checks card taps from the raw pointer distance up to the scene that finally loads. The first
 * test builds a lone button on a bare canvas; the others use the Tarjetas fixture, which registers
 * the submenu scenes and taps their objects by name. Activity scenes are registered empty where a
 * test needs them, because a card whose scene is absent stays put.
 */
#include "core/screens/boton_submenu_script.h"

#include <gtest/gtest.h>

#include "core/data/prefs2.h"
#include "core/screens/saltar_video.h"
#include "core/screens/submenu_controller.h"
#include "core/screens/submenu_scenes.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

// An empty scene is enough: the tests look only at which scene becomes active.
void dummy(engine::App&) {}

TEST(BotonSubmenu, ATapCountsOnlyWithinFourTenthsOfTheViewport) {
    engine::Harness h;  // 1280 x 720, no camera: viewport units by the screen size
    engine::Object& canvas = engine::testing::makeCanvas(h.app());
    engine::Object& card = engine::testing::makeBox(h.app(), "Carta", canvas, {0, 0}, {200, 200});
    auto& b = card.addComponent<BotonSubmenuScript>();
    int taps = 0;
    b.myEvent.add([&] { ++taps; });
    h.step();
    const engine::Vec2 at = engine::rectOf(card).screenCenter();
    struct Case {
        engine::Vec2 move;
        bool tap;
    } cases[] = {
        {{0, 0}, true},
        {{0.39f * 1280, 0}, true},
        {{0, 0.39f * 720}, true},
        {{0.41f * 1280, 0}, false},
        {{0.3f * 1280, 0.3f * 720}, false},  // 0.42 across the diagonal
    };
    // Distances are in viewport units, so 0.39 is 499.2 pixels across but only 280.8 down, and
    // both are taps. Moving 0.3 on both axes gives sqrt(0.09 + 0.09), about 0.424, which is over
    // 0.4.
    for (const Case& c : cases) {
        taps = 0;
        h.pressAt(at);
        h.releaseAt(at + c.move);
        EXPECT_EQ(taps, c.tap ? 1 : 0) << c.move.x << "," << c.move.y;
    }
    EXPECT_TRUE(h.log().contains("Distancia = "));
}

// Clears the two hand-off globals before and after each test: they outlive the harness and could
// open the next test's submenu on a leftover card.
class Tarjetas : public ::testing::Test {
protected:
    Tarjetas() {
        handoff::ultimaActividad = 0;
        handoff::nombreVideo.clear();
        registerSubmenuScenes(h.app());
    }
    ~Tarjetas() override {
        handoff::ultimaActividad = 0;
        handoff::nombreVideo.clear();
    }
    // Opens the submenu on the card and taps its picture.
    void tapCard(const std::string& submenu, int card, const std::string& word) {
        handoff::ultimaActividad = card;
        h.load(submenu);
        h.tap("Imagen" + word);
        // Longer than the second between Seleccionar and Salir, so the new scene is active on
        // return.
        h.advance(1.1);
    }
    engine::Harness h;
};

// Each case makes three visits: the first opens the intro and sets the flag, the next two meet the
// skip question and answer it once with each button.
TEST_F(Tarjetas, IntroOnTheFirstVisitThenTheSkipQuestion) {
    struct Case {
        const char* submenu;
        int card;
        const char* word;
        const char* intro;
        const char* activity;
        const char* flag;
        const char* video;
    } cases[] = {
        {"SubmenuReconocimiento", 0, "ExpresionesFaciales", "Reconocimiento_IntroExpresiones",
         "Reconocimiento_Expresiones", "reconocimiento_expresiones_movie_already_shown", "IntroExpresiones"},
        {"SubmenuComunicacion", 3, "UsoDePreguntas", "Comunicacion_IntroUsoDePreguntas", "Comunicacion_UsoDePreguntas",
         "comunicacion_preguntas_movie_already_shown", "IntroUsoDePreguntas"},
        {"SubmenuHabilidades", 0, "ContactoVisual", "HabilidadesSociales_IntroContactoVisual",
         "HabilidadesSociales_ContactoVisual", "habilidades_contacto_movie_already_shown", "IntroContactoVisual"},
    };
    for (const Case& c : cases) {
        h.app().registerScene(c.intro, dummy);
        h.app().registerScene(c.activity, dummy);
        tapCard(c.submenu, c.card, c.word);
        EXPECT_EQ(h.app().activeSceneName(), c.intro);
        EXPECT_TRUE(Prefs2::GetBool(c.flag));

        // The card is tapped anew for each answer, because answering leaves the question's scene.
        for (auto [button, expected] : {std::pair{"BotonNo", c.activity}, std::pair{"BotonSi", c.intro}}) {
            tapCard(c.submenu, c.card, c.word);
            EXPECT_EQ(h.app().activeSceneName(), "ModalSaltarVideo");
            EXPECT_EQ(SaltarVideo::nombreVideo, c.video);
            h.advance(0.5);
            h.tap(button);
            h.step();
            EXPECT_EQ(h.app().activeSceneName(), expected) << button;
        }
    }
}

TEST_F(Tarjetas, OtherCardsLoadTheActivityAndTheStartButtonDoesTheSame) {
    h.app().registerScene("Autoestima_Detective", dummy);
    tapCard("SubmenuAutoestima", 7, "Detective");
    EXPECT_EQ(h.app().activeSceneName(), "Autoestima_Detective");
    // Chosen again so that the second load opens on card 7 whatever the first visit left behind.
    handoff::ultimaActividad = 7;
    h.load("SubmenuAutoestima");
    h.tap("BotonDetective");
    h.advance(1.1);
    EXPECT_EQ(h.app().activeSceneName(), "Autoestima_Detective");
}

// Sixty pixels are about 0.047 of a 1280-wide screen, far under the 0.4 limit. Distance alone
// would allow a tap; the strip taking over the press is what prevents it.
TEST_F(Tarjetas, DraggingTheStripOpensNoCard) {
    h.app().registerScene("Autoestima_YoSoy", dummy);
    h.load("SubmenuAutoestima");
    h.drag("ImagenYoSoy", {-60, 0});
    h.advance(1.5);
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuAutoestima");
    EXPECT_EQ(h.animState("Fader"), "Fade_in");
}

// A refused tap must leave no lock behind: once the scene is registered, the same card opens it.
TEST_F(Tarjetas, ACardWithoutItsSceneLogsAndStaysUsable) {
    h.load("SubmenuAutoestima");
    h.log().clear();
    h.tap("ImagenYoSoy");
    h.advance(1.1);
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuAutoestima");
    EXPECT_EQ(h.log().count("Autoestima_YoSoy"), 1);
    EXPECT_NE(h.animState("Fader"), "Fade_out_rapido");
    // A fader that still took raycasts would swallow the second tap.
    EXPECT_FALSE(h.obj("Fader").getComponent<engine::Image>()->raycastTarget);
    h.app().registerScene("Autoestima_YoSoy", dummy);
    h.tap("ImagenYoSoy");
    h.advance(1.1);
    EXPECT_EQ(h.app().activeSceneName(), "Autoestima_YoSoy");
}

TEST_F(Tarjetas, BackGoesToTheMainMenu) {
    h.app().registerScene("MenuDeOpciones", dummy);
    h.load("SubmenuHabilidades");
    h.tap("BotonRegresar");
    EXPECT_EQ(h.animState("Fader"), "Fade_out_rapido");
    h.advance(1.1);
    EXPECT_EQ(h.app().activeSceneName(), "MenuDeOpciones");
}

// Opened directly, without a card choosing a video first, the question has nothing to load and
// must stay on screen.
TEST_F(Tarjetas, TheSkipQuestionWithNoVideoLoadsNothing) {
    h.load("ModalSaltarVideo");
    h.advance(0.5);
    h.tap("BotonSi");
    h.step(3);
    EXPECT_EQ(h.app().activeSceneName(), "ModalSaltarVideo");
    // Rules out a load that is queued but has not yet changed the active scene.
    EXPECT_FALSE(h.app().loadPending());
}

}  // namespace
}  // namespace ondrel
