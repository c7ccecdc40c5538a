#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/render/renderer_choice.h"
#include "engine/render/shapes.h"
#include "engine/render/texture.h"
#include "engine/storage/store_file.h"
#include "engine/text/font.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

SDL_Color toSdl(Color c) {
    return {Color::toByte(c.r), Color::toByte(c.g), Color::toByte(c.b), Color::toByte(c.a)};
}

std::vector<int> fanIndices(size_t n) {
    std::vector<int> idx;
    for (size_t i = 1; i + 1 < n; ++i) idx.insert(idx.end(), {0, int(i), int(i + 1)});
    return idx;
}

std::string textKey(const std::string& text, int size, bool bold) {
    return std::to_string(size) + (bold ? "b:" : "r:") + text;
}

}  // namespace

namespace {

// The OpenGL renderer string of the current context ("" without one).
std::string glRendererString() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* s = getString ? getString(kGlRenderer) : nullptr;
    return s ? reinterpret_cast<const char*>(s) : "";
}

SDL_Window* makeWindow(const std::string& title, int width, int height) {
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!w) Log::write(std::string("Could not open the window: ") + SDL_GetError());
    return w;
}

}  // namespace

// The accelerated renderer is tried first (unless software is asked for
// or there is no GPU); when it runs on the CPU, the window it was made on
// is made again for SDL's software renderer on a plain framebuffer. A
// window no accelerated renderer was made on is kept as it is.
std::unique_ptr<Renderer> Renderer::openWindow(const std::string& title, int width, int height, RendererMode mode) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::write(std::string("No video: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer);
    if (!(r->window_ = makeWindow(title, width, height))) return nullptr;
    std::string accelerated, gl;
    const bool gpu = mode == RendererMode::Auto && hasGpuDevice();
    if (probeAccelerated(mode, gpu)) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED);
    if (SDL_RendererInfo info; r->renderer_ && SDL_GetRendererInfo(r->renderer_, &info) == 0) {
        accelerated = info.name;
        if (accelerated.starts_with("opengl")) gl = glRendererString();
    }
    RendererChoice choice = chooseRenderer(mode, accelerated, gl);
    if (mode == RendererMode::Auto && !gpu) choice.reason = "no GPU device";
    r->retained_ = choice.software;
    if (choice.software) {
        if (r->renderer_) {
            SDL_DestroyRenderer(r->renderer_);
            r->renderer_ = nullptr;
            SDL_DestroyWindow(r->window_);
            if (!(r->window_ = makeWindow(title, width, height))) return nullptr;
        }
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r->renderer_) {
        Log::write(std::string("Could not create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    Log::write(choice.software ? "Renderer: software, plain framebuffer; " + choice.reason
                               : "Renderer: accelerated; " + choice.reason);
    SDL_AddEventWatch(&Renderer::watchWindow, r.get());
    SDL_ShowWindow(r->window_);
    r->setUp();
    return r;
}

// A window uncovered, resized or restored shows its old pixels no more.
int Renderer::watchWindow(void* self, SDL_Event* e) {
    auto* r = static_cast<Renderer*>(self);
    if (e->type == SDL_WINDOWEVENT && e->window.windowID == SDL_GetWindowID(r->window_)) {
        const auto ev = e->window.event;
        if (ev == SDL_WINDOWEVENT_EXPOSED || ev == SDL_WINDOWEVENT_SHOWN || ev == SDL_WINDOWEVENT_SIZE_CHANGED ||
            ev == SDL_WINDOWEVENT_RESTORED)
            r->painted_.forget();
    }
    return 0;
}

std::unique_ptr<Renderer> Renderer::openOffscreen(int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer);
    // ARGB8888: the format SDL's software blending has fast paths for.
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (r->surface_) r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) {
        Log::write(std::string("Could not create the offscreen frame: ") + SDL_GetError());
        return nullptr;
    }
    r->setUp();
    return r;
}

void Renderer::setUp() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && std::strcmp(info.name, "software") == 0;
    Screen::setSize(width(), height());
}

Renderer::~Renderer() {
    if (window_) SDL_DelEventWatch(&Renderer::watchWindow, this);
    ready_.clear();
    for (auto& [id, e] : textures_) SDL_DestroyTexture(e.sdl);
    for (auto& [key, e] : texts_) SDL_DestroyTexture(e.sdl);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
}

int Renderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// A frame that would paint what the output already shows is neither
// painted nor presented, unless painting is forced every frame.
void Renderer::renderFrame(const App& app) {
    next_.clear();
    app.buildFrame(next_);
    std::optional<std::vector<Rect>> areas;  // nothing: the whole frame
    if (!paintEveryFrame_) {
        const Rect frame{0, 0, static_cast<float>(width()), static_cast<float>(height())};
        areas = painted_.damage(next_, frame, [this](const DrawCommand& c) { return clipsExactly(c); });
        if (areas && areas->empty()) return;
    }
    if (areas && !(retained_ && mostlyUnchanged(*areas))) areas.reset();
    painted_.remember(next_);
    if (areas) {
        paintAreas(*areas);
    } else {
        execute(painted_.list());
        present();
    }
    ++paintedFrames_;
}

// Areas that cover less than half the frame are cheaper to paint alone.
bool Renderer::mostlyUnchanged(const std::vector<Rect>& areas) const {
    double covered = 0;
    for (const Rect& a : areas) covered += static_cast<double>(a.w) * a.h;
    return covered < 0.5 * width() * height();
}

// Painting costs most of a frame in the software renderer, and an offscreen
// frame nobody reads is thrown away.
void Renderer::frameEnded(const App& app) {
    if (!offscreen() || paintEveryFrame_) return renderFrame(app);
    unpainted_ = &app;
}

// Only while that app is still the running one.
void Renderer::paintPending() {
    if (unpainted_ && App::hasCurrent() && &App::current() == unpainted_) renderFrame(*unpainted_);
    unpainted_ = nullptr;
}

void Renderer::execute(const DrawList& list) {
    unpainted_ = nullptr;  // whatever is drawn now replaces it
    if (&list != &painted_.list()) painted_.forget();
    startPainting();
    area_.reset();
    clips_.clear();
    applyClip();
    const size_t from = coveredFrom(list, {0, 0, outW_, outH_});
    if (from == 0) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    draw(list, from);
}

// A window whose pixels stay between presents (the software renderer's
// framebuffer) paints and presents only the areas that changed; the rest
// of the frame already shows the same list.
void Renderer::paintAreas(const std::vector<Rect>& areas) {
    startPainting();
    std::vector<SDL_Rect> shown;
    for (const Rect& a : areas) {
        const SDL_Rect px = pixelRect(a);
        SDL_Rect r;
        const SDL_Rect frame{0, 0, outW_, outH_};
        if (!SDL_IntersectRect(&px, &frame, &r)) continue;
        area_ = a;
        clips_.clear();
        applyClip();
        const size_t from = coveredFrom(painted_.list(), r);
        if (from == 0) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer_, &r);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        draw(painted_.list(), from);
        shown.push_back(r);
    }
    area_.reset();
    applyClip();
    SDL_RenderFlush(renderer_);
    if (!shown.empty()) SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
    presented_ = true;
}

namespace {

bool uprightRect(const std::vector<Vec2>& p, const std::vector<Vec2>& uv, bool textured);

// Whether an opaque fill of the quad (y up in a frame `outH` high) sets
// every pixel of `r` (y down), however SDL truncates its float rectangle.
bool fills(const DrawQuad& q, int outH, const SDL_Rect& r) {
    const float x0 = q.corners[0].x, x1 = q.corners[3].x, y0 = outH - q.corners[1].y, y1 = outH - q.corners[0].y;
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    if (whole(x0) && whole(x1) && whole(y0) && whole(y1))
        return x0 <= r.x && y0 <= r.y && x1 >= r.x + r.w && y1 >= r.y + r.h;
    return std::trunc(x0) <= r.x && std::trunc(y0) <= r.y && x1 - 2 >= r.x + r.w && y1 - 2 >= r.y + r.h;
}

}  // namespace

// The last command outside every clip that paints all of `r` opaque (a
// plain upright quad): what comes before it is painted over. 0 when none.
size_t Renderer::coveredFrom(const DrawList& list, const SDL_Rect& r) const {
    size_t from = 0;
    int depth = 0;
    const auto& commands = list.commands();
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (c.kind == DrawCommand::Kind::ClipPush) ++depth;
        if (c.kind == DrawCommand::Kind::ClipPop) --depth;
        if (depth != 0 || c.kind != DrawCommand::Kind::Quad) continue;
        const DrawQuad& q = c.quad;
        const std::vector<Vec2> pts(q.corners, q.corners + 4);
        if (!q.texture && q.cornerRadius <= 0 && toSdl(q.color).a == 255 && uprightRect(pts, {}, false) &&
            fills(q, outH_, r))
            from = i;
    }
    return from;
}

// Pictures made ready for another output size are of no more use.
void Renderer::startPainting() {
    outW_ = width();
    outH_ = height();
    presented_ = false;
    ++paints_;
    dropDeadTextures();
    if (outW_ != readyW_ || outH_ != readyH_) ready_.clear();
    ready_.startPaint();
    readyW_ = outW_;
    readyH_ = outH_;
}

// The commands of `list` from `from` on over what is there, within area_
// when one is set.
void Renderer::draw(const DrawList& list, size_t from) {
    clips_.clear();
    applyClip();
    const auto& commands = list.commands();
    for (size_t i = from; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        switch (c.kind) {
            case DrawCommand::Kind::ClipPush: pushClip(c.clip); continue;
            case DrawCommand::Kind::ClipPop: popClip(); continue;
            default: break;
        }
        if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) continue;
        if (c.kind == DrawCommand::Kind::Quad) drawQuad(c.quad);
        else if (c.kind == DrawCommand::Kind::Polygon) drawPolygon(c.polygon);
        else if (c.kind == DrawCommand::Kind::Text) drawText(c.text);
    }
    clips_.clear();
    applyClip();
    evictTexts();
}

void Renderer::present() {
    if (window_) {
        SDL_RenderPresent(renderer_);
        presented_ = true;
    } else {
        SDL_RenderFlush(renderer_);
    }
}

namespace {

// An SDL stream that appends what is written to a string.
SDL_RWops* appendingTo(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* p, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
        return n;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

bool Renderer::saveScreenshot(const std::string& path) {
    paintPending();
    if (window_ && presented_) execute(painted_.list());  // the back buffer is gone after present
    const int w = width(), h = height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // Encoded in memory, then written whole: the file is never a torn PNG.
    std::string png, why;
    bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    SDL_RWops* out = ok ? appendingTo(png) : nullptr;
    ok = out && IMG_SavePNG_RW(shot, out, 1) == 0 && !png.empty();
    if (!ok) why = SDL_GetError();
    ok = ok && writeFileAtomically(path, png, why, FileAccess::Ordinary);  // the gallery is not private
    if (!ok) Log::write("Could not save the screenshot " + path + ": " + why);
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

std::shared_ptr<Texture> Renderer::readPixels(Rect r) {
    if (window_ && presented_) execute(painted_.list());
    const int fw = width(), fh = height();
    const int x0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, fw);
    const int y0 = std::clamp(static_cast<int>(std::floor(r.y)), 0, fh);
    const int x1 = std::clamp(static_cast<int>(std::ceil(r.x + r.w)), 0, fw);
    const int y1 = std::clamp(static_cast<int>(std::ceil(r.y + r.h)), 0, fh);
    if (x1 <= x0 || y1 <= y0) return nullptr;
    const int w = x1 - x0, h = y1 - y0;
    std::vector<uint8_t> topDown(static_cast<size_t>(w) * h * 4);
    const SDL_Rect area{x0, fh - y1, w, h};
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, topDown.data(), w * 4) != 0) {
        Log::write(std::string("Could not read the frame back: ") + SDL_GetError());
        return nullptr;
    }
    auto out = std::make_shared<Texture>(w, h);
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(&out->pixels()[static_cast<size_t>(y) * row], &topDown[static_cast<size_t>(h - 1 - y) * row], row);
    out->apply();
    return out;
}

// ---- commands ------------------------------------------------------------

namespace {

constexpr float kSnap = 0.01f;
bool same(float a, float b) { return std::fabs(a - b) < kSnap; }

// An upright rectangle (lower-left, upper-left, upper-right, lower-right)
// whose texture runs the same way: drawn by SDL's rectangle paths, which
// are far cheaper than triangles in the software renderer.
bool uprightRect(const std::vector<Vec2>& p, const std::vector<Vec2>& uv, bool textured) {
    if (p.size() != 4) return false;
    bool upright = same(p[0].x, p[1].x) && same(p[2].x, p[3].x) && same(p[0].y, p[3].y) && same(p[1].y, p[2].y) &&
                   p[3].x > p[0].x && p[1].y > p[0].y;
    if (!upright || !textured) return upright;
    return uv.size() == 4 && same(uv[0].x, uv[1].x) && same(uv[2].x, uv[3].x) && same(uv[0].y, uv[3].y) &&
           same(uv[1].y, uv[2].y) && uv[3].x > uv[0].x && uv[1].y > uv[0].y;
}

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
    const SDL_FRect dst{pts[0].x, outH_ - pts[1].y, pts[3].x - pts[0].x, pts[1].y - pts[0].y};
    if (!tex && !source) {
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    int w = 0, h = 0;
    if (source) w = (*source)->width(), h = (*source)->height();
    else SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    // Texture rows are bottom-up: v runs from the bottom row.
    const SDL_Rect src{static_cast<int>(std::lround(uvs[0].x * w)), static_cast<int>(std::lround((1 - uvs[1].y) * h)),
                       static_cast<int>(std::lround((uvs[3].x - uvs[0].x) * w)),
                       static_cast<int>(std::lround((uvs[1].y - uvs[0].y) * h))};
    if (src.w <= 0 || src.h <= 0) return false;
    // Where SDL's software renderer places it: the rectangle truncated.
    const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
    if (SDL_Texture* ready = source ? readyCopy(source->get(), src, to, col) : nullptr) {
        SDL_RenderCopy(renderer_, ready, nullptr, &to);
        return true;
    }
    if (!tex && !(tex = textureFor(*source))) return true;
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    SDL_RenderCopyF(renderer_, tex, &src, &dst);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

// A picture scaled or tinted, drawn by the software renderer: its ready
// copy, when one shows the same pixels as SDL's own scaling would.
SDL_Texture* Renderer::readyCopy(const Texture* source, const SDL_Rect& src, const SDL_Rect& to, SDL_Color col) {
    if (!software_ || !source) return nullptr;
    const ReadyPictures::Tint tint{col.r, col.g, col.b, col.a};
    const bool scaled = to.w != src.w || to.h != src.h;
    if (!scaled && tint == ReadyPictures::Tint{}) return nullptr;  // a plain blit already
    return ready_.get(renderer_, *source, src, to.w, to.h, tint, source->filterMode == FilterMode::Bilinear);
}

// A picture the software renderer draws from a ready copy (an upright one)
// is clipped from that copy, and so shows the same pixels drawn in part as
// drawn whole.
bool Renderer::clipsExactly(const DrawCommand& c) const {
    if (!software_) return false;
    std::vector<Vec2> pts, uvs;
    const Texture* t = nullptr;
    if (c.kind == DrawCommand::Kind::Quad && c.quad.texture) {
        const DrawQuad& q = c.quad;
        pts.assign(q.corners, q.corners + 4);
        uvs = {{q.uvMin.x, q.uvMin.y}, {q.uvMin.x, q.uvMax.y}, {q.uvMax.x, q.uvMax.y}, {q.uvMax.x, q.uvMin.y}};
        t = q.texture.get();
    } else if (c.kind == DrawCommand::Kind::Polygon && c.polygon.texture) {
        pts = c.polygon.points;
        uvs = c.polygon.uvs;
        t = c.polygon.texture.get();
    }
    if (!t || !uprightRect(pts, uvs, true)) return false;
    return ReadyPictures::fits(static_cast<int>(pts[3].x - pts[0].x), static_cast<int>(pts[1].y - pts[0].y));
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

// Wholly outside the frame or the clip: nothing to draw (the cards of a
// strip lie mostly off screen).
bool Renderer::offFrame(const std::vector<Vec2>& pts) const {
    if (pts.empty()) return true;
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const Vec2& p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    auto outside = [&](const Rect& a) { return x1 < a.x || x0 > a.x + a.w || y1 < a.y || y0 > a.y + a.h; };
    const Rect frame{0, 0, static_cast<float>(outW_), static_cast<float>(outH_)};
    return outside(clips_.empty() ? frame : clips_.back()) || (area_ && outside(*area_));
}

void Renderer::drawTriangles(SDL_Texture* tex, const std::vector<Vec2>& pts, const std::vector<Vec2>& uvs,
                             SDL_Color col, const std::vector<int>& indices) {
    std::vector<SDL_Vertex> v(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        v[i].position = {pts[i].x, outH_ - pts[i].y};  // y up to SDL's y down
        v[i].color = col;
        if (tex && i < uvs.size()) v[i].tex_coord = {uvs[i].x, 1 - uvs[i].y};  // texture rows are bottom-up
    }
    SDL_RenderGeometry(renderer_, tex, v.data(), int(v.size()), indices.data(), int(indices.size()));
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
    std::vector<Vec2> uvs{{q.uvMin.x, q.uvMin.y}, {q.uvMin.x, q.uvMax.y}, {q.uvMax.x, q.uvMax.y}, {q.uvMax.x, q.uvMin.y}};
    geometry(nullptr, pts, uvs, q.color, {0, 1, 2, 0, 2, 3}, q.texture ? &q.texture : nullptr);
}

// An upright rounded rectangle on whole pixels: its corners are the four
// quarters of an anti-aliased disc, the rest three plain rectangles.
bool Renderer::drawRoundedRect(const DrawQuad& q) {
    const std::vector<Vec2> pts(q.corners, q.corners + 4);
    if (!uprightRect(pts, {}, false)) return false;
    const SDL_Color col = toSdl(q.color);
    if (col.a == 0 || offFrame(pts)) return true;
    const int x0 = static_cast<int>(std::lround(pts[0].x)), x1 = static_cast<int>(std::lround(pts[3].x));
    const int y0 = static_cast<int>(std::lround(outH_ - pts[1].y)), y1 = static_cast<int>(std::lround(outH_ - pts[0].y));
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return true;
    const int r = std::min({static_cast<int>(std::lround(q.cornerRadius)), w / 2, h / 2});
    const Texture* discPicture = r > 0 ? discFor(r).get() : nullptr;
    const SDL_Rect whole{0, 0, 2 * r, 2 * r};
    SDL_Texture* disc = discPicture ? readyCopy(discPicture, whole, whole, col) : nullptr;
    const bool tinted = disc != nullptr;
    if (!disc && discPicture) disc = textureFor(discs_[r]);
    const int cr = disc ? r : 0;

    SDL_SetRenderDrawBlendMode(renderer_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    const SDL_Rect parts[3] = {{x0 + cr, y0, w - 2 * cr, h}, {x0, y0 + cr, cr, h - 2 * cr}, {x1 - cr, y0 + cr, cr, h - 2 * cr}};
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
    for (const auto& c : corners) SDL_RenderCopy(renderer_, disc, &c[0], &c[1]);
    return true;
}

// A white disc of that radius whose alpha is the pixel's coverage.
const std::shared_ptr<Texture>& Renderer::discFor(int radius) {
    if (auto it = discs_.find(radius); it != discs_.end()) return it->second;
    constexpr size_t kMaxDiscs = 64;
    if (discs_.size() >= kMaxDiscs) discs_.clear();  // their uploads and ready copies go with them
    const int side = 2 * radius;
    auto t = std::make_shared<Texture>(side, side);
    std::vector<uint8_t>& px = t->pixels();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            uint8_t* p = &px[(static_cast<size_t>(y) * side + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = Color::toByte(std::clamp(radius - d + 0.5f, 0.f, 1.f));
        }
    t->apply();
    return discs_[radius] = std::move(t);
}

void Renderer::drawPolygon(const DrawPolygon& p) {
    const bool textured = p.texture && p.uvs.size() == p.points.size();
    geometry(nullptr, p.points, p.uvs, p.color, fanIndices(p.points.size()), textured ? &p.texture : nullptr);
}

// Glyphs are drawn white into a cached texture at the on-screen size and
// tinted per vertex; the quad is placed by the baseline, rotated and scaled.
void Renderer::drawText(const DrawText& t) {
    if (t.text.empty() || t.color.a <= 0) return;
    const float sy = std::fabs(t.scaleY);
    const int size = std::clamp(static_cast<int>(std::lround(t.fontSize * sy)), 1, 1024);
    const Font* font = Font::get(size, t.bold);
    const TextEntry* e = font ? textFor(t.text, size, t.bold) : nullptr;
    if (!e) return;
    const float k = sy > 0 ? 1.f / sy : 1.f;  // the label's units per texture pixel
    const float a = t.angle * kPi / 180.f;
    const Vec2 ax = Vec2{std::cos(a), std::sin(a)} * t.scaleX, ay = Vec2{-std::sin(a), std::cos(a)} * t.scaleY;
    auto at = [&](float x, float y) { return t.baselineLeft + ax * (x * k) + ay * (y * k); };
    const float top = font->ascent(), bottom = top - e->h, right = static_cast<float>(e->w);
    std::vector<Vec2> pts{at(0, bottom), at(0, top), at(right, top), at(right, bottom)};
    if (std::fmod(t.angle, 360.f) == 0 || t.scaleX <= 0 || t.scaleY <= 0)
        return geometry(e->sdl, pts, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, t.color, {0, 1, 2, 0, 2, 3});
    // Turned text is copied turned: triangles lose parts of the glyphs.
    if (t.color.a <= 0 || offFrame(pts)) return;
    const Vec2 centre = (pts[0] + pts[2]) * 0.5f;
    const float w = right * k * t.scaleX, h = static_cast<float>(e->h);
    const SDL_FRect dst{centre.x - w / 2, outH_ - centre.y - h / 2, w, h};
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

// ---- caches --------------------------------------------------------------

SDL_Texture* Renderer::textureFor(const std::shared_ptr<Texture>& texture) {
    const Texture& t = *texture;
    TextureEntry& e = textures_[t.id()];
    if (!e.sdl) {
        e.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        if (!e.sdl) return nullptr;
        SDL_SetTextureBlendMode(e.sdl, SDL_BLENDMODE_BLEND);
        e.version = 0;
    }
    SDL_SetTextureScaleMode(e.sdl, t.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    e.owner = texture;
    e.drawnAt = paints_;
    if (e.version != t.version()) {  // one upload per frame however often apply() ran
        // Only the rectangle marked since the last upload, where that is known.
        const auto r = e.version ? t.changedSince(e.version) : std::nullopt;
        const Texture::Region all{0, 0, t.width(), t.height()};
        const Texture::Region& send = r ? *r : all;
        if (send.w > 0 && send.h > 0) {
            const size_t row = static_cast<size_t>(t.width()) * 4, part = static_cast<size_t>(send.w) * 4;
            std::vector<uint8_t> flipped(part * send.h);
            for (int y = 0; y < send.h; ++y)  // rows are stored bottom-up, sent top-down
                std::memcpy(&flipped[static_cast<size_t>(send.h - 1 - y) * part],
                            &t.pixels()[(send.y + y) * row + static_cast<size_t>(send.x) * 4], part);
            const SDL_Rect to{send.x, t.height() - send.y - send.h, send.w, send.h};
            SDL_UpdateTexture(e.sdl, &to, flipped.data(), static_cast<int>(part));
        }
        e.version = t.version();
    }
    return e.sdl;
}

// Those of pictures gone, and those not drawn for a while (a screen left,
// a picture kept by the cache): the software renderer's copy is a whole
// second picture.
void Renderer::dropDeadTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired() || it->second.drawnAt + kKeepUndrawnPaints < paints_) {
            ready_.drop(it->first);
            SDL_DestroyTexture(it->second.sdl);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

const Renderer::TextEntry* Renderer::textFor(const std::string& text, int size, bool bold) {
    const std::string key = textKey(text, size, bold);
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUse = ++useCounter_;
        return &it->second;
    }
    Font* font = Font::get(size, bold);
    SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font->handle(), text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!s) return nullptr;  // nothing visible (only spaces) or no font
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
    TextEntry e{tex, s->w, s->h, ++useCounter_};
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return &(texts_[key] = e);
}

// Keeps the text cache at its size by dropping the least recently drawn.
void Renderer::evictTexts() {
    if (texts_.size() <= kTextCacheSize) return;
    std::vector<std::pair<uint64_t, std::string>> byUse;
    for (auto& [key, e] : texts_) byUse.emplace_back(e.lastUse, key);
    std::sort(byUse.begin(), byUse.end());
    for (size_t i = 0; i < byUse.size() - kTextCacheSize; ++i) {
        auto it = texts_.find(byUse[i].second);
        SDL_DestroyTexture(it->second.sdl);
        texts_.erase(it);
    }
}

void installRenderSystem(App& app, Renderer& renderer) {
    app.addSystem(Phase::Render, [&renderer](App& a) {
        Screen::setSize(renderer.width(), renderer.height());
        renderer.frameEnded(a);
    });
}

}  // namespace engine
