#pragma once
// RGBA8 textures made at run time or loaded from the assets folder.
//
// Rows are stored bottom-up: pixel (0, 0) is the lower-left corner, matching
// the y-up screen and texture coordinates (uv (0, 0) is lower-left). The
// renderer uploads a texture when its version changes, so any number of
// apply() calls in one frame cost one upload.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture {
public:
    // Transparent black pixels; sizes below 1 become 1.
    Texture(int width, int height);
    // These pixels (RGBA, bottom row first); the wrong number of bytes gives
    // one transparent black pixel.
    Texture(int width, int height, std::vector<uint8_t> pixels);

    int width() const { return width_; }
    int height() const { return height_; }

    // Coordinates outside the texture read the nearest edge pixel.
    Color getPixel(int x, int y) const;
    // Outside the texture: ignored. Channels are clamped to 0..1.
    void setPixel(int x, int y, Color c);
    // Bilinear sample at texture coordinates (0..1, pixel centres at
    // (i + 0.5) / size), clamped at the edges.
    Color sample(float u, float v) const;

    // Raw RGBA8 bytes, bottom row first; false (nothing changed) when the
    // byte count is not width * height * 4.
    bool loadRaw(std::span<const uint8_t> rgba);
    // The pixels, kept from now on (see letGoPixels).
    const std::vector<uint8_t>& pixels() const;
    std::vector<uint8_t>& pixels();

    // Pixels that can be made again, as those of a picture read from a file
    // or drawn by code: `remake` puts width * height * 4 bytes, bottom row
    // first, into the empty vector it is given (false: it could not, said
    // why, and they are clear).
    using Remake = std::function<bool(std::vector<uint8_t>&)>;
    void setRemake(Remake remake) { remake_ = std::move(remake); }
    // A picture of that size whose pixels are first made when needed.
    static std::shared_ptr<Texture> unread(int width, int height, Remake remake);
    // A picture of that size shown from pixels someone else keeps and
    // changes (a canvas shown as it is painted, with no copy of its own):
    // every read and write of its pixels goes to `source`, which must hold
    // width * height * 4 bytes, bottom row first, whenever they are read.
    static std::shared_ptr<Texture> borrowing(int width, int height, std::vector<uint8_t>* source);
    // The keeper calls it before `source` goes or is resized: the picture
    // keeps what it showed, taking the bytes (`source` is left empty).
    void stopBorrowing();
    // Lets the pixels go when they can be made again and only copies were
    // made of them since (pixels() keeps them for good); they are made again
    // when next asked for. A renderer calls it once it holds a copy of the
    // picture as it is shown. False when they stay.
    bool letGoPixels() const;
    bool mayLetGo() const { return remake_ != nullptr; }
    bool pixelsHeld() const { return borrowed_ || !pixels_.empty(); }
    // The pixels to copy (a renderer's copy): made again if they were let go,
    // and left free to go again. Each call counts as a copy made.
    const std::vector<uint8_t>& pixelsToCopy() const;
    uint64_t copiesMade() const { return copies_; }

    // How the renderer samples it when scaled; edges are always clamped.
    FilterMode filterMode = FilterMode::Bilinear;

    // Marks the pixels for upload with the next frame.
    void apply();
    // Marks only the rectangle x, y, w, h of pixels (clipped to the texture)
    // for upload: a renderer sends the rectangles marked since it last sent
    // the texture.
    void applyRegion(int x, int y, int w, int h);
    uint64_t version() const { return version_; }
    struct Region {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // What changed since `version`: one rectangle holding every region
    // marked since, or nothing (the whole texture) when apply() ran since or
    // the regions are too many to keep.
    std::optional<Region> changedSince(uint64_t version) const;
    // Unique per texture for the process (the renderer's cache key).
    uint64_t id() const { return id_; }

    // A PNG from the assets folder ("images/ui/estrella.png"), cached by
    // path, its pixels read when first needed and let go when only copies
    // need them (letGoPixels). Missing or no PNG: nullptr, logged once per
    // path; one whose pixels cannot be read is clear, logged when read. Pictures
    // nothing else holds are kept up to kUnusedCacheBytes (the least
    // recently asked for go first, and are read again when asked for).
    static std::shared_ptr<Texture> load(const std::string& assetPath);
    static constexpr size_t kUnusedCacheBytes = 8u << 20;
    // The pixel bytes of the cached pictures nothing else holds.
    static size_t unusedCacheBytes();
    // A sprite's picture ("ui/estrella": images/ui/estrella.png) drawn into
    // a box of `pixels` on screen, stretched or kept to its aspect: its
    // "@2x" version when the plain one would be enlarged and there is one.
    static std::shared_ptr<Texture> loadSprite(const std::string& sprite, Vec2 pixels, bool keepAspect);
    // A PNG file anywhere; nullptr when it cannot be read (not cached).
    static std::shared_ptr<Texture> loadFile(const std::string& file);
    static void clearCache();
    // Changes at every clearCache: what was looked up before may be stale.
    static uint64_t cacheGeneration();

private:
    void keepPixels() const;
    int width_, height_;
    // The pixels as they stand: the borrowed ones while they have the
    // size, else this picture's own (clear when the borrowed do not fit).
    std::vector<uint8_t>& stored() const;
    mutable std::vector<uint8_t> pixels_;  // empty while let go
    std::vector<uint8_t>* borrowed_ = nullptr;
    mutable Remake remake_;  // none once the pixels are kept
    mutable uint64_t copies_ = 0;
    uint64_t version_ = 1;
    uint64_t id_;
    // The regions marked since the last apply(), the newest last, each with
    // the version it made.
    std::deque<std::pair<uint64_t, Region>> regions_;
};

}  // namespace engine
