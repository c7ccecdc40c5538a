/*
 * Checks the scene choice as a plain function, then the menu scene as a child would use it: pages
 * turn, cards are tapped and time is advanced, and the tests read back labels, sounds, the
 * recorded mandala and the active scene. The controller writes the number to
 * handoff::numeroMandala and the tests read it as Trazalia::NumeroMandala. Most waits are tied to
 * the controller's delays, so a change to those delays needs a look at the times here.
 */
#include "activities/selfesteem/mandala/menu_colorea_scroll_controler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/selfesteem/mandala/mandala_dibujos.h"
#include "activities/selfesteem/mandala/mandala_fixture.h"
#include "engine/device/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/snap_strip.h"

namespace ondrel {
namespace {

TEST(EscenaPorTamano, NearSquareScreensGetTheFourThirdsLayout) {
    struct Caso {
        int w, h;
        const char* escena;
    };
    // The last four cases pin the bounds: widths 700 and 1450 over 1000 lie exactly on them and
    // fall outside, while 701 and 1449 fall inside.
    for (const Caso& c : {Caso{1536, 2048, kMandalas43}, Caso{2048, 1536, kMandalas43}, Caso{1024, 768, kMandalas43},
                          Caso{1080, 2340, kMandalas}, Caso{2340, 1080, kMandalas}, Caso{1280, 720, kMandalas},
                          Caso{700, 1000, kMandalas}, Caso{1450, 1000, kMandalas}, Caso{701, 1000, kMandalas43},
                          Caso{1449, 1000, kMandalas43}})
        EXPECT_EQ(MenuColoreaScrollControler::EscenaPorTamano(c.w, c.h), c.escena) << c.w << "x" << c.h;
}

class Chooser : public MandalaFixture {
protected:
    void SetUp() override {
        h.load(kMenuMandalas);
        // Longer than kEsperaLienzo (0.5 s), so the delayed preparation of the canvas memory has
        // already run when a test begins.
        h.advance(0.6);
    }
    engine::SnapStrip& strip() { return *h.obj("Paginas").getComponent<engine::SnapStrip>(); }
};

TEST_F(Chooser, CounterFollowsThePagesAndEachPageChangeSounds) {
    EXPECT_EQ(h.label("TextoFase"), "1/10");
    for (int k = 1; k < 10; ++k) {
        strip().nextPanel();
        h.advance(0.6);
        EXPECT_EQ(h.label("TextoFase"), std::to_string(k + 1) + "/10");
    }
    // Ten pages take nine turns, and the page shown at the start makes no sound.
    EXPECT_EQ(played("pagina"), 9);
}

TEST_F(Chooser, EveryCardShowsItsMandalaAndOpensIt) {
    for (int k = 0; k < 10; ++k) {
        const std::string card = "Tarjeta" + std::to_string(k + 1);
        EXPECT_NE(h.obj(card).childByName("Mandala")->getComponent<engine::Image>()->texture, nullptr) << card;
        // Called directly, without Seleccionar, so the choice stays open and the loop can go
        // through all ten numbers.
        component<MenuColoreaScrollControler>("MenuColoreaScrollControler").IndicarMandala(k);
        EXPECT_EQ(Trazalia::NumeroMandala, k);
    }
    // The loop left 9 here; from 0, the 6 read below can come only from the tap.
    handoff::numeroMandala = 0;
    // Panels count from 0, so panel 6 brings "Tarjeta7" into view for the tap.
    strip().jumpToPanel(6);
    h.advance(0.6);
    h.tap("Tarjeta7");
    EXPECT_EQ(Trazalia::NumeroMandala, 6);
    EXPECT_EQ(played("clickFinal"), 1);
    // Just over the one second that Seleccionar waits before loading the scene.
    h.advance(1.1);
    EXPECT_EQ(h.app().activeSceneName(), kMandalas);
}

// While the cards rest on screen the canvas's memory is made ready, and the
// colouring screen the card opens takes it.
TEST_F(Chooser, TheCanvasMemoryIsReadyBeforeACardIsTapped) {
    EXPECT_TRUE(Trazalia::BuffersReady(mandala::kTamanoContorno, mandala::kTamanoContorno));
    h.tap("Tarjeta1");
    h.advance(1.1);
    ASSERT_EQ(h.app().activeSceneName(), kMandalas);
    EXPECT_FALSE(Trazalia::BuffersReady(mandala::kTamanoContorno, mandala::kTamanoContorno));
}

TEST_F(Chooser, ASecondTapDuringTheFadeReachesNoCard) {
    h.tap("Tarjeta1");
    EXPECT_FALSE(h.obj("Tarjeta1").getComponent<engine::Image>()->raycastTarget);
    strip().jumpToPanel(1);
    h.advance(0.3);
    h.tap("Tarjeta2");
    // This skips the tap itself, so it is elegido_ that has to refuse it; the number stays at the
    // first card's 0.
    component<MenuColoreaScrollControler>("MenuColoreaScrollControler").IndicarMandala(5);  // a call that came anyway
    EXPECT_EQ(Trazalia::NumeroMandala, 0);
    EXPECT_EQ(played("clickFinal"), 1);
    // The shape changes in the middle of the fade. 1024/768 is 1.33, so the 4:3 scene shows that
    // the size is read when the load runs, not at the tap.
    engine::Screen::setSize(1024, 768);
    h.advance(1.0);
    EXPECT_EQ(h.app().activeSceneName(), kMandalas43);
}

// An object's rect on screen: left, right, bottom, top (y up).
struct Caja {
    float x0, x1, y0, y1;
};
// Two opposite corners are enough for a box that is not rotated, and min and max make their order
// irrelevant.
Caja caja(engine::Object& o) {
    engine::Vec2 c[4];
    engine::rectOf(o).screenCorners(c);
    return {std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].y, c[2].y)};
}

// At every shape the band holds "Regresar" and the title, and ends above
// the cards.
TEST_F(Chooser, TheTopBandHoldsRegresarAndTheTitle) {
    for (const auto& [w, alto] : {std::pair{1280, 720}, {1920, 1080}, {2340, 1080}, {2048, 1536}, {1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(alto));
        engine::Screen::setSize(w, alto);
        // Loaded again after the size is set, so that the scene is built for that shape.
        h.load(kMenuMandalas);
        h.advance(0.1);
        const Caja banda = caja(h.obj("Franja")), paginas = caja(h.obj("Paginas"));
        for (const char* dentro : {"BotonSalirMenus", "Titulo"}) {
            const Caja b = caja(h.obj(dentro));
            EXPECT_GE(b.y0, banda.y0) << dentro;
            EXPECT_LE(b.y1, banda.y1) << dentro;
        }
        // Half a pixel of slack allows for rounding where the band and the strip meet.
        EXPECT_GE(banda.y0 + 0.5f, paginas.y1);
    }
    engine::Screen::setSize(1280, 720);
}

TEST_F(Chooser, AnOutOfRangeNumberChangesNothing) {
    auto& c = component<MenuColoreaScrollControler>("MenuColoreaScrollControler");
    // The nearest values on either side of the valid 0 to 9; each logs one line, hence the count
    // of 2.
    for (int n : {-1, 10}) {
        c.IndicarMandala(n);
        EXPECT_EQ(Trazalia::NumeroMandala, 0);
    }
    EXPECT_EQ(h.log().count("fuera de rango"), 2);
}

}  // namespace
}  // namespace ondrel
