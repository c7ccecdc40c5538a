// The scene "Autoestima_YoSoy" as a whole: after the start and after every
// transition exactly the current phase's panel shows, typed, with its
// buttons; and the project's scripts of the builder.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/screens/resultados_controller.h"
#include "core/screens/submenu_controller.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "profile/boton_color.h"
#include "profile/yo_soy_fixture.h"

#ifndef ONDREL_SOURCE_DIR
#define ONDREL_SOURCE_DIR "."
#endif

namespace ondrel {
namespace {

using testing::YoSoy;

const char* const kPrompts[] = {"Yo soy:", "Mi nombre es:", "Mi altura es:", "Mi pelo es de color:",
                                "Mi piel es de color:", "Mis ojos son de color:", "Mi color favorito es:",
                                "¿Finalizar actividad?"};
const char* const kBotones[] = {"BotonesHombreMujer", "BotonContinuar", "BotonContinuar", "BotonContinuar",
                                "BotonContinuar", "BotonContinuar", "BotonContinuar", "OpcionesSiNo"};
const char* const kMostrar[] = {"Reaparecer", "Aparecer", "Aparecer", "Aparecer",
                                "Aparecer", "Aparecer", "Aparecer", "Reaparecer"};

// `boton`: the buttons' state when not their show state (a colour phase
// offers continue only with a swatch chosen).
void expectOnly(YoSoy& y, int n, const char* boton = nullptr) {
    SCOPED_TRACE("phase " + std::to_string(n));
    EXPECT_EQ(y.controller().fase, n);
    EXPECT_EQ(y.shownPanels(), std::to_string(n));
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(y.prompt(i), i == n ? kPrompts[i - 1] : "") << "panel " << i;
    EXPECT_EQ(y.h.animState(kBotones[n - 1]), boton ? boton : kMostrar[n - 1]);
    if (n == 1)
        EXPECT_NE(y.h.animState("BotonRegresar"), "Aparecer");
    else
        EXPECT_EQ(y.h.animState("BotonRegresar"), "Aparecer");
}

TEST(YoSoyScene, OnlyTheCurrentPanelShowsAtStartAndAfterEveryTransition) {
    YoSoy y;
    expectOnly(y, 1);
    CrearPersonajeScript& c = y.controller();
    c.SetGenero(y.any("botonMujer"));
    y.h.advance(1);
    expectOnly(y, 2);
    c.SetNombre(*y.any("InputNombre").getComponent<engine::InputField>());
    y.h.advance(1);
    expectOnly(y, 3);
    c.SetAltura();
    y.h.advance(1);
    for (const char* swatch : {"ColorPelo2", "ColorPiel2", "ColorOjos2", "ColorFavorito2"}) {
        expectOnly(y, c.fase, "Desaparecer");
        BotonColor& b = *y.any(swatch).getComponent<BotonColor>();
        b.Select();
        b.Select();
        y.h.advance(1);
    }
    expectOnly(y, 8);
    for (int n = 8; n > 1; --n) {
        c.Regresar();
        y.h.advance(1);
        expectOnly(y, n - 1);
    }
}

TEST(YoSoyScene, BackMidTransitionLeavesOnlyThePanelItReturnsTo) {
    YoSoy y;
    CrearPersonajeScript& c = y.controller();
    c.SetGenero(y.any("BotonHombre"));
    y.h.advance(1);
    c.SetNombre(*y.any("InputNombre").getComponent<engine::InputField>());
    for (double at : {0.05, 0.2, 0.35}) {
        SCOPED_TRACE(at);
        y.h.advance(at);
        c.Regresar();  // back to 2, before or after phase 3 showed
        y.h.advance(1);
        // A prompt cleared while typing may get its next prefix back; its panel stays faded out.
        EXPECT_EQ(y.shownPanels(), "2");
        EXPECT_EQ(y.prompt(2), "Mi nombre es:");
        EXPECT_EQ(y.h.animState("BotonContinuar"), "Aparecer");
        EXPECT_EQ(c.fase, 2);
        c.SetNombre(*y.any("InputNombre").getComponent<engine::InputField>());
    }
}

TEST(YoSoyScene, TheLongestNameFitsOnTheFiguresLabelAndMultiTouchIsOffOnlyHere) {
    YoSoy y;
    auto& campo = *y.any("InputNombre").getComponent<engine::InputField>();
    campo.setText(std::string(40, 'M'));
    EXPECT_EQ(campo.text().size(), static_cast<size_t>(campo.characterLimit));
    engine::Text& label = *y.any("NombrePersonaje").getComponent<engine::Text>();
    label.text = campo.text();
    EXPECT_LE(label.preferredWidth(), label.rect().size().x);
    EXPECT_FALSE(engine::Input::instance().multiTouchEnabled);
    y.h.load("SubmenuAutoestima");
    EXPECT_TRUE(engine::Input::instance().multiTouchEnabled);
}

TEST(YoSoyScene, TheContentGivesFourRowsOfTenAndSkinTonesFromLightToDark) {
    YoSoy y;
    for (const char* row : {"botonesColorPelo", "botonesColorPiel", "botonesColorOjos", "botonesColorFavorito"})
        EXPECT_EQ(y.any(row).childCount(), 10u) << row;
    EXPECT_FALSE(y.h.log().contains("Autoestima_YoSoy")) << "the content file reads cleanly";
    float previous = 2;
    for (int i = 1; i <= 10; ++i) {
        const engine::Color c = y.any("ColorPiel" + std::to_string(i)).child(0)->getComponent<engine::Image>()->color;
        const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        EXPECT_LT(luma, previous) << "tone " << i;
        previous = luma;
    }
}

// ---- the project's scripts ------------------------------------------------

std::filesystem::path script(const char* name) {
    return std::filesystem::path(ONDREL_SOURCE_DIR) / "app" / "scripts" / name;
}

struct YoSoyScript : ::testing::Test {
    engine::Harness h;
    void SetUp() override {
        registerCoreScenes(h.app());
        registerProfileScenes(h.app());
        ResultadosController::puntos = 1000;
        ResultadosController::apartado = 3;
        ResultadosController::actividad = 2;
        SubmenuController::ultimaActividad = 0;
    }
    void run(std::string_view scene, const char* file) {
        h.load(scene);
        const engine::script::Result r = h.runScript(script(file));
        EXPECT_TRUE(r.ok()) << engine::script::summaryLine(r);
    }
};

TEST_F(YoSoyScript, AGirlNamedAnaFromTheSubmenuToTheResultsAndBack) {
    run("SubmenuAutoestima", "yo_soy_nina.txt");
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuAutoestima");
}

TEST_F(YoSoyScript, NoNameBackAndForthThenNoAndYes) { run(kYoSoyScene, "yo_soy_vuelta.txt"); }

TEST_F(YoSoyScript, TheDialogueFormToTheResults) { run(kYoSoyDialogoScene, "yo_soy_dialogo.txt"); }

}  // namespace
}  // namespace ondrel
