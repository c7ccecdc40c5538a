// The least painting can cost here: a plain SDL program that updates a
// brush-sized rectangle of a streaming texture the size of the window each
// frame and presents it, with the software renderer on the window's plain
// framebuffer as the app paints without a GPU. The brush (a 40 x 40 disc)
// sweeps across the middle of the window at 6 pixels a frame, as
// bench/window.sh strokes the colouring screen. bench/window.sh builds it
// and measures it next to the app's painting.
//
//   paint_floor FRAMES_A_SECOND WIDTHxHEIGHT
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

constexpr int kBrush = 40;

// A dab of the brush at (x, y) (its upper-left corner), painted into the
// texture's rectangle under it.
void dab(SDL_Texture* tex, int x, int y, Uint32 colour) {
    const SDL_Rect r{x, y, kBrush, kBrush};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, &r, &pixels, &pitch) != 0) return;
    for (int j = 0; j < kBrush; ++j) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + j * pitch);
        for (int i = 0; i < kBrush; ++i) {
            const int dx = 2 * i + 1 - kBrush, dy = 2 * j + 1 - kBrush;
            if (dx * dx + dy * dy <= kBrush * kBrush) row[i] = colour;
        }
    }
    SDL_UnlockTexture(tex);
}

}  // namespace

int main(int argc, char** argv) {
    int w = 0, h = 0;
    const int rate = argc > 1 ? std::atoi(argv[1]) : 0;
    if (argc != 3 || rate <= 0 || std::sscanf(argv[2], "%dx%d", &w, &h) != 2 || w <= kBrush || h <= kBrush) {
        std::fprintf(stderr, "usage: paint_floor FRAMES_A_SECOND WIDTHxHEIGHT\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("Ondrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_Texture* tex = renderer
                           ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h)
                           : nullptr;
    if (!tex) return 1;
    {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) == 0) {
            for (int y = 0; y < h; ++y) std::memset(static_cast<Uint8*>(pixels) + y * pitch, 0xFF, w * 4);
            SDL_UnlockTexture(tex);
        }
    }
    using clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / rate));
    const int from = w / 2 - 150, span = 300;
    for (long n = 0;; ++n) {
        const auto start = clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) return 0;
        const int step = static_cast<int>(n * 6 % span);
        dab(tex, from + step, h / 2 + step % 40 - 20 - kBrush / 2, (n / 50) % 2 ? 0xFFE62828u : 0xFF285AE6u);
        SDL_RenderCopy(renderer, tex, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        std::this_thread::sleep_until(start + frame);
    }
}
