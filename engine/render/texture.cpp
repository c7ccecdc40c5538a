#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/kept_cache.h"
#include "engine/core/log.h"
#include "engine/storage/paths.h"

namespace engine {
namespace {

std::atomic<uint64_t> g_nextId{1};

size_t bytesOf(const Texture& t) { return static_cast<size_t>(t.width()) * t.height() * 4; }

KeptCache<Texture>& cache() {
    static KeptCache<Texture> c(Texture::kUnusedCacheBytes, bytesOf);
    return c;
}

uint64_t g_cacheGeneration = 1;  // changes with every clearCache

}  // namespace

Texture::Texture(int width, int height)
    : width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0),
      id_(g_nextId++) {}

Texture::Texture(int width, int height, std::vector<uint8_t> pixels) : Texture(1, 1) {
    if (width < 1 || height < 1 || pixels.size() != static_cast<size_t>(width) * height * 4) return;
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
}

std::vector<uint8_t>& Texture::stored() const {
    const size_t bytes = static_cast<size_t>(width_) * height_ * 4;
    if (borrowed_ && borrowed_->size() == bytes) return *borrowed_;
    if (pixels_.size() != bytes && !remake_) pixels_.assign(bytes, 0);
    return pixels_;
}

const std::vector<uint8_t>& Texture::pixelsToCopy() const {
    ++copies_;
    if (borrowed_ || !remake_) return stored();
    if (!pixels_.empty()) return pixels_;
    const size_t bytes = static_cast<size_t>(width_) * height_ * 4;
    if (!remake_ || !remake_(pixels_) || pixels_.size() != bytes) pixels_.assign(bytes, 0);
    return pixels_;
}

// Someone reads or writes the pixels themselves: they stay from now on.
void Texture::keepPixels() const {
    if (!remake_) return;  // held already: only pixels that can be made again are let go
    if (pixels_.empty()) pixelsToCopy();
    remake_ = nullptr;
}

const std::vector<uint8_t>& Texture::pixels() const {
    keepPixels();
    return stored();
}

std::vector<uint8_t>& Texture::pixels() {
    keepPixels();
    return stored();
}

void Texture::stopBorrowing() {
    if (!borrowed_) return;
    if (borrowed_->size() == static_cast<size_t>(width_) * height_ * 4) pixels_ = std::move(*borrowed_);
    borrowed_->clear();
    borrowed_ = nullptr;
}

std::shared_ptr<Texture> Texture::borrowing(int width, int height, std::vector<uint8_t>* source) {
    auto t = unread(width, height, nullptr);
    t->borrowed_ = source;
    return t;
}

std::shared_ptr<Texture> Texture::unread(int width, int height, Remake remake) {
    auto t = std::make_shared<Texture>(1, 1);
    t->width_ = std::max(width, 1);
    t->height_ = std::max(height, 1);
    t->pixels_.clear();
    t->remake_ = std::move(remake);
    return t;
}

bool Texture::letGoPixels() const {
    if (!remake_ || pixels_.empty()) return false;
    std::vector<uint8_t>().swap(pixels_);
    return true;
}

Color Texture::getPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels()[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color::bytes(p[0], p[1], p[2], p[3]);
}

void Texture::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels()[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = Color::toByte(c.r);
    p[1] = Color::toByte(c.g);
    p[2] = Color::toByte(c.b);
    p[3] = Color::toByte(c.a);
}

Color Texture::sample(float u, float v) const {
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    Color bottom = lerp(getPixel(x0, y0), getPixel(x0 + 1, y0), tx);
    Color top = lerp(getPixel(x0, y0 + 1), getPixel(x0 + 1, y0 + 1), tx);
    return lerp(bottom, top, ty);
}

void Texture::apply() {
    ++version_;
    regions_.clear();
}

void Texture::applyRegion(int x, int y, int w, int h) {
    constexpr size_t kKept = 16;  // a renderer further behind sends it all
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    ++version_;
    regions_.push_back({version_, {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}});
    if (regions_.size() > kKept) regions_.pop_front();
}

std::optional<Texture::Region> Texture::changedSince(uint64_t version) const {
    if (version >= version_) return Region{};
    if (regions_.empty() || regions_.front().first > version + 1) return std::nullopt;
    int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
    for (const auto& [v, r] : regions_) {
        if (v <= version || r.w <= 0 || r.h <= 0) continue;
        x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
    }
    if (x1 <= x0 || y1 <= y0) return Region{};
    return Region{x0, y0, x1 - x0, y1 - y0};
}

bool Texture::loadRaw(std::span<const uint8_t> rgba) {
    if (rgba.size() != static_cast<size_t>(width_) * height_ * 4) return false;
    std::memcpy(pixels().data(), rgba.data(), rgba.size());
    return true;
}

namespace {

// The bytes SDL's own conversion to RGBA gives each of a palette picture's
// 256 indices (its colour key and palette alpha as SDL treats them): those
// of a 256 x 1 strip of the indices with the picture's palette and key.
bool paletteColours(SDL_Surface* picture, uint8_t (&out)[256][4]) {
    SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 8, SDL_PIXELFORMAT_INDEX8);
    if (!strip) return false;
    bool ok = SDL_SetSurfacePalette(strip, picture->format->palette) == 0;
    if (uint32_t key = 0; ok && SDL_GetColorKey(picture, &key) == 0) ok = SDL_SetColorKey(strip, SDL_TRUE, key) == 0;
    for (int i = 0; i < 256; ++i) static_cast<uint8_t*>(strip->pixels)[i] = static_cast<uint8_t>(i);
    SDL_Surface* rgba = ok ? SDL_ConvertSurfaceFormat(strip, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(strip);
    if (!rgba) return false;
    std::memcpy(out, rgba->pixels, sizeof out);
    SDL_FreeSurface(rgba);
    return true;
}

// A picture's rows appended bottom row first (image rows are top-down), each
// written by ROW(y, out) into a row-sized scratch: the pixels are written
// once, with no zeroed buffer under them (4 MiB for a mandala outline).
template <class Row>
std::vector<uint8_t> bottomUp(int w, int h, Row row) {
    const size_t bytes = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> pixels, scratch(bytes);
    pixels.reserve(bytes * static_cast<size_t>(h));
    for (int y = h - 1; y >= 0; --y) {
        row(y, scratch.data());
        pixels.insert(pixels.end(), scratch.begin(), scratch.end());
    }
    return pixels;
}

// One row through the palette, eight pixels of one colour in one go: most
// of an outline is a clear run.
void paletteRow(const uint8_t* src, int width, const uint32_t (&lookup)[256], uint8_t* out) {
    auto one = [&](int x) { std::memcpy(out + static_cast<size_t>(x) * 4, &lookup[src[x]], 4); };
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        uint64_t eight;
        std::memcpy(&eight, src + x, 8);
        if (eight == src[x] * 0x0101010101010101ull) {
            const uint32_t c = lookup[src[x]];
            const uint32_t run[8] = {c, c, c, c, c, c, c, c};
            std::memcpy(out + static_cast<size_t>(x) * 4, run, sizeof run);
            continue;
        }
        for (int k = x; k < x + 8; ++k) one(k);
    }
    for (; x < width; ++x) one(x);
}

// A palette picture read straight into a texture through its colours,
// without a whole RGBA copy in between (the mandala outlines: 4 MiB each).
std::shared_ptr<Texture> fromPalette(SDL_Surface* picture) {
    uint8_t colours[256][4];
    if (!paletteColours(picture, colours)) return nullptr;
    uint32_t lookup[256];  // a pixel's four bytes in one load and store
    std::memcpy(lookup, colours, sizeof lookup);
    SDL_LockSurface(picture);
    auto pixels = bottomUp(picture->w, picture->h, [&](int y, uint8_t* out) {
        paletteRow(static_cast<const uint8_t*>(picture->pixels) + static_cast<size_t>(y) * picture->pitch, picture->w,
                   lookup, out);
    });
    SDL_UnlockSurface(picture);
    return std::make_shared<Texture>(picture->w, picture->h, std::move(pixels));
}

// A PNG decodes as RGBA already: no converted copy of a large picture.
std::shared_ptr<Texture> fromConverted(SDL_Surface* picture) {
    const bool already = picture->format->format == SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* rgba = already ? picture : SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    SDL_LockSurface(rgba);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    auto pixels = bottomUp(rgba->w, rgba->h, [&](int y, uint8_t* out) {
        std::memcpy(out, static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, row);
    });
    SDL_UnlockSurface(rgba);
    auto tex = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
    if (!already) SDL_FreeSurface(rgba);
    return tex;
}

}  // namespace

std::shared_ptr<Texture> Texture::loadFile(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return nullptr;
    const bool palette = loaded->format->format == SDL_PIXELFORMAT_INDEX8 && loaded->format->palette;
    std::shared_ptr<Texture> tex = palette ? fromPalette(loaded) : nullptr;
    if (!tex) tex = fromConverted(loaded);
    SDL_FreeSurface(loaded);
    return tex;
}

namespace {

struct Size {
    int w, h;
};

std::map<std::string, std::optional<Size>>& sizes() {
    static std::map<std::string, std::optional<Size>> s;
    return s;
}

// A PNG's size from its header, so that a picture replaced by its "@2x"
// version is never decoded; nothing when the file is no readable PNG.
std::optional<Size> pngSize(const std::filesystem::path& file) {
    unsigned char h[24];
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return std::nullopt;
    const bool read = std::fread(h, 1, sizeof h, f) == sizeof h;
    std::fclose(f);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!read || std::memcmp(h, kSignature, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return std::nullopt;
    auto word = [&h](int at) {
        return (uint32_t{h[at]} << 24) | (uint32_t{h[at + 1]} << 16) | (uint32_t{h[at + 2]} << 8) | h[at + 3];
    };
    const uint32_t w = word(16), ht = word(20);
    constexpr uint32_t kLargest = 1u << 16;
    if (w == 0 || ht == 0 || w > kLargest || ht > kLargest) return std::nullopt;
    return Size{static_cast<int>(w), static_cast<int>(ht)};
}

// A cached picture's pixels, read from its file.
Texture::Remake readFrom(const std::string& file, int w, int h) {
    return [file, w, h](std::vector<uint8_t>& out) {
        auto read = Texture::loadFile(file);
        if (!read || read->width() != w || read->height() != h) {
            Log::write("Picture unreadable: " + file + " (drawn clear)");
            return false;
        }
        out = std::move(read->pixels());
        return true;
    };
}

// A PNG is read when its pixels are first needed (drawn, or read), so a
// screen's pictures never all lie decoded at once: only its size now.
std::shared_ptr<Texture> readLater(const std::filesystem::path& file) {
    const std::optional<Size> size = pngSize(file);
    if (!size) return nullptr;
    return Texture::unread(size->w, size->h, readFrom(file.string(), size->w, size->h));
}

std::shared_ptr<Texture> loadCached(const std::string& assetPath, bool logMissing) {
    if (auto found = cache().find(assetPath)) return *found;
    std::filesystem::path file = Paths::current().assets / assetPath;
    std::error_code ec;
    std::shared_ptr<Texture> tex;
    if (std::filesystem::is_regular_file(file, ec) && !(tex = readLater(file))) {
        tex = Texture::loadFile(file.string());
        if (tex) tex->setRemake(readFrom(file.string(), tex->width(), tex->height()));
    }
    if (!tex && logMissing) Log::write("Picture missing: " + assetPath);
    cache().put(assetPath, tex);
    return tex;
}

}  // namespace

std::shared_ptr<Texture> Texture::load(const std::string& assetPath) { return loadCached(assetPath, true); }

size_t Texture::unusedCacheBytes() { return cache().unusedBytes(); }

namespace {

// The picture's size, from the cache when it is loaded.
std::optional<Size> pictureSize(const std::string& assetPath) {
    if (auto found = cache().find(assetPath); found && *found) return Size{(*found)->width(), (*found)->height()};
    auto& known = sizes();
    if (auto it = known.find(assetPath); it != known.end()) return it->second;
    return known[assetPath] = pngSize(Paths::current().assets / assetPath);
}

}  // namespace

std::shared_ptr<Texture> Texture::loadSprite(const std::string& sprite, Vec2 pixels, bool keepAspect) {
    const std::string plain = "images/" + sprite + ".png";
    const std::optional<Size> size = pictureSize(plain);
    if (!size) return load(plain);  // missing or unreadable: logged once
    const float sx = pixels.x / size->w, sy = pixels.y / size->h;
    constexpr float kEnlarged = 1.1f;  // a tenth larger still looks sharp
    if ((keepAspect ? std::min(sx, sy) : std::max(sx, sy)) <= kEnlarged) return load(plain);
    std::shared_ptr<Texture> large = loadCached("images/" + sprite + "@2x.png", false);
    return large ? large : load(plain);
}

void Texture::clearCache() {
    cache().clear();
    sizes().clear();
    ++g_cacheGeneration;
}

uint64_t Texture::cacheGeneration() { return g_cacheGeneration; }

}  // namespace engine
