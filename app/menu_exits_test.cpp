// Each way out of a menu leads where the child expects: a card left in one
// area never decides the card another area opens on.
#include <gtest/gtest.h>

#include <string>

#include "app/scenes.h"
#include "core/data/activity_catalogue.h"
#include "core/screens/submenu_controller.h"
#include "engine/testing/harness.h"
#include "engine/ui/snap_strip.h"

namespace ondrel {
namespace {

int cardShown(engine::Harness& h) { return h.obj("Tarjetas").getComponent<engine::SnapStrip>()->currentPanel(); }

bool loggedOutOfCards(const engine::Harness& h) {
    for (const std::string& l : h.logs())
        if (l.find("fuera de las tarjetas") != std::string::npos) return true;
    return false;
}

TEST(MenuExits, ALateCardOfOneAreaOpensEveryOtherAreaOnItsFirstCard) {
    engine::Harness h;
    registerAllScenes(h.app());
    const ActivityInfo* late = findActivity(0, 7);
    ASSERT_NE(late, nullptr);
    h.load(late->replayScene);
    h.advance(2);
    h.tap("BotonSalir");
    h.advance(0.5);
    h.tap("BotonSiSalir");
    h.advance(1.5);
    ASSERT_EQ(h.app().activeSceneName(), "SubmenuAutoestima");
    h.step(2);
    EXPECT_EQ(cardShown(h), 7);

    h.tap("BotonRegresar");
    h.advance(1.5);
    ASSERT_EQ(h.app().activeSceneName(), "MenuDeOpciones");
    for (const AreaInfo& area : areas()) {
        SCOPED_TRACE(std::string(area.submenuScene));
        h.load(area.submenuScene);
        h.step(2);
        EXPECT_EQ(cardShown(h), 0);
    }
    EXPECT_FALSE(loggedOutOfCards(h));
}

// The diary's pie, records and line chart open from the child's diary menu
// and from the diary results; "Regresar" goes back to the menu they came from.
TEST(MenuExits, TheDiarysChartsGoBackToTheMenuThatOpenedThem) {
    const struct {
        const char* menu;
        const char* card;
        const char* screen;
    } cases[] = {
        {"SubmenuDiarioDeEmociones", "TarjetaPastel", "DiarioDeEmociones_Pastel"},
        {"SubmenuDiarioDeEmociones", "TarjetaRegistros", "DiarioDeEmociones_Registros"},
        {"SubmenuResultadosDiarioDeEmociones", "BotonPastel", "DiarioDeEmociones_Pastel"},
        {"SubmenuResultadosDiarioDeEmociones", "BotonRegistros", "DiarioDeEmociones_Registros"},
        {"SubmenuResultadosDiarioDeEmociones", "BotonLineas", "DiarioDeEmociones_Lineas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " > " + c.card);
        engine::Harness h;
        registerAllScenes(h.app());
        h.load(c.menu);
        h.advance(1);
        h.tap(c.card);
        h.advance(1.5);
        ASSERT_EQ(h.app().activeSceneName(), c.screen);
        h.advance(1);
        h.tap("BotonRegresar");
        h.advance(1.5);
        EXPECT_EQ(h.app().activeSceneName(), c.menu);
    }
}

}  // namespace
}  // namespace ondrel
