#include "core/screens/submenu_scenes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data/activity_catalogue.h"
#include "core/screens/submenu_controller.h"
#include "engine/core/app.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

// At 1280x720 every card's name, however long, stays within its box and
// so clear of the level below it.
TEST(SubmenuCards, EveryCardNameFitsItsBox) {
    engine::Harness h;
    registerSubmenuScenes(h.app());
    int checked = 0;
    for (const AreaInfo& area : areas()) {
        h.load(area.submenuScene);
        h.step(2);
        for (const ActivityInfo& a : activities()) {
            if (a.apartado != area.apartado) continue;
            const auto* name =
                h.obj("Nombre" + std::string(activityWord(a.apartado, a.actividad))).getComponent<engine::Text>();
            ASSERT_NE(name, nullptr);
            EXPECT_FALSE(name->text.empty()) << a.name;
            EXPECT_LE(name->preferredHeight(), name->rect().rect().h) << name->text << " at " << name->fontSize;
            EXPECT_GE(name->fontSize, 28) << name->text;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 28);
}

TEST(SubmenuCards, TheCardNameIsTheDisplayedOneWithItsAccents) {
    const struct {
        int apartado, actividad;
        const char* shown;
    } cases[] = {
        {0, 3, "Me resulta difícil"},
        {0, 9, "¿Y cómo está tu autoestima?"},
        {3, 1, "Consejos para responder información personal"},
    };
    for (const auto& c : cases) {
        const ActivityInfo* a = findActivity(c.apartado, c.actividad);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(cardName(*a), c.shown);
    }
}

}  // namespace
}  // namespace ondrel
