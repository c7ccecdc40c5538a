// A child's first walk through the app, on the real scenes: logo screen,
// start screen, main menu, every area submenu and back.
#include <gtest/gtest.h>

#include "core/screens/core_scenes.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/snap_strip.h"

namespace {

using engine::Object;

// Each row pairs the object tapped in the main menu with the scene that must then open.
constexpr struct {
    const char* icon;
    const char* submenu;
} kAreas[] = {
    {"Autoestima", "SubmenuAutoestima"},
    {"ReconocimientoDeEmociones", "SubmenuReconocimiento"},
    {"LiteralidadySarcasmo", "SubmenuLiteralidad"},
    {"Comunicacion", "SubmenuComunicacion"},
    {"HabilidadesSociales", "SubmenuHabilidades"},
};

struct Walk : ::testing::Test {
    engine::Harness h;
    void SetUp() override { ondrel::registerCoreScenes(h.app()); }
    std::string scene() { return h.app().activeSceneName(); }
    // Searches all objects afresh on each call, so no pointer is kept across a scene change; the
    // first strip met wins, and null means there is none.
    engine::SnapStrip* strip() {
        engine::SnapStrip* found = nullptr;
        h.app().forEachObject([&](Object& o) {
            if (!found) found = o.getComponent<engine::SnapStrip>();
        });
        return found;
    }
};

TEST_F(Walk, FromTheLogoThroughTheMenuToEverySubmenuAndBack) {
    h.clock().time = {2024, 5, 10, 10, 0, 0};
    h.load(std::string(ondrel::kFirstScene));
    // Brackets the logo's duration: still there at 5.9 s, gone by 6.1 s.
    h.advance(5.9);
    EXPECT_EQ(scene(), ondrel::kFirstScene);
    h.advance(0.2);
    ASSERT_EQ(scene(), "PantallaDeInicio");

    h.advance(0.6);
    h.tap("Comenzar");
    // The change must fall between 1.5 and 1.65 s after the tap.
    h.advance(1.5);
    EXPECT_EQ(scene(), "PantallaDeInicio");
    h.advance(0.15);
    ASSERT_EQ(scene(), "MenuDeOpciones");

    // Each pass starts and must end on the main menu, so a failed return stops the walk.
    for (const auto& area : kAreas) {
        SCOPED_TRACE(area.icon);
        h.advance(0.7);
        // Tapped by position, since the child's name is the same under every area.
        h.tapAt(engine::rectOf(*h.obj(area.icon).childByName("BotonIcono")).screenCenter());
        h.advance(1.0);
        h.tap("BotonContinuar");
        h.advance(1.0);
        ASSERT_EQ(scene(), area.submenu);
        ASSERT_NE(strip(), nullptr);
        EXPECT_EQ(strip()->currentPanel(), 0);
        h.advance(0.6);
        h.tap("BotonRegresar");
        h.advance(1.2);
        ASSERT_EQ(scene(), "MenuDeOpciones");
    }
}

TEST_F(Walk, ADateBeforeAugust2019OpensTheDateDialogAndStays) {
    h.clock().time = {2019, 7, 31, 18, 0, 0};
    h.load("PantallaDeInicio");
    h.advance(0.6);
    h.tap("Comenzar");
    // Longer than the 1.65 s in which the walk above reaches the menu, so a late change would
    // show.
    h.advance(2.0);
    EXPECT_EQ(scene(), "PantallaDeInicio");
    // An ignored tap would also leave the scene unchanged; the dialog's state rules that out.
    EXPECT_EQ(h.animState("ModalErrorFecha"), "Aparecer");
}

}  // namespace
