#pragma once
// The draw list last painted, and where a new one would paint different
// pixels: commands that changed, or draw a texture whose version changed
// since (a canvas whose pixels changed has a new version; where only a
// rectangle of them changed, only where that rectangle shows).
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class PaintedFrame {
public:
    static constexpr size_t kMaxAreas = 64;
    static constexpr Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};

    // The areas of `frame` (whole pixels) where `next` paints differently:
    // none when it paints the same there; nothing (repaint it all) when
    // nothing is remembered, the lists differ in shape, or a clip or text
    // changed. A textured command that an area cuts across joins that area
    // whole, so that no scaled picture is sampled from a clipped origin,
    // unless `clipsExactly` says it is drawn in part as it is drawn whole.
    // A textured command whose picture did not change counts as unchanged
    // where `paintsAlike` says its old and new forms paint the same pixels
    // (a picture moved within the pixel it is drawn at).
    using ClipsExactly = std::function<bool(const DrawCommand&)>;
    using PaintsAlike = std::function<bool(const DrawCommand&, const DrawCommand&)>;
    std::optional<std::vector<Rect>> damage(const DrawList& next, Rect frame = kEverywhere,
                                            const ClipsExactly& clipsExactly = {},
                                            const PaintsAlike& paintsAlike = {}) const;
    bool sameAs(const DrawList& next) const;
    // Swaps `next` in (the caller gets the old list back to reuse) and notes
    // the versions of its textures.
    void remember(DrawList& next);
    // What is on the output is no longer that list (drawn over, exposed).
    void forget() { valid_ = false; }
    const DrawList& list() const { return list_; }

private:
    bool changed(size_t i, const DrawCommand& next, size_t& textured, const PaintsAlike& paintsAlike) const;
    std::optional<Rect> changedPixels(size_t i, const DrawCommand& next, size_t textured) const;

    DrawList list_;
    std::vector<uint64_t> versions_;  // of each textured command, in order
    bool valid_ = false;
};

}  // namespace engine
