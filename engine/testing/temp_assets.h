#pragma once
// A fresh assets folder for one test, with an empty picture cache, until the
// object goes; `picture` writes a clear PNG of a size into it, which is all
// most tests need of a picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/texture.h"
#include "engine/storage/paths.h"
#include "engine/testing/temp_folder.h"

namespace engine {

class TempAssets {
public:
    explicit TempAssets(const std::string& prefix) : dir_(prefix), saved_(Paths::current()) {
        Paths p = saved_;
        p.assets = dir_.path();
        Paths::set(p);
        Texture::clearCache();
    }
    ~TempAssets() {
        Texture::clearCache();
        Paths::set(saved_);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // "images/a/cara.png", w x h.
    void picture(const std::filesystem::path& relative, int w, int h) const {
        const std::filesystem::path file = dir_.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0);
        SDL_FreeSurface(s);
    }

private:
    TempFolder dir_;
    Paths saved_;
};

}  // namespace engine
