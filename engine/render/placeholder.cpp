/*
 * Draws a coloured quad with a caption in place of a picture. drawPlaceholder hashes the name's
 * group to a palette entry, tints it, maps the rectangle's corners through the transform and adds
 * the quad before the caption, so the text comes on top.
 */
#include "engine/render/placeholder.h"

#include <array>
#include <cmath>

#include "engine/render/text_drawing.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

// The app's palette: warm, high contrast.
constexpr std::array<uint32_t, 8> kPalette{0xE4572E, 0xF3A712, 0x2A9D8F, 0x3D5A80,
                                           0x8E5572, 0x6A994E, 0xD1495B, 0x669BBC};

uint32_t fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    // Unsigned char keeps bytes above 127 from sign-extending, so accented names hash alike on
    // every platform.
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

Color fromRgb(uint32_t rgb) { return Color::bytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

float luminance(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace

Color placeholderColor(std::string_view name) {
    // Without a slash find gives npos, and substr then takes the whole name as the group.
    std::string_view group = name.substr(0, name.find('/'));
    return fromRgb(kPalette[fnv1a(group) % kPalette.size()]);
}

std::string placeholderCaption(std::string_view name, std::string_view caption) {
    if (!caption.empty()) return std::string(caption);
    size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

void drawPlaceholder(DrawList& out, Rect local, const Affine2& m, std::string_view name, std::string_view caption,
                     Color tint) {
    tint = tint.clamped();
    const Color fill = placeholderColor(name) * tint;
    // Turns area scale into length scale: a uniform doubling has determinant 4, giving 2.
    // Mirroring makes the determinant negative, hence fabs.
    const float scale = std::sqrt(std::fabs(m.determinant()));
    DrawQuad q;
    q.corners[0] = m.apply({local.x, local.y});
    q.corners[1] = m.apply({local.x, local.y + local.h});
    q.corners[2] = m.apply({local.x + local.w, local.y + local.h});
    q.corners[3] = m.apply({local.x + local.w, local.y});
    q.color = fill;
    q.cornerRadius = std::min(local.w, local.h) * 0.12f * scale;
    out.quad(std::move(q));

    const std::string text = placeholderCaption(name, caption);
    // Below 8 units the inset text rectangle would get a negative size.
    if (text.empty() || local.w < 8 || local.h < 8) return;
    // A 200 by 100 area gives min(20, 32), so size 20.
    const int size = static_cast<int>(std::clamp(std::min(local.h * 0.2f, local.w * 0.16f), 10.f, 22.f));
    LayoutOptions o;
    o.fontSize = size;
    o.alignment = TextAlign::MiddleCenter;
    o.rect = {local.x + 4, local.y + 4, local.w - 8, local.h - 8};
    const Color ink = luminance(fill) > 0.6f ? Color::bytes(40, 40, 40, 255) : Color::white();
    TextLayout layout = layoutText(plainRuns(text, Color(ink.r, ink.g, ink.b, fill.a)), o);
    drawTextLayout(out, layout, size, m, {});
}

}  // namespace engine
