// The scene "Autoestima_YoSoy" as a whole: after the start and after every
// transition exactly the current phase's panel shows, typed, with its
// buttons; and the project's scripts of the builder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include "core/screens/resultados_controller.h"
#include "core/screens/submenu_controller.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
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

const char* const kPrompts[] = {"Yo soy:",
                                "Mi nombre es:",
                                "Mi altura es:",
                                "Mi pelo es de color:",
                                "Mi piel es de color:",
                                "Mis ojos son de color:",
                                "Mi color favorito es:",
                                "¿Finalizar actividad?"};
const char* const kBotones[] = {"BotonesHombreMujer", "BotonContinuar", "BotonContinuar", "BotonContinuar",
                                "BotonContinuar",     "BotonContinuar", "BotonContinuar", "OpcionesSiNo"};
const char* const kMostrar[] = {"Reaparecer", "Aparecer", "Aparecer", "Aparecer",
                                "Aparecer",   "Aparecer", "Aparecer", "Reaparecer"};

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

// A full name as a family gives it is stored as typed, up to 24 letters of
// the widest kind; under the figure it fits its place (two lines, clear of
// the panel), a real name with no word broken at body size, one word of 24
// wide letters at the least size a child reads, over two lines.
TEST(YoSoyScene, AFullNameIsStoredWholeAndFitsUnderTheFigureAndMultiTouchIsOffOnlyHere) {
    std::string anchas;  // 24 letters, two bytes each
    for (int i = 0; i < 12; ++i) anchas += "MÑ";
    for (const std::string& nombre : {std::string("María Guadalupe Ñúñez"), anchas}) {
        SCOPED_TRACE(nombre);
        YoSoy y;
        y.controller().SetGenero(y.any("botonMujer"));
        y.h.advance(1);
        auto& campo = *y.any("InputNombre").getComponent<engine::InputField>();
        campo.setText(nombre + "MÑ");
        EXPECT_EQ(campo.text(), nombre == anchas ? anchas : nombre + "MÑ");
        campo.setText(nombre);
        y.controller().SetNombre(campo);
        y.h.advance(1);
        EXPECT_EQ(y.siNo().nombre, nombre);
        const engine::Text& label = *y.any("NombrePersonaje").getComponent<engine::Text>();
        EXPECT_EQ(label.text, nombre);
        EXPECT_LE(label.preferredHeight(), label.rect().size().y);
        if (nombre == anchas)
            EXPECT_EQ(label.fontSize, engine::Text::kLeastSize);
        else
            EXPECT_GE(label.fontSize, 28);
        engine::Vec2 q[4], p[4];
        engine::rectOf(label.object()).screenCorners(q);
        engine::rectOf(y.any("PersonajeMujer")).screenCorners(p);
        EXPECT_GE(std::min(p[0].y, p[2].y), std::max(q[0].y, q[2].y)) << "the name runs into the feet";
    }
    YoSoy y;
    EXPECT_FALSE(engine::Input::current().multiTouchEnabled);
    y.h.load("SubmenuAutoestima");
    EXPECT_TRUE(engine::Input::current().multiTouchEnabled);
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

// ---- the figure on screen -------------------------------------------------

// The box of an object on screen: x0, x1, y0, y1.
std::array<float, 4> caja(engine::Object& o) {
    engine::Vec2 c[4];
    engine::rectOf(o).screenCorners(c);
    return {std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].y, c[2].y)};
}

// At full height, the hair of either figure stays clear of the leave button.
TEST(YoSoyScene, AtFullHeightTheHairStaysClearOfTheLeaveButton) {
    for (const auto& [w, hgt] : {std::pair{1280, 720}, {1920, 1080}, {2340, 1080}, {2048, 1536}, {1080, 2340}}) {
        for (const char* genero : {"BotonHombre", "botonMujer"}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt) + " " + genero);
            YoSoy y;
            engine::Screen::setSize(w, hgt);
            y.h.load(kYoSoyScene);
            y.h.advance(1);
            y.controller().SetGenero(y.any(genero));
            y.h.advance(1);
            y.h.obj("Personaje").transform.localScale = {1, 1, 1};
            y.h.step();
            const auto pelo = caja(y.h.obj("Pelo")), salir = caja(y.h.obj("BotonSalir"));
            const float hueco = std::max(
                {salir[0] - pelo[1], pelo[0] - salir[1], salir[2] - pelo[3], pelo[2] - salir[3]});
            EXPECT_GE(hueco, 12.f * std::min(w / 1280.f, hgt / 720.f));
        }
    }
    engine::Screen::setSize(1280, 720);
}

// The leave button stands clear of the white panel, wide as it is for the
// first phase and narrow for the later ones, at every shape.
TEST(YoSoyScene, TheLeaveButtonStandsClearOfThePanel) {
    for (const auto& [w, hgt] : {std::pair{1280, 720}, {1920, 1080}, {2340, 1080}, {2048, 1536}, {1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        YoSoy y;
        engine::Screen::setSize(w, hgt);
        y.h.load(kYoSoyScene);
        y.h.advance(1);
        for (int fase : {1, 2}) {
            const auto panel = caja(y.h.obj("Background")), salir = caja(y.h.obj("BotonSalir"));
            const float hueco = std::max(
                {salir[0] - panel[1], panel[0] - salir[1], salir[2] - panel[3], panel[2] - salir[3]});
            EXPECT_GE(hueco, 4.f) << "phase " << fase;
            y.controller().SetGenero(y.any("BotonHombre"));
            y.h.advance(1);
        }
    }
    engine::Screen::setSize(1280, 720);
}

// Every eye colour the screen offers, and the figure's own, reads on every
// skin it offers: somewhere across the eye the painted frame stands out
// from the cheek below it by at least 3:1.
TEST(YoSoyScene, EveryEyeColourReadsOnEverySkin) {
    YoSoy y;
    auto renderer = engine::Renderer::openOffscreen(1280, 720);
    ASSERT_TRUE(renderer);
    engine::installRenderSystem(y.h.app(), *renderer);
    y.controller().SetGenero(y.any("BotonHombre"));
    y.h.advance(1);
    auto pixel = [&](engine::Vec2 p) {
        renderer->paintPending();
        auto t = renderer->readPixels({p.x, p.y, 1, 1});
        return t ? t->getPixel(0, 0) : engine::Color::clear();
    };
    auto contraste = [](engine::Color a, engine::Color b) {
        auto l = [](engine::Color c) {
            auto f = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b) + 0.05;
        };
        return std::max(l(a), l(b)) / std::min(l(a), l(b));
    };
    engine::Image& ojo = *y.h.obj("Ojo1").getComponent<engine::Image>();
    std::vector<engine::Color> ojos{ojo.color};
    for (int i = 1; i <= 10; ++i)
        ojos.push_back(y.any("ColorOjos" + std::to_string(i)).child(0)->getComponent<engine::Image>()->color);
    const auto o = caja(y.h.obj("Ojo1"));
    const float medio = (o[2] + o[3]) / 2, ancho = o[1] - o[0];
    for (int i = 1; i <= 10; ++i) {
        const engine::Color piel =
            y.any("ColorPiel" + std::to_string(i)).child(0)->getComponent<engine::Image>()->color;
        y.h.obj("Cabeza").getComponent<engine::Image>()->color = piel;
        for (const engine::Color& iris : ojos) {
            ojo.color = iris;
            y.h.step();
            const engine::Color mejilla = pixel({(o[0] + o[1]) / 2, medio - ancho * 1.4f});
            double mejor = 0;
            for (float x = o[0] - ancho * 0.5f; x <= o[1] + ancho * 0.5f; x += 1)
                mejor = std::max(mejor, contraste(pixel({x, medio}), mejilla));
            EXPECT_GE(mejor, 3.0) << "skin " << i << ", eyes " << engine::Color::toByte(iris.r) << " "
                                  << engine::Color::toByte(iris.g) << " " << engine::Color::toByte(iris.b);
        }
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
        handoff::puntos = 1000;
        handoff::apartado = 3;
        handoff::actividad = 2;
        handoff::ultimaActividad = 0;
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
