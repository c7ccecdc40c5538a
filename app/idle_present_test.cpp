// Screens at rest in a window: once a screen has settled its frames present
// nothing, the window's loop sleeps instead of stepping them, and what the
// window shows then is what painting every frame shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "core/widgets/index_table_manager.h"
#include "core/widgets/paged_scroll_rect.h"
#include "engine/device/screen.h"
#include "engine/input/window_loop.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"

namespace ondrel {
namespace {

std::vector<uint8_t> shown(engine::Renderer& r) {
    SDL_Surface* s = SDL_GetWindowSurface(r.window());
    const auto* p = static_cast<const uint8_t*>(s->pixels);
    return {p, p + static_cast<size_t>(s->pitch) * s->h};
}

// Frames until the screen can rest (its opening voice over), at most a minute.
void settle(engine::Harness& h) {
    h.advance(4.0);
    for (int s = 0; s < 60 && !h.app().idleFor(); ++s) h.advance(1.0);
}

// A screen in a software window, settled.
struct WindowScreen {
    engine::Harness h;
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::openWindow("Ondrel", 1280, 720,
                                                                              engine::RendererMode::Software);
    explicit WindowScreen(const char* scene) {
        if (!renderer) return;
        engine::installRenderSystem(h.app(), *renderer);
        registerAllScenes(h.app());
        h.clock().time = {2024, 5, 10, 10, 0, 0};
        h.load(scene);
        settle(h);
    }
    // Loop turns until one waits; how many stepped, at most `most`.
    int turnsToRest(engine::WindowLoop& loop, int most) {
        int turns = 0;
        while (turns < most && loop.turn(0.001)) ++turns;
        return turns;
    }
};

TEST(IdleScreens, SleepOnceSettledAndShowWhatForcedPaintingShows) {
    for (const char* scene : {"SubmenuComunicacion", "SubmenuResultados", "MenuSettings", "Autoestima_mandalas",
                              "Autoestima_Detective", "Reconocimiento_YoSiento", "Literalidad_EntendiendoRefranes"}) {
        SCOPED_TRACE(scene);
        WindowScreen w(scene);
        ASSERT_TRUE(w.renderer);
        const uint64_t settled = w.renderer->paintedFrames();
        w.h.advance(2.0);
        EXPECT_EQ(w.renderer->paintedFrames(), settled);
        EXPECT_EQ(w.h.app().whyNotIdle(), "");
        engine::WindowLoop loop(w.h.app());
        EXPECT_LT(w.turnsToRest(loop, 10), 10) << "the loop still steps frames";

        const std::vector<uint8_t> skipped = shown(*w.renderer);
        std::memset(SDL_GetWindowSurface(w.renderer->window())->pixels, 0, skipped.size());
        w.renderer->setPaintEveryFrame(true);
        w.h.step();
        EXPECT_TRUE(shown(*w.renderer) == skipped);
    }
}

// A page asked for on a screen at rest moves on every frame until it has
// arrived, its counter and dots follow, and then the screen sleeps again.
TEST(IdleScreens, APageTurnFromRestPlaysThroughAndRestsAgain) {
    WindowScreen w("Autoestima_Detective");
    ASSERT_TRUE(w.renderer);
    engine::WindowLoop loop(w.h.app());
    ASSERT_LT(w.turnsToRest(loop, 10), 10);
    const auto index = Velmar::IndexTableManager::deEscena(w.h.app());
    ASSERT_TRUE(index && index->scrollRect);
    const std::vector<uint8_t> before = shown(*w.renderer);

    index->scrollRect->ScrollForward();
    // A jump arrives in a turn or two; a glide takes several even when a
    // loaded machine stretches each turn to the loop's longest frame.
    const int turns = w.turnsToRest(loop, 300);
    EXPECT_GE(turns, 3) << "the page jumped instead of moving";
    EXPECT_LT(turns, 300) << "the screen never came to rest";
    EXPECT_EQ(index->fase, 1);
    EXPECT_EQ(w.h.label("TextoFase"), "2/" + std::to_string(index->elementCount));
    EXPECT_FALSE(shown(*w.renderer) == before);
}

// Screens whose frames keep changing by design, with what moves.
const std::map<std::string, std::string, std::less<>> kMovingScreens = {
    {"MenuDeOpciones", "clouds and stars drift across it"},
    {"PantallaDeInicio", "its landscape pans to and fro"},
    {"PantallaLogos", "the logos lead to the start screen, whose landscape pans"},
    {"Comunicacion_IntroUsoDePreguntas", "its narrated introduction plays, then it moves on"},
    {"HabilidadesSociales_IntroContactoVisual", "its narrated introduction plays, then it moves on"},
    {"Reconocimiento_IntroExpresiones", "its narrated introduction and countdown play, then it moves on"},
};

// Developer screens are not for children or adults and are left out.
bool developerScreen(const std::string& scene) {
    return scene.starts_with("Dev") || (scene.starts_with("Act") && scene.ends_with("Test"));
}

std::vector<std::string> screens(bool moving) {
    engine::App app;
    registerAllScenes(app);
    std::vector<std::string> out;
    for (const std::string& s : app.sceneNames())
        if (!developerScreen(s) && kMovingScreens.contains(s) == moving) out.push_back(s);
    return out;
}

// Every other screen comes to rest once it has settled (its opening voice
// over), so a window showing it sleeps: a per-frame hook without a rest
// test, or one that never says it rests, fails here with its class and
// object.
class ScreenAtRest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenAtRest, SleepsOnceSettled) {
    engine::Harness h;
    registerAllScenes(h.app());
    h.clock().time = {2024, 5, 10, 10, 0, 0};
    h.load(GetParam());
    settle(h);
    EXPECT_EQ(h.app().whyNotIdle(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryScene, ScreenAtRest, ::testing::ValuesIn(screens(false)), [](const auto& info) {
    std::string n = info.param;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

// The table names only screens that are there and do keep moving.
TEST(ScreenAtRest, TheMovingScreensDoMove) {
    const std::vector<std::string> moving = screens(true);
    EXPECT_EQ(moving.size(), kMovingScreens.size());
    for (const std::string& scene : moving) {
        engine::Harness h;
        registerAllScenes(h.app());
        h.load(scene);
        h.advance(8.0);
        EXPECT_NE(h.app().whyNotIdle(), "") << scene << " rests: " << kMovingScreens.at(scene);
    }
}

}  // namespace
}  // namespace ondrel
