#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/device/screen.h"
#include "engine/render/placeholder.h"
#include "engine/render/shapes.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Where a point of r lies in it, 0..1 each way. A point on r's edge (a
// radial fill's corner) may round a hair past it, and SDL draws nothing of a
// draw with a texture coordinate outside 0..1.
Vec2 uvIn(Rect r, Vec2 p) { return {clamp01((p.x - r.x) / r.w), clamp01((p.y - r.y) / r.h)}; }

// The largest rect of the picture's aspect centred in r.
Rect fitAspect(Rect r, const Texture& t) {
    const float aspect = static_cast<float>(t.width()) / t.height();
    if (r.w / r.h > aspect) {
        float w = r.h * aspect;
        return {r.x + (r.w - w) / 2, r.y, w, r.h};
    }
    float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) / 2, r.w, h};
}

void quadOf(DrawList& out, Rect part, Rect whole, const Affine2& m, Color c, std::shared_ptr<Texture> tex,
            float radius = 0) {
    DrawQuad q;
    q.corners[0] = m.apply({part.x, part.y});
    q.corners[1] = m.apply({part.x, part.y + part.h});
    q.corners[2] = m.apply({part.x + part.w, part.y + part.h});
    q.corners[3] = m.apply({part.x + part.w, part.y});
    q.color = c;
    q.uvMin = uvIn(whole, {part.x, part.y});
    q.uvMax = uvIn(whole, {part.x + part.w, part.y + part.h});
    q.texture = std::move(tex);
    q.cornerRadius = radius;
    out.quad(std::move(q));
}

// Four bands round r, `w` wide, the corners shared by the upper and lower ones.
void outlineOf(DrawList& out, Rect r, const Affine2& m, Color c, float w) {
    if (w <= 0 || c.a <= 0) return;
    const Rect bands[4] = {{r.x - w, r.y - w, r.w + 2 * w, w},
                           {r.x - w, r.y + r.h, r.w + 2 * w, w},
                           {r.x - w, r.y, w, r.h},
                           {r.x + r.w, r.y, w, r.h}};
    for (const Rect& b : bands) quadOf(out, b, b, m, c, nullptr);
}

// Wholly a screen or more away from the screen (a page of a strip two
// pages off): its picture need not be held until it comes nearer.
bool farOffScreen(Rect r, const Affine2& m) {
    const Vec2 c[4] = {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h}),
                       m.apply({r.x + r.w, r.y})};
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return x1 <= -w || x0 >= 2 * w || y1 <= -h || y0 >= 2 * h;
}

}  // namespace

std::string Image::spriteName() const {
    const size_t slash = sprite.find_last_of('/');
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

std::shared_ptr<Texture> Image::spriteTexture(Vec2 pixels) const {
    SpriteMemo& m = spriteMemo_;
    const uint64_t generation = Texture::cacheGeneration();
    if (m.generation != generation || m.pixels != pixels || m.keepAspect != preserveAspect || m.sprite != sprite)
        m = {sprite, pixels, preserveAspect, generation, Texture::loadSprite(sprite, pixels, preserveAspect)};
    return m.texture;
}

void Image::draw(DrawList& out, float alpha) const {
    Rect r = rect().rect();
    if (r.w <= 0 || r.h <= 0) return;
    const Affine2 m = rect().localToScreen();
    Color c = drawColor().clamped();
    c.a *= alpha;

    if (!texture && !sprite.empty() && farOffScreen(r, m)) {
        spriteMemo_ = {};  // back to the cache, which may keep it a while
        return;
    }
    const float scale = std::sqrt(std::fabs(m.determinant()));
    std::shared_ptr<Texture> tex = texture;
    if (!tex && !sprite.empty()) tex = spriteTexture({r.w * scale, r.h * scale});
    if (tex && preserveAspect) r = fitAspect(r, *tex);
    if (outline) {
        Color oc = outlineColor.clamped();
        oc.a *= c.a;
        outlineOf(out, r, m, oc, outlineWidth);
    }
    if (!tex && !sprite.empty()) {
        if (type == Type::Simple) return drawPlaceholder(out, r, m, sprite, caption, c);
        c = placeholderColor(sprite) * c;  // a fill keeps its shape, in the group's colour
    }
    if (type == Type::Simple) {
        const float radius = tex ? 0.f : cornerRadius * scale;
        if (!tex && shadowColor.a > 0) {
            Color shade = shadowColor.clamped();
            shade.a *= c.a;
            const Rect below{r.x + shadowOffset.x, r.y + shadowOffset.y, r.w, r.h};
            quadOf(out, below, below, m, shade, nullptr, radius);
        }
        return quadOf(out, r, r, m, c, tex, radius);
    }
    const float amount = clamp01(fillAmount);
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            const float w = r.w * amount;
            if (w <= 0) return;
            const float x = fillOrigin == Origin360::Right ? r.x + r.w - w : r.x;
            return quadOf(out, {x, r.y, w, r.h}, r, m, c, tex);
        }
        case FillMethod::Vertical: {
            const float h = r.h * amount;
            if (h <= 0) return;
            const float y = fillOrigin == Origin360::Top ? r.y + r.h - h : r.y;
            return quadOf(out, {r.x, y, r.w, h}, r, m, c, tex);
        }
        case FillMethod::Radial360: {
            auto pts = radialFillPolygon(r, amount, static_cast<FillStart>(fillOrigin), fillClockwise);
            if (pts.empty()) return;
            DrawPolygon p;
            p.color = c;
            for (Vec2 pt : pts) {
                p.points.push_back(m.apply(pt));
                if (tex) p.uvs.push_back(uvIn(r, pt));
            }
            p.texture = tex;
            out.polygon(std::move(p));
            return;
        }
    }
}

}  // namespace engine
