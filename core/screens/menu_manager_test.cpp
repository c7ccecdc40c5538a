/*
 * Drives the developer screens through a test harness by tapping named objects, advancing time and
 * reading labels, animation states and the active scene. The fixture installs a fake device and
 * registers both the developer and the startup scenes. Tests of the activity menu begin with
 * open(), while the eraser test loads its own scene.
 */
#include "core/screens/menu_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/screens/startup_scenes.h"
#include "engine/device/device.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"
#include "engine/ui/scroll_rect.h"

namespace ondrel {
namespace {

using engine::Harness;

struct DeveloperScreens : ::testing::Test {
    DeveloperScreens() {
        engine::Device::install(device);
        // The chosen entry is a global that outlives a test, so it is reset to 0 here; otherwise
        // an earlier pick would change the expected text.
        handoff::entradaPrototipo = 0;
        registerDeveloperScenes(h.app());
        registerStartupScenes(h.app());
    }
    ~DeveloperScreens() override { engine::Device::install(nullptr); }
    void open() {
        h.load("SubmenuActividades");
        h.advance(0.6);
    }
    // Declared before the harness, so it is built first and destroyed after it.
    std::shared_ptr<engine::FakeDevice> device = std::make_shared<engine::FakeDevice>();
    Harness h;
};

TEST_F(DeveloperScreens, TheyAreRegisteredOnlyByTheirOwnFunction) {
    // A separate App is needed because the fixture has already registered the developer scenes in
    // its own.
    engine::App app;
    registerStartupScenes(app);
    for (const char* s : {"SubmenuActividades", "Act0Test", "DevBorrarDatos", "DevBorrarPreferencias",
                          "DevReiniciarPreferencias", "DevBorrarCalificaciones", "DevBorrarDiario"})
        EXPECT_FALSE(app.hasScene(s)) << s;
}

TEST_F(DeveloperScreens, MenuTypesTheDescriptionOfTheChosenEntry) {
    open();
    h.advance(4);
    EXPECT_EQ(h.label("Linea1"), "Nombre de la actividad");
    EXPECT_EQ(h.label("Linea2"), std::string(218, '-'));
    EXPECT_EQ(h.label("Linea3"), "---------------------");
    EXPECT_EQ(h.label("Linea4"), "---");
    EXPECT_EQ(h.label("NombreDispositivo"), "Dispositivo de prueba (1.7777778)");

    h.tap("Entrada2");
    EXPECT_EQ(h.animState("Panel"), "Vanish");
    // Just past the 0.5 s wait in cambiar: the new entry is set, but only about 0.05 s of typing
    // has passed, so Linea1 is still shorter than its 22 characters.
    h.advance(0.55);
    EXPECT_EQ(MenuManager::Control, 2);
    EXPECT_EQ(h.animState("Panel"), "Reaparecer");
    EXPECT_LT(h.label("Linea1").size(), std::string("Nombre de la actividad").size());  // typed again
    h.advance(4);
    // Entry 0 has 218 dashes and the others 219, so the extra dash shows that the text belongs to
    // the new entry.
    EXPECT_EQ(h.label("Linea2"), std::string(219, '-'));
}

TEST_F(DeveloperScreens, OpenIsIgnoredWhileAChangeRunsThenOpensTheTestSceneAndReturns) {
    open();
    h.tap("Entrada3");
    // This tap falls inside the change started by Entrada3, while locked is set, so no scene is
    // loaded.
    h.tap("Abrir");
    h.step();
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuActividades");
    // Covers both 0.5 s waits of cambiar, after which the lock is released.
    h.advance(1.1);
    h.tap("Abrir");
    h.step();
    EXPECT_EQ(h.app().activeSceneName(), "Act3Test");
    h.advance(0.6);
    h.tap("Regresar");
    h.step();
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuActividades");
}

TEST_F(DeveloperScreens, ScrollButtonsMoveTheListWhileHeld) {
    open();
    auto* scroll = h.obj("Lista").getComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->setVerticalNormalizedPosition(1);
    h.press("BotonBajar");
    h.step(9);
    const float held = scroll->verticalNormalizedPosition();
    // Each update lowers the position by 0.01, so nine or ten updates from 1 give 0.91 or 0.90,
    // both within the tolerance.
    EXPECT_NEAR(held, 0.9f, 0.015f);
    h.release("BotonBajar");
    h.step(5);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), held);
}

TEST_F(DeveloperScreens, ToggleTestLogsAndAnimatesItsState) {
    open();
    h.tap("ToggleTest");
    EXPECT_TRUE(h.log().contains("Sel"));
    EXPECT_EQ(h.animState("ToggleTest"), "Seleccionar");
    h.tap("ToggleTest");
    EXPECT_TRUE(h.log().contains("Des"));
    EXPECT_EQ(h.animState("ToggleTest"), "Deseleccionar");
}

TEST_F(DeveloperScreens, EraserScreenErasesThePreferences) {
    // Stored first, so that the missing key later proves it was erased.
    engine::PrefsStore::current().setInt("autoestima_detective_estrellas", 3);
    h.load("DevBorrarDatos");
    h.advance(0.6);
    h.tap("BorrarPreferencias");
    h.step(2);
    EXPECT_EQ(h.app().activeSceneName(), "DevBorrarPreferencias");
    EXPECT_FALSE(engine::PrefsStore::current().hasKey("autoestima_detective_estrellas"));
    h.advance(0.6);
    h.tap("Regresar");
    h.step();
    EXPECT_EQ(h.app().activeSceneName(), "DevBorrarDatos");
}

}  // namespace
}  // namespace ondrel
