// The least a window at rest can cost here: the app's window loop with
// nothing in its frames. It opens a window of the given size with SDL's
// software renderer and an audio device as the app opens it (44.1 kHz,
// stereo, 1024-sample buffers, a callback writing silence), then only reads
// the window's events and sleeps to the next frame at the given rate.
// bench/window.sh builds it and measures it next to the app.
//
//   idle_floor FRAMES_A_SECOND WIDTHxHEIGHT
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

void silence(void*, Uint8* stream, int bytes) { std::memset(stream, 0, static_cast<size_t>(bytes)); }

}  // namespace

int main(int argc, char** argv) {
    int w = 0, h = 0;
    const int rate = argc > 1 ? std::atoi(argv[1]) : 0;
    if (argc != 3 || rate <= 0 || std::sscanf(argv[2], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
        std::fprintf(stderr, "usage: idle_floor FRAMES_A_SECOND WIDTHxHEIGHT\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Ondrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = silence;
    if (SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0)) SDL_PauseAudioDevice(dev, 0);
    using clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration<double>(1.0 / rate);
    for (;;) {
        const auto start = clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) return 0;
        std::this_thread::sleep_until(start + std::chrono::duration_cast<clock::duration>(frame));
    }
}
