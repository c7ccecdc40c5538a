/*
 * Writes scores, preferences or hand-off values first, then loads a results scene through the
 * shared fixture and checks which cards take taps, where a tap leads and what the labels say. The
 * order matters, because cards and labels are worked out when the scene starts: data written after
 * the load would not show. The last two tests need no saved data: one compares rectangles on the
 * screen, the other feeds made-up pointer events to a single option.
 */
#include "reports/submenu_resultados_actividades.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "reports/actividad_no_calificada_resultados_script.h"
#include "reports/actividades_resultados_script.h"
#include "reports/boton_resultados_script.h"
#include "reports/report_fixture.h"

namespace ondrel {
namespace {

using AreaMenu = ReportFixture;

TEST_F(AreaMenu, OnlyTheDoneActivityTakesTapsAndNamesItsPage) {
    score(4, 2, 834, "05/03/2020 04:07:09 p. m.");
    // Values that differ from the card under test (4, 2): activity 8 must survive the tap on a
    // locked card, and both must have changed after the live one.
    handoff::reporteApartado = 0;
    handoff::reporteActividad = 8;
    h.load("SubmenuResultadosHabilidadesSociales");
    for (const char* w : {"Contacto", "Distancia", "Pautas"}) {
        EXPECT_TRUE(shown(std::string(w) + "Boton", std::string(w) + "Texto")) << w;
        EXPECT_EQ(h.obj(std::string(w) + "Texto").getComponentInChildren<engine::Text>(true)->text,
                  "Aún no has hecho esta actividad.");
        EXPECT_FALSE(h.obj(std::string(w) + "Boton").getComponent<engine::Image>()->raycastTarget) << w;
    }
    EXPECT_FALSE(shown("BuenosBoton", "BuenosTexto"));
    // Ending on the same scene name is the sign that the tap did nothing.
    EXPECT_EQ(tapAndWait("ContactoBoton"), "SubmenuResultadosHabilidadesSociales");
    EXPECT_EQ(ActividadesResultadosScript::actividad, 8);

    h.tap("BuenosBoton");
    // Both pages know the card before the next scene loads.
    EXPECT_EQ(ActividadesResultadosScript::apartado, 4);
    EXPECT_EQ(ActividadesResultadosScript::actividad, 2);
    EXPECT_EQ(ActividadNoCalificadaResultadosScript::apartado, 4);
    EXPECT_EQ(ActividadNoCalificadaResultadosScript::actividad, 2);
    // The tap only schedules the change, so the menu is still active here and the results page
    // appears once time has advanced.
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuResultadosHabilidadesSociales");
    h.advance(1.5);
    EXPECT_EQ(h.app().activeSceneName(), "ResultadosActividad");
}

TEST_F(AreaMenu, UngradedActivitiesOpenTheUngradedPage) {
    score(0, 0, 1000, "05/03/2020 04:07:09 p. m.");
    h.load("SubmenuResultadosAutoestima");
    EXPECT_EQ(tapAndWait("YoSoyBoton"), "ResultadosActividadNoCalificada");
}

TEST_F(AreaMenu, YoSoyLabelFollowsItsStars) {
    struct Case {
        int estrellas;
        const char* texto;
        engine::Color color;
    };
    for (const Case& c : {Case{0, "No terminada", engine::Color::bytes(255, 255, 255, 255)},
                          Case{1, "Terminada", engine::Color::bytes(255, 215, 0, 255)}}) {
        // The label depends on the star count in the preferences, not on a score; 0 and 1 are the
        // two sides of its limit.
        setPref(0, 0, c.estrellas);
        h.load("SubmenuResultadosAutoestima");
        const auto& label = *h.obj("terminadaYoSoy").getComponent<engine::Text>();
        EXPECT_EQ(label.text, c.texto);
        EXPECT_EQ(label.color, c.color);
    }
}

// The finished label sits between the card's name and its notice band,
// touching neither.
TEST_F(AreaMenu, YoSoyLabelLiesClearOfTheNameAndTheNotice) {
    h.load("SubmenuResultadosAutoestima");
    // Vertical extent of an object, low edge first. Larger y is higher on the screen, so the
    // expected order from the bottom is notice, label, name.
    auto span = [&](engine::Object& o) {
        engine::Vec2 c[4];
        engine::rectOf(o).screenCorners(c);
        return std::pair{std::min(c[0].y, c[2].y), std::max(c[0].y, c[2].y)};
    };
    engine::Object& card = h.obj("YoSoyBoton");
    const auto [labelLow, labelHigh] = span(h.obj("terminadaYoSoy"));
    const auto [nameLow, nameHigh] = span(*card.childByName("Texto"));
    const auto [noticeLow, noticeHigh] = span(h.obj("YoSoyTexto"));
    EXPECT_GE(labelLow, noticeHigh) << "over the notice band";
    EXPECT_LE(labelHigh, nameLow) << "over the name";
    // Without a minimum height, squeezing the name's rectangle would be enough to satisfy the
    // check above.
    EXPECT_GE(nameHigh - nameLow, 36) << "room for the name's line";
}

// A release at most 0.4 (viewport units) from the press is a tap; with no
// menu on its ScrollContenido the option only logs.
TEST_F(AreaMenu, ReleaseWithinTheLimitIsATap) {
    struct Case {
        float dx;
        bool tap;
    };
    // 0.4 itself still counts as a tap, 0.41 does not, and no movement at all does.
    for (const Case& c : {Case{0.4f, true}, Case{0.41f, false}, Case{0, true}}) {
        h.app().loadSceneNow("MenuDeOpciones");
        h.step();
        // Cleared after the load, so a line found below comes from this round's release.
        h.log().clear();
        auto& b = h.app().createObject("Opcion").addComponent<botonResultadosScript>();
        h.step();
        engine::PointerEvent e;
        e.position = {0, 0};
        b.onPointerDown(e);
        e.position = {c.dx, 0};
        b.onPointerUp(e);
        EXPECT_EQ(logged("no results submenu on its ScrollContenido"), c.tap) << c.dx;
    }
}

}  // namespace
}  // namespace ondrel
