// Every activity intro can be left midway: its leave dialog goes back to the
// area's submenu, opened on the activity's card, and the activity does not start.
#include <gtest/gtest.h>

#include <string>

#include "app/scenes.h"
#include "core/data/activity_catalogue.h"
#include "core/screens/submenu_controller.h"
#include "engine/testing/harness.h"

namespace ondrel {
namespace {

TEST(IntroExit, EveryIntroLeavesForItsCardMidway) {
    for (const IntroInfo& intro : introScenes()) {
        SCOPED_TRACE(std::string(intro.scene));
        engine::Harness h;
        registerAllScenes(h.app());
        h.load(intro.scene);
        h.advance(5);
        handoff::ultimaActividad = -1;
        h.tap("BotonSalir");
        h.advance(0.5);
        h.tap("BotonSiSalir");
        h.advance(1.5);
        EXPECT_EQ(h.app().activeSceneName(), findArea(intro.apartado)->submenuScene);
        EXPECT_EQ(SubmenuController::ultimaActividad, intro.actividad);
    }
}

}  // namespace
}  // namespace ondrel
