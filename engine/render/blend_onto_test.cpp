/*
 * Holds blendOnto to SDL's own blit by running both over identical random surfaces and comparing
 * all the memory, then checks which surface formats are taken. The random bytes come from one
 * generator with a fixed seed, so a failure comes back the same on the next run.
 */
#include "engine/render/blend_onto.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace engine {
namespace {

// Our blend and SDL's blit of the same picture onto the same surface, byte
// for byte: every alpha (clear, opaque and between, one or four pixels at
// a time), both surface formats, rows of odd widths, a picture cut by the
// clip and by the surface's edge.
TEST(BlendOnto, GivesTheBytesOfSdlsBlit) {
    std::mt19937 rng(5);
    // In turn: a width of 37, which is nine groups of four and one pixel over; a picture hanging
    // off the left and top; one past the right and bottom (40 + 33 > 64, 30 + 25 > 48); one cut by
    // the clip to 23 x 17, starting from its column 6 and row 4; and a single pixel, which never
    // reaches the four-wide path.
    const struct {
        SDL_Rect to, clip;
    } places[] = {{{3, 2, 37, 11}, {0, 0, 64, 48}},
                  {{-5, -3, 29, 20}, {0, 0, 64, 48}},
                  {{40, 30, 33, 25}, {0, 0, 64, 48}},
                  {{1, 1, 50, 40}, {7, 5, 23, 17}},
                  {{10, 10, 1, 1}, {0, 0, 64, 48}}};
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888})
        for (const auto& p : places)
            for (int round = 0; round < 20; ++round) {
                SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " at " + std::to_string(p.to.x) + "," +
                             std::to_string(p.to.y));
                SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, format);
                SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, format);
                SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, p.to.w, p.to.h, 32, SDL_PIXELFORMAT_RGBA32);
                ASSERT_TRUE(ours && theirs && picture);
                ASSERT_TRUE(blendsOnto(ours));
                for (int y = 0; y < ours->h; ++y)
                    for (int x = 0; x < ours->w * 4; ++x)
                        static_cast<uint8_t*>(ours->pixels)[y * ours->pitch + x] = static_cast<uint8_t>(rng());
                // Both surfaces have the same size and format, hence the same pitch, so one copy
                // gives them equal starting bytes, X included.
                std::memcpy(theirs->pixels, ours->pixels, static_cast<size_t>(ours->pitch) * ours->h);
                for (int y = 0; y < picture->h; ++y)
                    for (int x = 0; x < picture->w; ++x) {
                        uint8_t* px = static_cast<uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
                        for (int c = 0; c < 4; ++c) px[c] = static_cast<uint8_t>(rng());
                        const int kind = static_cast<int>(rng() % 4);  // runs of clear and opaque pixels too
                        // Single clear pixels rarely fill a group of four. In every third round
                        // the first four columns of each eight are cleared, so blendRow's skip of
                        // clear groups is reached; the next line does the same for opaque ones.
                        if (kind == 0 || (round % 3 == 1 && x % 8 < 4)) px[3] = 0;
                        if (kind == 1 || (round % 3 == 2 && x % 8 >= 4)) px[3] = 255;
                    }
                ASSERT_TRUE(
                    blendOnto(ours, p.clip, static_cast<const uint8_t*>(picture->pixels), picture->pitch, p.to));
                SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
                SDL_SetClipRect(theirs, &p.clip);
                // SDL writes the clipped rectangle back into the one it is given, so it gets a
                // copy and the place stays whole for later rounds.
                SDL_Rect at = p.to;
                SDL_BlitSurface(picture, nullptr, theirs, &at);
                // The whole surface is compared, so a byte written outside the clip fails as
                // surely as a wrong blend.
                EXPECT_EQ(std::memcmp(ours->pixels, theirs->pixels, static_cast<size_t>(ours->pitch) * ours->h), 0);
                SDL_FreeSurface(picture);
                SDL_FreeSurface(theirs);
                SDL_FreeSurface(ours);
            }
}

// The refused formats differ in kind: ABGR8888 has four bytes a pixel but red and blue the other
// way round, RGB565 only two bytes. blendOnto must refuse exactly what blendsOnto refuses.
TEST(BlendOnto, TakesOnlySurfacesOfBytesBgrx) {
    for (const auto& [format, takes] : std::vector<std::pair<Uint32, bool>>{{SDL_PIXELFORMAT_RGB888, true},
                                                                            {SDL_PIXELFORMAT_ARGB8888, true},
                                                                            {SDL_PIXELFORMAT_ABGR8888, false},
                                                                            {SDL_PIXELFORMAT_RGB565, false}}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, format);
        ASSERT_TRUE(s);
        EXPECT_EQ(blendsOnto(s), takes) << SDL_GetPixelFormatName(format);
        const uint8_t pixel[4] = {1, 2, 3, 200};
        EXPECT_EQ(blendOnto(s, {0, 0, 4, 4}, pixel, 4, {0, 0, 1, 1}), takes);
        SDL_FreeSurface(s);
    }
}

}  // namespace
}  // namespace engine
