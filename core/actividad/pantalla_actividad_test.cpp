/*
 * Runs the shared activity frame and the results hand-off in small scenes, with a fresh harness
 * for each case. The first test compares each area's frame with the catalogue; the second calls
 * the hand-off directly and reads the values back through the controllers. Those values outlive a
 * harness, so the second test resets the card before each case and again at the end.
 */
#include "core/actividad/pantalla_actividad.h"

#include <gtest/gtest.h>

#include <string>

#include "core/actividad/areas.h"
#include "core/data/activity_catalogue.h"
#include "core/screens/resultados_controller.h"
#include "core/screens/submenu_controller.h"
#include "core/widgets/modal_salir_script.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

// Each area's frame has the area's colour (as the menus and reports show
// it) and leaves to the submenu the catalogue names for that number.
TEST(PantallaActividad, FrameFollowsItsArea) {
    for (size_t i = 0; i < Area::kTodas.size(); ++i) {
        const Area& a = Area::kTodas[i];
        // The position in kTodas has to equal the area number, because the hand-off test below
        // indexes the array by it.
        EXPECT_EQ(a.apartado, static_cast<int>(i));
        const AreaInfo* info = findArea(a.apartado);
        ASSERT_NE(info, nullptr) << a.submenu;
        EXPECT_EQ(info->submenuScene, a.submenu);
        engine::Harness h;
        // The reference stays valid when the builder runs later, since it points into the static
        // kTodas.
        h.app().registerScene("Actividad", [&a](engine::App& app) {
            actividad::Pantalla p = actividad::pantallaActividad(app, a, 3, "Titulo");
            p.textoFase.text = actividad::contador(0, 12);
        });
        h.load("Actividad");
        EXPECT_EQ(h.obj("Franja").getComponent<engine::Image>()->color, kit::areaColor(a.apartado)) << a.submenu;
        EXPECT_EQ(h.label(a.contador), "1/12");
        const auto* s = h.obj("ModalSalir").getComponent<ModalSalirScript>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->escenarioObjetivo, a.submenu);
        EXPECT_EQ(s->UltimaActividad, 3);
        EXPECT_NE(h.app().find("BotonSalir"), nullptr);
    }
}

// The hand-off moves the submenu's card only for the activities the
// catalogue says write it.
TEST(PantallaActividad, HandOffWritesTheCardWhereTheCatalogueSays) {
    struct Caso {
        int apartado, actividad, puntos, carta;
    };
    // Activity 3 of area 1 moves the card to 3, while activity 2 of area 2 leaves it at 0. The
    // last case expects 0 either way, so it tests the points, area and activity instead.
    for (const Caso& c : {Caso{1, 3, 640, 3}, Caso{2, 2, 500, 0}, Caso{0, 0, 1000, 0}}) {
        engine::Harness h;
        h.app().registerScene(actividad::kResultados, [](engine::App&) {});
        h.app().registerScene("Actividad", [](engine::App&) {});
        h.load("Actividad");
        handoff::ultimaActividad = 0;
        actividad::entregarResultados(h.app(), Area::kTodas[static_cast<size_t>(c.apartado)], c.actividad, c.puntos);
        h.advance(1);
        EXPECT_EQ(h.app().activeSceneName(), actividad::kResultados);
        EXPECT_EQ(SubmenuController::ultimaActividad, c.carta) << c.apartado << "/" << c.actividad;
        EXPECT_EQ(ResultadosController::apartado, c.apartado);
        EXPECT_EQ(ResultadosController::actividad, c.actividad);
        EXPECT_EQ(ResultadosController::puntos, c.puntos);
    }
    handoff::ultimaActividad = 0;
}

}  // namespace
}  // namespace ondrel
