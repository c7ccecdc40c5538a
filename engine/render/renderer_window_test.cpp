// Opening the window (the tests' video driver is dummy: no accelerated
// renderer, a plain framebuffer).
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/device/screen.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// The window is made again only when an accelerated renderer was made on it
// and turned down; with none tried it is made once.
TEST(RendererWindow, IsMadeOnceWhenNoAcceleratedRendererWasMade) {
    const int w = Screen::width(), h = Screen::height();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 8, 8, SDL_WINDOW_HIDDEN);
    ASSERT_NE(probe, nullptr);
    const Uint32 before = SDL_GetWindowID(probe);
    SDL_DestroyWindow(probe);
    for (RendererMode mode : {RendererMode::Software, RendererMode::Auto}) {
        const Uint32 last = mode == RendererMode::Software ? before : before + 1;
        auto r = Renderer::openWindow("Prueba", 64, 48, mode);
        ASSERT_TRUE(r);
        EXPECT_EQ(SDL_GetWindowID(r->window()), last + 1);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Screen::setSize(w, h);
}

}  // namespace
}  // namespace engine
