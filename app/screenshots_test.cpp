// Pictures of the main screens for a person to look at. Runs only when
// ONDREL_SCREENSHOTS names a folder: scripts/test leaves it unset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/screens/core_scenes.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"

namespace {

TEST(Screenshots, MainScreens) {
    const char* dir = std::getenv("ONDREL_SCREENSHOTS");
    if (!dir) GTEST_SKIP() << "set ONDREL_SCREENSHOTS to a folder to take them";
    std::filesystem::create_directories(dir);
    engine::Harness h;
    auto renderer = engine::Renderer::openOffscreen(1280, 720);
    ASSERT_TRUE(renderer);
    engine::installRenderSystem(h.app(), *renderer);
    ondrel::registerCoreScenes(h.app());
    // The menu's sky follows the clock, so a fixed morning hour keeps the pictures alike whenever
    // they are taken.
    h.clock().time = {2024, 5, 10, 10, 0, 0};
    // Runs one more frame before saving DIR/NAME.png. A failed save is reported, but the later
    // pictures are still taken.
    auto shot = [&](const char* name) {
        h.step();
        EXPECT_TRUE(renderer->saveScreenshot(std::string(dir) + "/" + name + ".png"));
    };

    h.load(std::string(ondrel::kFirstScene));
    h.advance(2.0);
    shot("logos");
    // With the 2 seconds above this passes 7 seconds, by when the logos have given way to the
    // start screen.
    h.advance(5.0);
    shot("inicio");
    h.tap("Comenzar");
    h.advance(2.5);
    shot("menu");
    // Finds the button under its own menu entry and taps the centre of its rectangle on screen.
    h.tapAt(engine::rectOf(*h.obj("Comunicacion").childByName("BotonIcono")).screenCenter());
    h.advance(1.5);
    shot("menu-icono");
    h.tap("BotonContinuar");
    h.advance(2.0);
    shot("submenu");
    h.load("MenuSettings");
    h.advance(1.0);
    shot("ajustes");
    h.load("Resultados");
    h.advance(9.0);
    shot("resultados");
}

}  // namespace
