#pragma once
// Executes draw lists with SDL2's renderer, into a window or an offscreen
// frame (a software renderer on a surface: no display, no video subsystem).
//
// Use from the main loop:
//   auto r = headless ? Renderer::openOffscreen(w, h) : Renderer::openWindow("Ondrel", w, h);
//   installRenderSystem(app, *r);   // r must outlive the app's frames
//   ... app.step(dt) ...
//   r->saveScreenshot("last.png");
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/painted_frame.h"
#include "engine/render/ready_pictures.h"
#include "engine/render/renderer_choice.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Color;
struct SDL_Rect;
struct SDL_FRect;
union SDL_Event;

namespace engine {

class App;
class Texture;
namespace renderer_parts {
struct ReadyDraw;
}
namespace software_limits {
struct Copy;
}

class Renderer {
public:
    // Both set the Screen size; nullptr (logged) on failure. A window gets
    // the renderer `mode` picks (see renderer_choice.h), logged once.
    static std::unique_ptr<Renderer> openWindow(const std::string& title, int width, int height,
                                                RendererMode mode = RendererMode::Auto);
    static std::unique_ptr<Renderer> openOffscreen(int width, int height);
    // An offscreen frame made again at another size (the Screen size with
    // it), as a window the user resizes; false (logged) for a window or when
    // the new frame cannot be made.
    bool resizeOffscreen(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool offscreen() const { return window_ == nullptr; }
    SDL_Window* window() const { return window_; }
    // Output size in pixels (a window may have been resized).
    int width() const;
    int height() const;

    // Builds the app's frame, draws it and presents it; a frame the same as
    // the one painted last is skipped unless painting is forced.
    void renderFrame(const App& app);
    // The end of a frame of `app`: a window paints it at once; an offscreen
    // frame only marks it unpainted, and paints when it is read (a
    // screenshot, paintPending) or when paintEveryFrame is set.
    void frameEnded(const App& app);
    // Paints the last ended frame if it is not painted yet (and its app is
    // still the running one).
    void paintPending();
    void setPaintEveryFrame(bool on) { paintEveryFrame_ = on; }
    // Frames painted (and presented) so far.
    uint64_t paintedFrames() const { return paintedFrames_; }
    // Clears to black and draws the list (does not present).
    void execute(const DrawList& list);
    void present();
    // The frame last drawn, as a PNG, encoded in memory and written through a
    // temporary file renamed into place. False (logged) when it cannot be written.
    bool saveScreenshot(const std::string& path);
    // A rectangle of the frame last drawn (screen pixels, origin lower-left),
    // clipped to the frame, as a new texture; null when nothing is left.
    std::shared_ptr<Texture> readPixels(Rect screenRect);

    size_t cachedTextCount() const { return texts_.size(); }
    size_t cachedTextBytes() const { return textBytes_; }
    // Pictures with a copy of their own in the SDL renderer.
    size_t uploadedPictureCount() const { return textures_.size(); }
    // Pictures kept scaled and tinted for the software renderer.
    const ReadyPictures& readyPictures() const { return ready_; }
    // Rendered texts kept: at most this many and, past the texts of the
    // paint at hand, this many bytes.
    static constexpr size_t kTextCacheSize = 256;
    static constexpr size_t kTextCacheBytes = 4u << 20;
    // Fonts kept open past a paint besides those its frame's texts are drawn
    // with (the sizes a label popping in passed are of no more use).
    static constexpr size_t kSpareFonts = 4;
    // A picture whose pixels can be made again keeps them this many paints
    // after a copy of it was last made (a star that twinkles now and then).
    static constexpr uint64_t kKeepCopiedPaints = 30;

private:
    Renderer() = default;
    struct TextureEntry {
        std::weak_ptr<Texture> owner;
        SDL_Texture* sdl = nullptr;
        uint64_t version = 0;
        uint64_t drawnAt = 0;  // the paint that last drew it
    };
    // A picture not drawn for this many paints gives its renderer copy back
    // (the copy is made again when it is drawn).
    static constexpr uint64_t kKeepUndrawnPaints = 240;
    // Such a picture, and the copies of it made by the paint that last made one.
    struct CopiedPicture {
        std::weak_ptr<Texture> picture;
        uint64_t copies = 0;
        uint64_t paint = 0;
    };
    struct TextEntry {
        SDL_Texture* sdl = nullptr;
        int w = 0, h = 0;
        uint64_t lastUse = 0;
        float ascent = 0;  // of its font: a text drawn again needs no open font
    };

    void setUp();
    void dropTextures();
    void draw(const DrawList& list, size_t from = 0);
    size_t coveredFrom(const DrawList& list, const SDL_Rect& r) const;
    void paintAreas(const std::vector<Rect>& areas);
    bool mostlyUnchanged(const std::vector<Rect>& areas) const;
    SDL_Rect pixelRect(const Rect& r) const;
    void drawQuad(const DrawQuad& q);
    bool fastRect(SDL_Texture* tex, const std::vector<Vec2>& pts, const std::vector<Vec2>& uvs, Color c,
                  const std::shared_ptr<Texture>* source);
    void fillRect(SDL_FRect r, SDL_Color col);
    void copyRect(SDL_Texture* tex, const software_limits::Copy& whole, const std::vector<Vec2>& pts,
                  const std::vector<Vec2>& uvs, SDL_Color col);
    SDL_Rect drawnRegion() const;
    SDL_Texture* readyCopy(const std::shared_ptr<Texture>& source, const SDL_Rect& src, const SDL_Rect& to,
                           SDL_Color col);
    std::optional<renderer_parts::ReadyDraw> readyDraw(const DrawCommand& c) const;
    bool clipsExactly(const DrawCommand& c) const;
    bool paintsAlike(const DrawCommand& a, const DrawCommand& b) const;
    void keepReadyCopies(const DrawList& list);
    void keepCornerCopy(const DrawQuad& q);
    SDL_Rect roundedBox(const DrawQuad& q) const;
    void drawReady(SDL_Texture* ready, const SDL_Rect& from, const SDL_Rect& to);
    void startPainting();
    bool offFrame(const std::vector<Vec2>& pts) const;
    bool outsideArea(const DrawCommand& c) const;
    void drawTriangles(SDL_Texture* tex, const std::vector<Vec2>& pts, const std::vector<Vec2>& uvs, SDL_Color col,
                       const std::vector<int>& indices);
    void drawCentredQuad(SDL_Texture* tex, const std::vector<Vec2>& pts, const std::vector<Vec2>& uvs, SDL_Color col);
    bool drawRoundedRect(const DrawQuad& q);
    const std::shared_ptr<Texture>& discFor(int radius);
    void drawPolygon(const DrawPolygon& p);
    void drawText(const DrawText& t);
    void pushClip(Rect r);
    void popClip();
    void applyClip();
    SDL_Texture* textureFor(const std::shared_ptr<Texture>& t);
    void afterCopies(const std::shared_ptr<Texture>& t);
    void letGoRestingPixels();
    const TextEntry* textFor(const std::string& text, int size, bool bold);
    void evictTexts();
    void dropDeadTextures();
    void geometry(SDL_Texture* tex, const std::vector<Vec2>& pts, const std::vector<Vec2>& uvs, Color c,
                  const std::vector<int>& indices, const std::shared_ptr<Texture>* source = nullptr);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int outW_ = 0;  // output size while drawing (culling, and the y flip)
    int outH_ = 0;
    std::vector<Rect> clips_;
    std::optional<Rect> area_;  // while painting only part of the frame (y up, whole pixels)
    bool retained_ = false;     // a window whose pixels stay between presents
    std::unordered_map<uint64_t, TextureEntry> textures_;
    std::unordered_map<std::string, TextEntry> texts_;
    std::unordered_map<int, std::shared_ptr<Texture>> discs_;  // anti-aliased discs by radius, for round corners
    std::unordered_map<uint64_t, CopiedPicture> copied_;       // by picture id
    ReadyPictures ready_;
    bool software_ = false;        // SDL's software renderer, which ready_ serves
    int readyW_ = 0, readyH_ = 0;  // the output size ready_ was made for
    uint64_t useCounter_ = 0;
    uint64_t paintFirstUse_ = 0;  // useCounter_ when the paint at hand began
    size_t textBytes_ = 0;
    uint64_t paints_ = 0;  // paints begun
    static int watchWindow(void* self, SDL_Event* e);

    PaintedFrame painted_;            // the last frame built and painted by renderFrame
    DrawList next_;                   // the frame being built, its storage reused
    bool presented_ = false;          // a window's back buffer is gone after present
    const App* unpainted_ = nullptr;  // the app whose last frame is not painted yet
    bool paintEveryFrame_ = false;
    uint64_t paintedFrames_ = 0;
};

// Registers the render phase: build the frame, draw it, present it (for an
// offscreen frame, only when something reads it: see frameEnded); also
// keeps the Screen size in step with the output size.
void installRenderSystem(App& app, Renderer& renderer);

}  // namespace engine
