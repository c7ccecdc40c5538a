#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/render/renderer_choice.h"
#include "engine/render/renderer_parts.h"
#include "engine/render/texture.h"
#include "engine/storage/store_file.h"
#include "engine/text/font.h"

namespace engine {

using renderer_parts::toSdl;
using renderer_parts::uprightRect;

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

namespace {
// The window's framebuffer format, which keeps no alpha: blended over an
// opaque pixel, a frame with an alpha channel keeps 254 where the window
// shows 255, and a saved picture would differ by the way it was made.
constexpr Uint32 kOffscreenFormat = SDL_PIXELFORMAT_RGB888;
}  // namespace

std::unique_ptr<Renderer> Renderer::openOffscreen(int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer);
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, kOffscreenFormat);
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

// The copies the SDL renderer holds go with it.
void Renderer::dropTextures() {
    ready_.clear();
    for (auto& [id, e] : textures_) SDL_DestroyTexture(e.sdl);
    for (auto& [key, e] : texts_) SDL_DestroyTexture(e.sdl);
    textures_.clear();
    texts_.clear();
    textBytes_ = 0;
}

bool Renderer::resizeOffscreen(int width, int height) {
    if (window_) {
        Log::write("A window is resized by its user, not by the app");
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                          kOffscreenFormat);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::write(std::string("Could not resize the offscreen frame: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    dropTextures();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = surface;
    renderer_ = renderer;
    painted_.forget();
    presented_ = false;
    setUp();
    return true;
}

Renderer::~Renderer() {
    if (window_) SDL_DelEventWatch(&Renderer::watchWindow, this);
    dropTextures();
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
        areas = painted_.damage(
            next_, frame, [this](const DrawCommand& c) { return clipsExactly(c); },
            [this](const DrawCommand& a, const DrawCommand& b) { return paintsAlike(a, b); });
        if (areas && areas->empty()) return;
    }
    if (areas && !(retained_ && mostlyUnchanged(*areas))) areas.reset();
    painted_.remember(next_);
    next_.clear();  // the frame painted before: its pictures may go now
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
    keepReadyCopies(painted_.list());
    SDL_RenderFlush(renderer_);
    if (!shown.empty()) SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
    presented_ = true;
}

namespace {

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
        if (q.texture || q.cornerRadius > 0 || toSdl(q.color).a != 255) continue;
        if (uprightRect({q.corners, q.corners + 4}, {}, false) && fills(q, outH_, r)) from = i;
    }
    return from;
}

// Pictures made ready for another output size are of no more use.
void Renderer::startPainting() {
    outW_ = width();
    outH_ = height();
    presented_ = false;
    ++paints_;
    paintFirstUse_ = useCounter_ + 1;
    dropDeadTextures();
    letGoRestingPixels();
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
            case DrawCommand::Kind::ClipPush:
                pushClip(c.clip);
                continue;
            case DrawCommand::Kind::ClipPop:
                popClip();
                continue;
            default:
                break;
        }
        if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) continue;
        if (outsideArea(c)) continue;
        if (c.kind == DrawCommand::Kind::Quad)
            drawQuad(c.quad);
        else if (c.kind == DrawCommand::Kind::Polygon)
            drawPolygon(c.polygon);
        else if (c.kind == DrawCommand::Kind::Text)
            drawText(c.text);
    }
    clips_.clear();
    applyClip();
    evictTexts();
    Font::keepRecent(kSpareFonts, renderer_parts::fontsDrawn(list));  // the frame's fonts and a few more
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
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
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

// A window on the software renderer is read as it shows (its framebuffer
// keeps its pixels); another window's back buffer is gone after present.
bool Renderer::saveScreenshot(const std::string& path) {
    paintPending();
    if (window_ && presented_ && !retained_) execute(painted_.list());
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
    if (window_ && presented_ && !retained_) execute(painted_.list());
    const int fw = width(), fh = height();
    const int x0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, fw);
    const int y0 = std::clamp(static_cast<int>(std::floor(r.y)), 0, fh);
    const int x1 = std::clamp(static_cast<int>(std::ceil(r.x + r.w)), 0, fw);
    const int y1 = std::clamp(static_cast<int>(std::ceil(r.y + r.h)), 0, fh);
    if (x1 <= x0 || y1 <= y0) return nullptr;
    const int w = x1 - x0, h = y1 - y0;
    auto out = std::make_shared<Texture>(w, h);
    std::vector<uint8_t>& px = out->pixels();
    const SDL_Rect area{x0, fh - y1, w, h};
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0) {
        Log::write(std::string("Could not read the frame back: ") + SDL_GetError());
        return nullptr;
    }
    // Read top row first; a texture holds the bottom row first.
    const size_t row = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> line(row);
    for (int y = 0; y < h / 2; ++y) {
        uint8_t* top = &px[static_cast<size_t>(y) * row];
        uint8_t* bottom = &px[static_cast<size_t>(h - 1 - y) * row];
        std::memcpy(line.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, line.data(), row);
    }
    out->apply();
    return out;
}

void installRenderSystem(App& app, Renderer& renderer) {
    app.addSystem(Phase::Render, [&renderer](App& a) {
        Screen::setSize(renderer.width(), renderer.height());
        renderer.frameEnded(a);
    });
}

}  // namespace engine
