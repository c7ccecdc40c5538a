/*
 * Checks the submenus' texts as they are laid out, using the real content and catalogue: card
 * names within their boxes, titles clear of the back button and the screen edge, and the names
 * cardName returns. The layout tests load the scenes, step them and then measure.
 */
#include "core/screens/submenu_scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/data/activity_catalogue.h"
#include "core/screens/submenu_controller.h"
#include "engine/core/app.h"
#include "engine/device/screen.h"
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
        // AjustarTexto fits labels in its late update, so frames must pass before sizes are
        // measured.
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
    // The areas hold 11 + 5 + 3 + 5 + 4 cards. The total fails if the filter above skips
    // activities, which the loop alone would not notice.
    EXPECT_EQ(checked, 28);
}

// Each area's title, on one line, keeps clear of "Regresar" and of the
// screen's edge, lying wide and held upright.
TEST(SubmenuTitle, EveryTitleKeepsClearOfTheBackButton) {
    for (auto [w, hgt] : {std::pair{1280, 720}, {1080, 2340}}) {
        engine::Harness h;
        // Set before the load so that the scene is laid out for this shape.
        engine::Screen::setSize(w, hgt);
        registerSubmenuScenes(h.app());
        for (const AreaInfo& area : areas()) {
            SCOPED_TRACE(std::string(area.submenuScene) + " at " + std::to_string(w) + "x" + std::to_string(hgt));
            h.load(area.submenuScene);
            h.step(2);
            const auto& titulo = *h.obj("Titulo").getComponent<engine::Text>();
            auto& r = engine::rectOf(titulo.object());
            const float escala = r.localToScreen().a;  // screen pixels a reference pixel
            EXPECT_LE(titulo.preferredHeight(), r.rect().h) << titulo.text << " at " << titulo.fontSize;
            // The width the letters take, not the box: a short title leaves part of its box empty,
            // and a wrapped one cannot exceed it.
            const float tinta = std::min(titulo.preferredWidth(), r.rect().w);
            const float izquierda = r.screenCenter().x - tinta / 2 * escala;
            engine::Vec2 boton[4];
            engine::rectOf(h.obj("BotonRegresar")).screenCorners(boton);
            // The required 24 reference units become screen pixels through the scale. The layout
            // leaves 30, so a small shift still passes.
            EXPECT_GE(izquierda - boton[2].x, 24 * escala) << titulo.text;
            EXPECT_LE(r.screenCenter().x + tinta / 2 * escala, static_cast<float>(w) - 24 * escala) << titulo.text;
        }
    }
    // The screen size is shared by the tests in this program, so it goes back to the wide shape.
    engine::Screen::setSize(1280, 720);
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
