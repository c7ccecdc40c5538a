// Screens at rest in a window: once a screen has settled its frames present
// nothing, the window's loop sleeps instead of stepping them, and what the
// window shows then is what painting every frame shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/screens/core_scenes.h"
#include "engine/device/screen.h"
#include "engine/input/window_loop.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"

namespace {

std::vector<uint8_t> shown(engine::Renderer& r) {
    SDL_Surface* s = SDL_GetWindowSurface(r.window());
    const auto* p = static_cast<const uint8_t*>(s->pixels);
    return {p, p + static_cast<size_t>(s->pitch) * s->h};
}

TEST(IdleScreens, SleepOnceSettledAndShowWhatForcedPaintingShows) {
    for (const char* scene : {"SubmenuComunicacion", "SubmenuResultados", "MenuSettings", "Autoestima_mandalas"}) {
        SCOPED_TRACE(scene);
        engine::Harness h;
        auto renderer = engine::Renderer::openWindow("Ondrel", 1280, 720, engine::RendererMode::Software);
        ASSERT_TRUE(renderer);
        engine::installRenderSystem(h.app(), *renderer);
        ondrel::registerCoreScenes(h.app());
        h.clock().time = {2024, 5, 10, 10, 0, 0};
        h.load(scene);
        h.advance(4.0);
        const uint64_t settled = renderer->paintedFrames();
        h.advance(2.0);
        EXPECT_EQ(renderer->paintedFrames(), settled);
        EXPECT_TRUE(h.app().idleFor().has_value()) << "the screen is not at rest";
        engine::WindowLoop loop(h.app());
        int turns = 0;
        while (turns < 10 && loop.turn(0.001)) ++turns;
        EXPECT_LT(turns, 10) << "the loop still steps frames";

        const std::vector<uint8_t> skipped = shown(*renderer);
        std::memset(SDL_GetWindowSurface(renderer->window())->pixels, 0, skipped.size());
        renderer->setPaintEveryFrame(true);
        h.step();
        EXPECT_TRUE(shown(*renderer) == skipped);
    }
}

}  // namespace
