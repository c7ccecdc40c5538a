/*
 * Drives the start screen through a harness with a fake clock and checks both outcomes of the
 * button. StartScreen sets up the size, the clock and the scenes, then lets the opening fade pass.
 * The tests tap by object name and read the result from animation states, played sounds, the
 * scenery's height and the number of menu loads.
 */
#include "core/screens/obscurecer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/screens/startup_scenes.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {
namespace {

using engine::DateTime;
using engine::Harness;

int played(const Harness& h, const std::string& clip) {
    const auto& s = h.sounds();
    return static_cast<int>(std::count_if(s.begin(), s.end(), [&](const auto& p) { return p.clip == clip; }));
}

// The start screen on a device clock set to `fecha`, with a stand-in main
// menu, on a screen of that size.
struct StartScreen {
    // The size and the clock are set before the load, because the screen reads the date as it is
    // created. The scene callback keeps this object's address, so a StartScreen must stay where it
    // was built.
    explicit StartScreen(DateTime fecha, int ancho = 1280, int alto = 720) {
        engine::Screen::setSize(ancho, alto);
        h.clock().time = fecha;
        registerStartupScenes(h.app());
        h.app().registerScene("MenuDeOpciones", [this](engine::App&) { ++menus; });
        h.load(kStartScene);
        h.advance(0.6);  // the fader's fade-in is over
    }
    float alturaEscenario() { return h.obj("Escenario").transform.localPosition.y; }
    Harness h;
    int menus = 0;
};

// On wide, 4:3 and tall screens the ground covers the screen's foot and
// every peak's lower half, so no peak shows upside down below the ground.
TEST(StartScreen, TheGroundHidesThePeaksLowerHalvesAtEveryShape) {
    for (auto [w, alto] : {std::pair{1280, 720}, std::pair{2048, 1536}, std::pair{1080, 2340}, std::pair{768, 1024}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(alto));
        StartScreen s({2024, 5, 10, 10, 0, 0}, w, alto);
        const engine::Camera& cam = *engine::Camera::main();
        engine::Object& suelo = s.h.obj("Suelo");
        // The position is the sprite's centre, so half its height further down lies the lower
        // edge.
        const float fondo = suelo.worldPosition().y - suelo.getComponent<engine::SpriteRenderer>()->size.y / 2;
        EXPECT_LE(cam.worldToScreen({0, fondo, 0}).y, 0.f) << "the ground reaches the screen's foot";
        for (const char* pico : {"Montana", "Colina"})
            for (int i = 1; i <= 4; ++i) {
                engine::Object& o = s.h.obj(pico + std::to_string(i));
                // Half the diagonal of a square with that side, about 70.7 for a side of 100: as
                // far as such a sprite reaches below its centre when turned by 45 degrees.
                const float mitad = o.getComponent<engine::SpriteRenderer>()->size.y * std::sqrt(2.f) / 2;
                EXPECT_GE(o.worldPosition().y - mitad, fondo) << o.name();
            }
    }
}

TEST(StartScreen, RejectsDatesBeforeAugust2019WithTheDialog) {
    // The last minute of July 2019 is the edge of the rejected range. The twelve months of 2018
    // show that a month from August on does not rescue an earlier year.
    std::vector<DateTime> rechazadas{{2019, 7, 31, 23, 59}};
    for (int mes = 1; mes <= 12; ++mes) rechazadas.push_back({2018, mes, 15, 10});
    for (const DateTime& fecha : rechazadas) {
        SCOPED_TRACE(std::to_string(fecha.year) + "-" + std::to_string(fecha.month));
        StartScreen s(fecha);
        s.h.tap("Comenzar");
        EXPECT_EQ(s.h.animState("ModalErrorFecha"), "Aparecer");
        EXPECT_EQ(played(s.h, "abrirModal"), 1);
        // Longer than the 1.6 seconds of subir, so a load started by mistake would have been
        // counted by now.
        s.h.advance(2.5);
        EXPECT_EQ(s.menus, 0);
        EXPECT_EQ(played(s.h, "salir"), 0);
        EXPECT_NE(s.h.animState("Fader"), "Fade_out_rapido");
        // The drift changes x alone, so the height can be compared with zero exactly.
        EXPECT_EQ(s.alturaEscenario(), 0.f);  // the scenery keeps drifting
        // The child may close the dialog and press again.
        s.h.tap("BotonCerrar");
        EXPECT_EQ(s.h.animState("ModalErrorFecha"), "Desaparecer");
        s.h.advance(0.5);
        s.h.tap("Comenzar");
        EXPECT_EQ(s.h.animState("ModalErrorFecha"), "Aparecer");
    }
}

TEST(StartScreen, AcceptedDateLoadsTheMainMenu1point6SecondsAfterThePress) {
    // The first accepted day, then a January that passes on its year although its month is below
    // 8.
    for (const DateTime& fecha : {DateTime{2019, 8, 1, 0, 0}, DateTime{2020, 1, 10, 9}}) {
        SCOPED_TRACE(std::to_string(fecha.year) + "-" + std::to_string(fecha.month));
        StartScreen s(fecha);
        s.h.tap("Comenzar");
        // The two loops below close in on the 1.6 seconds from both sides: no load by 1.55, one by
        // 1.65. The margin of 0.05 is three frames at 60 a second.
        const double pulsado = s.h.app().time().time;
        EXPECT_EQ(s.h.animState("Fader"), "Fade_out_rapido");
        EXPECT_EQ(played(s.h, "salir"), 1);
        EXPECT_NE(s.h.animState("ModalErrorFecha"), "Aparecer");
        while (s.h.app().time().time - pulsado < 1.55) s.h.step();
        EXPECT_EQ(s.menus, 0);
        EXPECT_GT(s.alturaEscenario(), 0.f);  // the scenery flies up
        while (s.h.app().time().time - pulsado < 1.65) s.h.step();
        EXPECT_EQ(s.menus, 1);
        EXPECT_EQ(s.h.app().activeSceneName(), "MenuDeOpciones");
    }
}

TEST(StartScreen, AfterAnAcceptedPressTheFaderTakesEveryTap) {
    StartScreen s({2021, 3, 3});
    s.h.tap("Comenzar");
    // Counted after the accepted press, so taps caught by the fader must leave the number as it
    // is.
    const int clicks = played(s.h, "boton");
    s.h.tap("Comenzar");
    s.h.tap("Comenzar");
    EXPECT_EQ(played(s.h, "boton"), clicks);
    EXPECT_EQ(played(s.h, "salir"), 1);
    // Past the 1.6 seconds, when a second subir would have shown up as a second load.
    s.h.advance(2);
    EXPECT_EQ(s.menus, 1);
}

TEST(StartScreen, KeyPOpensTheDateDialogWhateverTheDate) {
    StartScreen s({2024, 5, 20});
    // May 2024 passes fechaValida, so the dialog cannot come from the date check here.
    s.h.key(engine::Key::P);
    EXPECT_EQ(s.h.animState("ModalErrorFecha"), "Aparecer");
    EXPECT_TRUE(s.h.obj("BotonCerrar").activeInHierarchy());
}

TEST(StartScreen, TheDateIsTheOneReadWhenTheScreenWasCreated) {
    StartScreen s({2019, 7, 1});
    // The clock moves to an accepted date after awake has stored July 2019; the press must still
    // judge the stored one.
    s.h.clock().time = {2022, 1, 1};
    s.h.tap("Comenzar");
    EXPECT_EQ(s.h.animState("ModalErrorFecha"), "Aparecer");
}

}  // namespace
}  // namespace ondrel
