// The renderer's draw commands: quads (through SDL's rectangle paths where
// they can be), rounded rectangles, polygons and texts, and the clips.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/blend_onto.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_parts.h"
#include "engine/render/shapes.h"
#include "engine/render/software_limits.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kSnap = 0.01f;
bool same(float a, float b) { return std::fabs(a - b) < kSnap; }

// The corner discs: the largest (64 MB), past which a box is drawn as a
// polygon, and how many and how many bytes of them are kept.
constexpr int kMaxDiscRadius = 2048;
constexpr size_t kMaxDiscs = 64, kMaxDiscBytes = size_t{64} << 20;
size_t discBytes(int radius) { return size_t{16} * radius * radius; }

// An upright rectangle's corners (lower-left, upper-left, upper-right,
// lower-right, y up) as SDL's rectangle, y down.
SDL_FRect uprightArea(const std::vector<Vec2>& p, int outH) {
    return {p[0].x, outH - p[1].y, p[3].x - p[0].x, p[1].y - p[0].y};
}

std::vector<int> fanIndices(size_t n) {
    std::vector<int> idx;
    for (size_t i = 1; i + 1 < n; ++i) idx.insert(idx.end(), {0, int(i), int(i + 1)});
    return idx;
}

}  // namespace

namespace renderer_parts {

Placement placed(const std::vector<Vec2>& pts, const std::vector<Vec2>& uvs, int w, int h, int outH) {
    // Texture rows are bottom-up: v runs from the bottom row.
    const SDL_Rect src{static_cast<int>(std::lround(uvs[0].x * w)), static_cast<int>(std::lround((1 - uvs[1].y) * h)),
                       static_cast<int>(std::lround((uvs[3].x - uvs[0].x) * w)),
                       static_cast<int>(std::lround((uvs[1].y - uvs[0].y) * h))};
    const float x = pts[0].x, y = outH - pts[1].y, dw = pts[3].x - pts[0].x, dh = pts[1].y - pts[0].y;
    return {src, {static_cast<int>(x), static_cast<int>(y), static_cast<int>(dw), static_cast<int>(dh)}};
}

bool uprightRect(const std::vector<Vec2>& p, const std::vector<Vec2>& uv, bool textured) {
    if (p.size() != 4) return false;
    bool upright = same(p[0].x, p[1].x) && same(p[2].x, p[3].x) && same(p[0].y, p[3].y) && same(p[1].y, p[2].y) &&
                   p[3].x > p[0].x && p[1].y > p[0].y;
    if (!upright || !textured) return upright;
    return uv.size() == 4 && same(uv[0].x, uv[1].x) && same(uv[2].x, uv[3].x) && same(uv[0].y, uv[3].y) &&
           same(uv[1].y, uv[2].y) && uv[3].x > uv[0].x && uv[1].y > uv[0].y;
}

}  // namespace renderer_parts

using renderer_parts::toSdl;
using renderer_parts::uprightRect;

namespace {
// Four corners, in any order, on two columns and two rows.
bool coversUprightRect(const std::vector<Vec2>& p) {
    if (p.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % 4];
        if (!same(a.x, b.x) && !same(a.y, b.y)) return false;  // a slanted edge
    }
    return true;
}

}  // namespace

bool Renderer::fastRect(SDL_Texture* tex, const std::vector<Vec2>& pts, const std::vector<Vec2>& uvs, Color c,
                        const std::shared_ptr<Texture>* source) {
    if (!uprightRect(pts, uvs, tex || source)) return false;
    const SDL_Color col = toSdl(c);
    const SDL_FRect dst = uprightArea(pts, outH_);
    if (!tex && !source) {
        fillRect(dst, col);
        return true;
    }
    int w = 0, h = 0;
    if (source)
        w = (*source)->width(), h = (*source)->height();
    else
        SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    const auto [src, to] = renderer_parts::placed(pts, uvs, w, h, outH_);
    if (src.w <= 0 || src.h <= 0) return false;
    const bool near = software_limits::near(dst);
    if (SDL_Texture* ready = source && near ? readyCopy(*source, src, to, col) : nullptr) {
        drawReady(ready, {0, 0, to.w, to.h}, to);
        return true;
    }
    if (!tex && !(tex = textureFor(*source))) return true;
    copyRect(tex, {src, dst}, pts, uvs, col);
    return true;
}

// An opaque or blended fill; one reaching far past the frame is first
// clipped to what is drawn (SDL sums its corners in int).
void Renderer::fillRect(SDL_FRect r, SDL_Color col) {
    if (software_ && !software_limits::near(r)) {
        const SDL_Rect a = drawnRegion();
        const float x0 = std::max(r.x, float(a.x)), y0 = std::max(r.y, float(a.y));
        const float x1 = std::min(r.x + r.w, float(a.x + a.w)), y1 = std::min(r.y + r.h, float(a.y + a.h));
        if (!(x1 > x0 && y1 > y0)) return;
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    SDL_RenderFillRectF(renderer_, &r);
}

// A picture's rectangle scaled to an upright one (`pts`, `uvs` its corners).
// A scaled copy the software renderer cannot take whole is cropped to what
// is drawn, and one still too large (a few texels over the frame) is drawn
// as triangles.
void Renderer::copyRect(SDL_Texture* tex, const software_limits::Copy& whole, const std::vector<Vec2>& pts,
                        const std::vector<Vec2>& uvs, SDL_Color col) {
    std::optional<software_limits::Copy> c = whole;
    if (software_ && !software_limits::fits(whole, outW_, outH_)) c = software_limits::crop(whole, drawnRegion());
    if (!c) return;
    if (software_ && !software_limits::fits(*c, outW_, outH_))
        return drawTriangles(tex, pts, uvs, col, {0, 1, 2, 0, 2, 3});
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    SDL_RenderCopyF(renderer_, tex, &c->src, &c->dst);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
}

// The pixels a draw can reach: the frame within the clip.
SDL_Rect Renderer::drawnRegion() const {
    SDL_Rect frame{0, 0, outW_, outH_}, clip;
    if (!SDL_RenderIsClipEnabled(renderer_)) return frame;
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&frame, &clip, &clip)) return {0, 0, 0, 0};
    return clip;
}

// A picture scaled or tinted, drawn by the software renderer: its ready
// copy, when one shows the same pixels as SDL's own scaling would.
SDL_Texture* Renderer::readyCopy(const std::shared_ptr<Texture>& source, const SDL_Rect& src, const SDL_Rect& to,
                                 SDL_Color col) {
    if (!software_ || !source) return nullptr;
    const ReadyPictures::Tint tint{col.r, col.g, col.b, col.a};
    const bool scaled = to.w != src.w || to.h != src.h;
    if (!scaled && tint == ReadyPictures::Tint{}) return nullptr;  // a plain blit already
    SDL_Texture* ready = ready_.get(renderer_, *source, src, to.w, to.h, tint,
                                    source->filterMode == FilterMode::Bilinear);
    afterCopies(source);
    return ready;
}

// The picture a command draws, when the software renderer draws it from a
// ready copy (upright, scaled or tinted, of a size kept): where, from
// which rectangle of it, and in which tint.
std::optional<renderer_parts::ReadyDraw> Renderer::readyDraw(const DrawCommand& c) const {
    if (!software_) return std::nullopt;
    std::vector<Vec2> pts, uvs;
    const std::shared_ptr<Texture>* t = nullptr;
    Color colour;
    if (c.kind == DrawCommand::Kind::Quad && c.quad.texture) {
        const DrawQuad& q = c.quad;
        pts.assign(q.corners, q.corners + 4);
        uvs = {{q.uvMin.x, q.uvMin.y}, {q.uvMin.x, q.uvMax.y}, {q.uvMax.x, q.uvMax.y}, {q.uvMax.x, q.uvMin.y}};
        t = &q.texture;
        colour = q.color;
    } else if (c.kind == DrawCommand::Kind::Polygon && c.polygon.texture && c.polygon.uvs.size() == 4) {
        pts = c.polygon.points;
        uvs = c.polygon.uvs;
        t = &c.polygon.texture;
        colour = c.polygon.color;
    }
    if (!t || !uprightRect(pts, uvs, true) || !software_limits::near(uprightArea(pts, outH_))) return std::nullopt;
    const auto [src, to] = renderer_parts::placed(pts, uvs, (*t)->width(), (*t)->height(), outH_);
    const SDL_Color col = toSdl(colour);
    const ReadyPictures::Tint tint{col.r, col.g, col.b, col.a};
    if (src.w <= 0 || src.h <= 0 || !ReadyPictures::fits(to.w, to.h) || col.a == 0) return std::nullopt;
    if (to.w == src.w && to.h == src.h && tint == ReadyPictures::Tint{}) return std::nullopt;  // a plain blit
    return renderer_parts::ReadyDraw{t->get(), src, to, tint};
}

// A picture drawn from a ready copy is clipped from that copy, and so
// shows the same pixels drawn in part as drawn whole.
bool Renderer::clipsExactly(const DrawCommand& c) const { return readyDraw(c).has_value(); }

// Two commands that draw the same picture from the same ready copy at the
// same pixels paint alike, however their corners differ within a pixel.
bool Renderer::paintsAlike(const DrawCommand& a, const DrawCommand& b) const {
    const auto x = readyDraw(a), y = readyDraw(b);
    return x && y && x->picture == y->picture && x->tint == y->tint && SDL_RectEquals(&x->src, &y->src) &&
           SDL_RectEquals(&x->to, &y->to);
}

// A paint in part keeps the ready copies of the pictures it did not reach
// but the frame still shows: one moving now and then is not copied anew.
void Renderer::keepReadyCopies(const DrawList& list) {
    for (const DrawCommand& c : list.commands()) {
        if (const auto d = readyDraw(c)) {
            ready_.keep(*d->picture, d->src, d->to.w, d->to.h, d->tint, d->picture->filterMode == FilterMode::Bilinear);
        } else if (c.kind == DrawCommand::Kind::Quad && !c.quad.texture && c.quad.cornerRadius > 0) {
            keepCornerCopy(c.quad);
        }
    }
}

// The tinted disc a rounded rectangle's corners are drawn from.
void Renderer::keepCornerCopy(const DrawQuad& q) {
    const SDL_Rect box = roundedBox(q);
    const int r = std::min({static_cast<int>(std::lround(q.cornerRadius)), box.w / 2, box.h / 2});
    const auto disc = discs_.find(r);
    if (r <= 0 || disc == discs_.end()) return;
    const SDL_Color col = toSdl(q.color);
    ready_.keep(*disc->second, {0, 0, 2 * r, 2 * r}, 2 * r, 2 * r, {col.r, col.g, col.b, col.a},
                disc->second->filterMode == FilterMode::Bilinear);
}

// A picture (`source`) is uploaded only when it is drawn from its own
// texture rather than a ready copy.
void Renderer::geometry(SDL_Texture* tex, const std::vector<Vec2>& pts, const std::vector<Vec2>& uvs, Color c,
                        const std::vector<int>& indices, const std::shared_ptr<Texture>* source) {
    const SDL_Color col = toSdl(c);
    if (col.a == 0 || indices.empty()) return;
    if (offFrame(pts)) return;
    // Opaque colour needs no blending, which the software renderer does per pixel.
    const bool opaque = !tex && !source && col.a == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const bool quad = indices.size() == 6 && pts.size() == 4;
    if (quad && fastRect(tex, pts, uvs, c, source)) {
    } else if (source && !tex && !(tex = textureFor(*source))) {
    } else if (quad && tex && uvs.size() == 4 && coversUprightRect(pts)) {
        drawCentredQuad(tex, pts, uvs, col);
    } else {
        drawTriangles(tex, pts, uvs, col, indices);
    }
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

namespace {

// The `n` points lie wholly to one side of `a`.
bool outside(const Vec2* pts, size_t n, const Rect& a) {
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (size_t i = 1; i < n; ++i) {
        x0 = std::min(x0, pts[i].x), x1 = std::max(x1, pts[i].x);
        y0 = std::min(y0, pts[i].y), y1 = std::max(y1, pts[i].y);
    }
    return x1 < a.x || x0 > a.x + a.w || y1 < a.y || y0 > a.y + a.h;
}

}  // namespace

// Wholly outside the frame or the clip: nothing to draw (the cards of a
// strip lie mostly off screen).
bool Renderer::offFrame(const std::vector<Vec2>& pts) const {
    if (pts.empty()) return true;
    const Rect frame{0, 0, static_cast<float>(outW_), static_cast<float>(outH_)};
    return outside(pts.data(), pts.size(), clips_.empty() ? frame : clips_.back()) ||
           (area_ && outside(pts.data(), pts.size(), *area_));
}

// A quad or polygon wholly outside the area being painted, told before any
// of its drawing is set up: a frame painted in part visits every command
// once for each of its areas.
bool Renderer::outsideArea(const DrawCommand& c) const {
    if (!area_) return false;
    if (c.kind == DrawCommand::Kind::Quad) return outside(c.quad.corners, 4, *area_);
    const auto& pts = c.polygon.points;
    return c.kind == DrawCommand::Kind::Polygon && !pts.empty() && outside(pts.data(), pts.size(), *area_);
}

// On the software renderer, a draw with a triangle SDL cannot take is
// handed over cut (software_limits.h), each piece on its own so that SDL
// merges none of them into a copy.
void Renderer::drawTriangles(SDL_Texture* tex, const std::vector<Vec2>& pts, const std::vector<Vec2>& uvs,
                             SDL_Color col, const std::vector<int>& indices) {
    std::vector<software_limits::Corner> corners(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        corners[i].x = pts[i].x;
        corners[i].y = outH_ - pts[i].y;                                                  // y up to SDL's y down
        if (tex && i < uvs.size()) corners[i].u = uvs[i].x, corners[i].v = 1 - uvs[i].y;  // texture rows are bottom-up
    }
    int w = 0, h = 0;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    const int side = std::max(w, h);
    auto vertex = [col](const software_limits::Corner& c) { return SDL_Vertex{{c.x, c.y}, col, {c.u, c.v}}; };
    if (!software_ || software_limits::fits(corners, indices, side)) {
        std::vector<SDL_Vertex> v;
        for (const auto& c : corners) v.push_back(vertex(c));
        SDL_RenderGeometry(renderer_, tex, v.data(), int(v.size()), indices.data(), int(indices.size()));
        return;
    }
    const std::vector<software_limits::Corner> pieces = software_limits::cut(corners, indices, drawnRegion(), side);
    for (size_t i = 0; i + 2 < pieces.size(); i += 3) {
        const SDL_Vertex v[3] = {vertex(pieces[i]), vertex(pieces[i + 1]), vertex(pieces[i + 2])};
        SDL_RenderGeometry(renderer_, tex, v, 3, nullptr, 0);
    }
}

// A textured quad that covers an upright rectangle but whose texture runs
// another way, as four triangles around its centre: SDL turns two such
// triangles into a plain copy, which loses a quarter-turned texture (text
// turned 90 degrees came out mirrored).
void Renderer::drawCentredQuad(SDL_Texture* tex, const std::vector<Vec2>& pts, const std::vector<Vec2>& uvs,
                               SDL_Color col) {
    std::vector<Vec2> p(pts), uv(uvs);
    p.push_back((pts[0] + pts[2]) * 0.5f);
    uv.push_back((uvs[0] + uvs[2]) * 0.5f);
    drawTriangles(tex, p, uv, col, {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0});
}

void Renderer::drawQuad(const DrawQuad& q) {
    if (!q.texture && q.cornerRadius > 0) {
        if (drawRoundedRect(q)) return;
        const int segments = std::clamp(static_cast<int>(q.cornerRadius / 3), 6, 32);
        auto pts = roundedRectPolygon(q.corners, q.cornerRadius, segments);
        return geometry(nullptr, pts, {}, q.color, fanIndices(pts.size()));
    }
    std::vector<Vec2> pts(q.corners, q.corners + 4);
    std::vector<Vec2> uvs{
        {q.uvMin.x, q.uvMin.y}, {q.uvMin.x, q.uvMax.y}, {q.uvMax.x, q.uvMax.y}, {q.uvMax.x, q.uvMin.y}};
    geometry(nullptr, pts, uvs, q.color, {0, 1, 2, 0, 2, 3}, q.texture ? &q.texture : nullptr);
}

// The whole pixels an upright rounded rectangle covers (y down).
SDL_Rect Renderer::roundedBox(const DrawQuad& q) const {
    const int x0 = static_cast<int>(std::lround(q.corners[0].x)), x1 = static_cast<int>(std::lround(q.corners[3].x));
    const int y0 = static_cast<int>(std::lround(outH_ - q.corners[1].y)),
              y1 = static_cast<int>(std::lround(outH_ - q.corners[0].y));
    return {x0, y0, x1 - x0, y1 - y0};
}

// An upright rounded rectangle on whole pixels: its corners are the four
// quarters of an anti-aliased disc, the rest three plain rectangles.
bool Renderer::drawRoundedRect(const DrawQuad& q) {
    const std::vector<Vec2> pts(q.corners, q.corners + 4);
    if (!uprightRect(pts, {}, false) || !software_limits::near(uprightArea(pts, outH_))) return false;
    const SDL_Color col = toSdl(q.color);
    if (col.a == 0 || offFrame(pts)) return true;
    const SDL_Rect box = roundedBox(q);
    const int x0 = box.x, x1 = box.x + box.w, y0 = box.y, y1 = box.y + box.h, w = box.w, h = box.h;
    if (w <= 0 || h <= 0) return true;
    const int r = std::min({static_cast<int>(std::lround(q.cornerRadius)), w / 2, h / 2});
    if (r > kMaxDiscRadius) return false;
    const std::shared_ptr<Texture>* discPicture = r > 0 ? &discFor(r) : nullptr;
    const SDL_Rect whole{0, 0, 2 * r, 2 * r};
    SDL_Texture* disc = discPicture ? readyCopy(*discPicture, whole, whole, col) : nullptr;
    const bool tinted = disc != nullptr;
    if (!disc && discPicture) disc = textureFor(*discPicture);
    const int cr = disc ? r : 0;

    SDL_SetRenderDrawBlendMode(renderer_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    const SDL_Rect parts[3] = {
        {x0 + cr, y0, w - 2 * cr, h}, {x0, y0 + cr, cr, h - 2 * cr}, {x1 - cr, y0 + cr, cr, h - 2 * cr}};
    for (const SDL_Rect& p : parts)
        if (p.w > 0 && p.h > 0) SDL_RenderFillRect(renderer_, &p);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (!disc) return true;
    SDL_SetTextureColorMod(disc, tinted ? 255 : col.r, tinted ? 255 : col.g, tinted ? 255 : col.b);
    SDL_SetTextureAlphaMod(disc, tinted ? 255 : col.a);
    const SDL_Rect corners[4][2] = {{{0, 0, r, r}, {x0, y0, r, r}},
                                    {{r, 0, r, r}, {x1 - r, y0, r, r}},
                                    {{0, r, r, r}, {x0, y1 - r, r, r}},
                                    {{r, r, r, r}, {x1 - r, y1 - r, r, r}}};
    for (const auto& c : corners)
        if (tinted)
            drawReady(disc, c[0], c[1]);
        else
            SDL_RenderCopy(renderer_, disc, &c[0], &c[1]);
    return true;
}

// A ready copy's rectangle `from` at `to` (the same size), within the clip:
// blended by our own code onto the software renderer's surface where it
// can (SDL's own blit gives the same bytes, slower), else copied by SDL.
void Renderer::drawReady(SDL_Texture* ready, const SDL_Rect& from, const SDL_Rect& to) {
    SDL_Surface* target = window_ ? SDL_GetWindowSurface(window_) : surface_;
    void* pixels = nullptr;
    int pitch = 0;
    if (blendsOnto(target) && SDL_LockTexture(ready, &from, &pixels, &pitch) == 0) {
        SDL_RenderFlush(renderer_);  // what SDL holds back is drawn first
        const bool done = blendOnto(target, drawnRegion(), static_cast<const uint8_t*>(pixels), pitch, to);
        SDL_UnlockTexture(ready);
        if (done) return;
    }
    SDL_RenderCopy(renderer_, ready, &from, &to);
}

namespace {

// A white disc of that radius whose alpha is the pixel's coverage.
void drawDisc(std::vector<uint8_t>& px, int radius) {
    const int side = 2 * radius;
    px.resize(static_cast<size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            uint8_t* p = &px[(static_cast<size_t>(y) * side + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = Color::toByte(std::clamp(radius - d + 0.5f, 0.f, 1.f));
        }
}

}  // namespace

// Drawn again whenever a copy needs it: the copies are what is kept.
const std::shared_ptr<Texture>& Renderer::discFor(int radius) {
    if (auto it = discs_.find(radius); it != discs_.end()) return it->second;
    size_t bytes = discBytes(radius);
    for (const auto& [r, disc] : discs_) bytes += discBytes(r);
    if (discs_.size() >= kMaxDiscs || bytes > kMaxDiscBytes)
        discs_.clear();  // their uploads and ready copies go with them
    auto t = std::make_shared<Texture>(2 * radius, 2 * radius);
    drawDisc(t->pixels(), radius);
    t->setRemake([radius](std::vector<uint8_t>& px) {
        drawDisc(px, radius);
        return true;
    });
    t->apply();
    return discs_[radius] = std::move(t);
}

void Renderer::drawPolygon(const DrawPolygon& p) {
    const bool textured = p.texture && p.uvs.size() == p.points.size();
    geometry(nullptr, p.points, p.uvs, p.color, fanIndices(p.points.size()), textured ? &p.texture : nullptr);
}

namespace renderer_parts {

int drawnFontSize(const DrawText& t) {
    return std::clamp(static_cast<int>(std::lround(t.fontSize * std::fabs(t.scaleY))), 1, 1024);
}

std::vector<std::pair<int, bool>> fontsDrawn(const DrawList& list) {
    std::vector<std::pair<int, bool>> out;
    for (const DrawCommand& c : list.commands()) {
        if (c.kind != DrawCommand::Kind::Text || c.text.text.empty()) continue;
        const std::pair<int, bool> f{drawnFontSize(c.text), c.text.bold};
        if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
    }
    return out;
}

}  // namespace renderer_parts

// Glyphs are drawn white into a cached texture at the on-screen size and
// tinted per vertex; the quad is placed by the baseline, rotated and scaled.
void Renderer::drawText(const DrawText& t) {
    if (t.text.empty() || t.color.a <= 0) return;
    const float sy = std::fabs(t.scaleY);
    const int size = renderer_parts::drawnFontSize(t);
    const TextEntry* e = textFor(t.text, size, t.bold);
    if (!e) return;
    const float k = sy > 0 ? 1.f / sy : 1.f;  // the label's units per texture pixel
    const float a = t.angle * kPi / 180.f;
    const Vec2 ax = Vec2{std::cos(a), std::sin(a)} * t.scaleX, ay = Vec2{-std::sin(a), std::cos(a)} * t.scaleY;
    auto at = [&](float x, float y) { return t.baselineLeft + ax * (x * k) + ay * (y * k); };
    const float top = e->ascent, bottom = top - e->h, right = static_cast<float>(e->w);
    std::vector<Vec2> pts{at(0, bottom), at(0, top), at(right, top), at(right, bottom)};
    if (std::fmod(t.angle, 360.f) == 0 || t.scaleX <= 0 || t.scaleY <= 0)
        return geometry(e->sdl, pts, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, t.color, {0, 1, 2, 0, 2, 3});
    // Turned text is copied turned: triangles lose parts of the glyphs.
    if (t.color.a <= 0 || offFrame(pts)) return;
    const Vec2 centre = (pts[0] + pts[2]) * 0.5f;
    const float w = right * k * t.scaleX, h = static_cast<float>(e->h);
    const SDL_FRect dst{centre.x - w / 2, outH_ - centre.y - h / 2, w, h};
    if (software_ && !software_limits::turnedFits(dst, t.angle))  // too large to turn: as triangles
        return geometry(e->sdl, pts, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, t.color, {0, 1, 2, 0, 2, 3});
    const SDL_Color col = toSdl(t.color);
    SDL_SetTextureColorMod(e->sdl, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(e->sdl, col.a);
    SDL_RenderCopyExF(renderer_, e->sdl, nullptr, &dst, -t.angle, nullptr, SDL_FLIP_NONE);  // SDL turns clockwise
    SDL_SetTextureColorMod(e->sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(e->sdl, 255);
}

void Renderer::pushClip(Rect r) {
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        float x0 = std::max(o.x, r.x), y0 = std::max(o.y, r.y);
        float x1 = std::min(o.x + o.w, r.x + r.w), y1 = std::min(o.y + o.h, r.y + r.h);
        r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    clips_.push_back(r);
    applyClip();
}

void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

SDL_Rect Renderer::pixelRect(const Rect& r) const {
    const int x0 = int(std::floor(r.x)), x1 = int(std::ceil(r.x + r.w));
    const int top = int(std::floor(outH_ - (r.y + r.h))), bottom = int(std::ceil(outH_ - r.y));
    return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

void Renderer::applyClip() {
    if (clips_.empty() && !area_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect sr = clips_.empty() ? SDL_Rect{0, 0, outW_, outH_} : pixelRect(clips_.back());
    if (area_) {
        const SDL_Rect a = pixelRect(*area_);
        if (!SDL_IntersectRect(&sr, &a, &sr)) sr = {0, 0, 0, 0};
    }
    SDL_RenderSetClipRect(renderer_, &sr);
}

}  // namespace engine
