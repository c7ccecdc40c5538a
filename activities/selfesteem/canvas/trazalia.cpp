/*
 * Runs a painting canvas: mouse or touch input becomes strokes on the pixels held by painting,
 * shown through drawingTexture, which borrows the same memory. start() finds the camera and
 * renderer, then InitializeEverything() builds or adopts the mesh, picks the size, takes the
 * buffers and reads the images. In a frame, update() casts the pointers onto the mesh, hands the
 * samples to PaintAt() and Join(), and uploads the changed rectangle when due. Borrowing must stop
 * before painting.pixels is replaced or destroyed. Spare buffers wait in a store shared by all
 * canvases.
 */
#include "activities/selfesteem/canvas/trazalia.h"

#include <algorithm>
#include <cmath>

#include "activities/selfesteem/canvas/mask_reader.h"
#include "activities/selfesteem/canvas/shape_lines.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/line_renderer.h"
#include "engine/world/mesh.h"
#include "engine/world/mesh_collider.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/physics_raycast.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {

using canvas::DrawMode;
using canvas::EraserMode;
using canvas::Vec2f;

namespace {

// Copies the pixels, so the image stays valid when the texture changes or goes away.
canvas::RgbaImage ImageOf(const engine::Texture& t) {
    canvas::RgbaImage out;
    out.width = t.width();
    out.height = t.height();
    out.bytes = t.pixels();
    return out;
}

engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return a + (b - a) * t; }

// Where the preview objects wait between lines: far off screen.
constexpr engine::Vec3 kAway{99999, 99999, 99999};

engine::Color ColourOf(canvas::Rgba c) { return engine::Color::bytes(c.r, c.g, c.b, c.a); }

// A 1024 x 1024 canvas needs about 9 MiB of fresh pages (painting, region
// marks, texture), which cost more than the rest of the scene's load. A
// canvas that ends leaves them here for the next one.
struct SpareBuffers {
    // Four bytes a pixel for the painting and one for the marks: 4 MiB and 1 MiB at 1024 x 1024.
    canvas::Bytes pixels, marks;
};
// Made at the first call and kept until the program ends, so memory can pass from one canvas to
// another. There is no lock around its use.
SpareBuffers& Spare() {
    static SpareBuffers spare;
    return spare;
}

}  // namespace

void Trazalia::LogLine(bool error, const std::string& text) const {
    engine::Log::write(std::string(error ? "Error" : "Warning") + " (" + object().name() + "): " + text);
}

// ---- creation --------------------------------------------------------------

void Trazalia::start() {
    // The mandala is chosen before StartupValidation() and InitializeEverything(), since both look
    // at maskTex. With no mandalas listed, maskTex keeps the value it was given.
    if (!texturasMandalas.empty()) {
        int index = NumeroMandala;
        if (index < 0 || index >= static_cast<int>(texturasMandalas.size())) {
            LogLine(true, "NumeroMandala " + std::to_string(index) + " is not one of the " +
                              std::to_string(texturasMandalas.size()) + " mandalas; painting mandala 0");
            index = 0;
        }
        maskTex = texturasMandalas[static_cast<size_t>(index)].imagenMandala;
    }
    // Both handles must be set before the validation below: its facts ask for the camera, and
    // CanvasMaterial() goes through the renderer.
    cam_ = engine::Handle<engine::Camera>(engine::Camera::main());
    myRenderer_ = engine::Handle<engine::MeshRenderer>(object().getComponent<engine::MeshRenderer>());
    if (!engine::EventSystem::current())
        LogLine(true, "The scene has no event system: the interface will not work properly");
    StartupValidation();
    InitializeEverything();
}

// Gathers what the scene provides into plain facts and leaves the rules to
// canvas::StartupValidation, then logs the messages it returns. Without a renderer both material
// facts are false.
void Trazalia::StartupValidation() {
    const engine::Material* material = CanvasMaterial();
    canvas::StartupFacts facts;
    facts.hasMainCamera = static_cast<bool>(cam_);
    facts.hasUserInterface = static_cast<bool>(userInterface);
    facts.customBrushCount = static_cast<int>(customBrushes.size());
    facts.customPatternCount = static_cast<int>(customPatterns.size());
    facts.hasMaskTex = maskTex != nullptr;
    facts.materialHasTargetProperty = material && material->hasProperty(targetTexture);
    facts.materialHasImage = MaterialHasImage();
    for (const auto& m : canvas::StartupValidation(*this, painting, facts)) LogLine(m.error, m.text);
}

// Null without a renderer or without a material on it, so callers test the result before using it.
engine::Material* Trazalia::CanvasMaterial() const { return myRenderer_ ? myRenderer_->material.get() : nullptr; }

bool Trazalia::MaterialHasImage() const {
    const engine::Material* m = CanvasMaterial();
    return m && m->getTexture(targetTexture) != nullptr;
}

// Runs at the start and again from SetCanvasImage(). The order matters: the mesh and the canvas
// size come before the preview objects are scaled, and the material's own image is read before the
// drawing texture takes its place.
void Trazalia::InitializeEverything() {
    SetUpLinePreview();
    painting.UpdateBrushValues();
    pixelUVs.fill({});
    pixelUVOlds.fill({});
    offQuadAtStart_.fill(false);
    if (createCanvasMesh) {
        CreateFullScreenQuad();
    } else {
        if (connectBrushStokes)
            LogLine(false,
                    "Custom mesh used, but connectBrushStokes is enabled, it can cause problems on the mesh "
                    "borders wrapping");
        auto* collider = object().getComponent<engine::MeshCollider>();
        if (!collider) LogLine(true, "The canvas has no mesh collider: the raycast cannot hit it");
        if (!myRenderer_ || !myRenderer_->mesh) LogLine(false, "The canvas has no mesh: it will not be visible");
        // The collider's mesh is the one the raycast hits, so it serves as mesh_. PixelToWorld()
        // and QuadScreenCorners() work with it if it has exactly four vertices.
        if (collider) mesh_ = collider->sharedMesh;
    }

    canvas::SizeInput size{engine::Screen::width(), engine::Screen::height(), std::nullopt, std::nullopt};
    if (useMaskImage) {
        // SetMaskImage() may drop the outline and set maskTex to null when the material cannot
        // take one, so maskTex is tested after the call and not before.
        SetMaskImage(maskTex);
        if (maskTex) size.maskSize = std::make_pair(maskTex->width(), maskTex->height());
    }
    // Taken while the material still holds its own image. Further down the same property is given
    // drawingTexture, and this pointer would then find the canvas itself.
    std::shared_ptr<engine::Texture> clearing = MaterialHasImage() ? CanvasMaterial()->getTexture(targetTexture)
                                                                   : nullptr;
    if (clearing) size.materialImage = std::make_pair(clearing->width(), clearing->height());
    const canvas::CanvasSize chosen = canvas::ChooseCanvasSize(*this, size);
    for (const auto& m : chosen.messages) LogLine(m.error, m.text);

    TakeBuffers(chosen.width, chosen.height);
    if (clearing) {
        painting.usingClearingImage = true;
        ReadClearingImage();
    }
    if (engine::Material* m = CanvasMaterial()) m->setTexture(targetTexture, drawingTexture);
    // The outline of an earlier run must not stay behind: after a size mismatch maskPixels remains
    // null. With no outline at all, ReadMaskImage() returns at once.
    painting.maskPixels.reset();
    if (maskTex && (maskTex->width() != painting.texWidth || maskTex->height() != painting.texHeight))
        LogLine(true, "The outline's size differs from the canvas's: fills and locks on the outline do nothing");
    else
        ReadMaskImage();
    drawingTexture->filterMode = filterMode == canvas::TextureFilter::Point ? engine::FilterMode::Point
                                                                            : engine::FilterMode::Bilinear;

    ReadCustomImages();
    // gridResolution is the number of cells across the width: 1024 pixels at 8 cells give a
    // gridSize of 128. A result of 0, also reached with more cells than pixels, turns snapping off
    // in SnapToGrid().
    gridSize = gridResolution > 0 ? painting.texWidth / gridResolution : 0;
    if (debugMode)
        engine::Log::write("Texture resolution:" + std::to_string(painting.texWidth) + "x" +
                           std::to_string(painting.texHeight));
    // After SetCanvasImage() the earlier steps belong to a picture that has been replaced.
    painting.undo.Clear();
    // Starts the fill preparation anew for the buffers just taken; PrepareAhead() works through it
    // a step a frame.
    preparing_ = true;
    initialised_ = true;
    UpdateLineModePreviewObjects();
    // A picture taken from the material is put in place by clearing to it, without an undo step,
    // and ClearImage() uploads it.
    if (painting.usingClearingImage)
        ClearImage(false);
    else
        Upload();  // made in the clear colour
}

// Lets the memory be allocated and written before a canvas needs it. Assigning zeros touches the
// whole block, so that cost is paid here and not in TakeBuffers(). A buffer that is already large
// enough is left as it is.
void Trazalia::PrepareBuffers(int width, int height) {
    if (BuffersReady(width, height)) return;
    SpareBuffers& spare = Spare();
    const size_t count = static_cast<size_t>(std::max(1, width)) * static_cast<size_t>(std::max(1, height));
    if (spare.pixels.capacity() < count * 4) spare.pixels.assign(count * 4, 0);
    if (spare.marks.capacity() < count) spare.marks.assign(count, 0);
}

// Compares capacity, not size, because a buffer handed back may be empty and still own its memory.
// A width or height below 1 counts as 1; 1024 x 1024 needs 4194304 bytes of pixels and 1048576
// marks.
bool Trazalia::BuffersReady(int width, int height) {
    const SpareBuffers& spare = Spare();
    const size_t count = static_cast<size_t>(std::max(1, width)) * static_cast<size_t>(std::max(1, height));
    return spare.pixels.capacity() >= count * 4 && spare.marks.capacity() >= count;
}

// The painting sized, with the spare buffers' memory when there are some.
// The drawing texture shows the painting's own pixels: no copy of 4 MiB to
// make, fill and keep in step.
void Trazalia::TakeBuffers(int width, int height) {
    // Has to come before the resize, which changes the very pixels the old texture is showing.
    if (drawingTexture) drawingTexture->stopBorrowing();  // a holder of the last one keeps its picture
    SpareBuffers& spare = Spare();
    // When InitializeEverything() runs again the painting still has its own buffers, and these are
    // kept instead of the spare ones.
    if (painting.pixels.empty()) painting.pixels.swap(spare.pixels);
    if (painting.lockMaskPixels.empty()) painting.lockMaskPixels.swap(spare.marks);
    painting.Resize(width, height, painting.clearColor);  // cleared as it is made
    // The texture is given the address of painting.pixels, so it depends on this object until
    // stopBorrowing() is called. onDestroy() and the destructor both do that.
    drawingTexture = engine::Texture::borrowing(painting.texWidth, painting.texHeight, &painting.pixels);
    // Frees what the painting did not take, so no unused megabytes stay behind while this canvas
    // lives.
    spare = {};
}

void Trazalia::SetUpLinePreview() {
    if (auto* line = object().getComponent<engine::LineRenderer>())
        lineRenderer = engine::Handle<engine::LineRenderer>(line);
    if (previewLineCircle) {
        // The null tests let a second InitializeEverything() reuse the two markers instead of
        // adding another pair to the scene.
        if (!previewLineCircleStart)
            previewLineCircleStart = engine::Handle<engine::Object>(&app().instantiate(*previewLineCircle));
        if (!previewLineCircleEnd)
            previewLineCircleEnd = engine::Handle<engine::Object>(&app().instantiate(*previewLineCircle));
    }
    HideLinePreview();
}

// Hides by moving, not by switching objects off: both ends of the line go to the same far point,
// and DrawShapeLinePreview() brings them back by setting positions.
void Trazalia::HideLinePreview() {
    if (lineRenderer) lineRenderer->setPositions({kAway, kAway});
    for (auto* marker : {previewLineCircleStart.get(), previewLineCircleEnd.get()})
        if (marker) marker->setWorldPosition(kAway);
}

// The line as wide as the brush and the markers a little smaller, in the
// paint colour; canvas pixels are turned into world units of the quad.
void Trazalia::UpdateLineModePreviewObjects() {
    // The world distance between two neighbouring pixels gives the scale. Without a four-cornered
    // mesh both points are zero and the scale falls back to 1.
    const engine::Vec3 a = PixelToWorld(0, 0), b = PixelToWorld(1, 0);
    const float unitsPerPixel = std::fabs(b.x - a.x) > 0 ? std::fabs(b.x - a.x) : 1.0f;
    // On a quad 8 units wide with 1024 pixels, brush 32 and resolutionScaler 1 give a size of
    // 0.25: the line is 0.5 wide and the markers are scaled to 0.2.
    const float size = static_cast<float>(painting.brushSize) * unitsPerPixel / resolutionScaler;
    if (lineRenderer) {
        lineRenderer->color = ColourOf(painting.paintColor);
        lineRenderer->startWidth = lineRenderer->endWidth = 2 * size;
    }
    for (auto* marker : {previewLineCircleStart.get(), previewLineCircleEnd.get()}) {
        if (!marker) continue;
        marker->transform.localScale = {0.8f * size, 0.8f * size, 0.8f * size};
        if (auto* sprite = marker->getComponent<engine::SpriteRenderer>())
            sprite->color = ColourOf(painting.paintColor);
    }
}

// Size and colour changes go through these two setters so that the preview follows; changing
// painting directly would leave the line and markers as they were.
void Trazalia::SetBrushSize(int newSize) {
    painting.SetBrushSize(newSize);
    UpdateLineModePreviewObjects();
}

void Trazalia::SetPaintColor(canvas::Rgba c) {
    painting.SetPaintColor(c);
    UpdateLineModePreviewObjects();
}

// Logs and returns null for an index outside the list or an empty slot. The pointer returned
// belongs to the list and is valid while the list holds that texture.
const engine::Texture* Trazalia::CustomImage(const std::vector<std::shared_ptr<engine::Texture>>& list, int index,
                                             const char* what) const {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)]) {
        LogLine(true, std::string(what) + " " + std::to_string(index) + " does not exist");
        return nullptr;
    }
    return list[static_cast<size_t>(index)].get();
}

void Trazalia::ReadCurrentCustomBrush() {
    if (const auto* b = CustomImage(customBrushes, selectedBrush, "Custom brush"))
        painting.ReadCurrentCustomBrush(ImageOf(*b));
}

void Trazalia::ReadCurrentCustomPattern() {
    if (customPatterns.empty()) {
        engine::Log::write("Problem: No custom patterns assigned on " + object().name());
        return;
    }
    if (const auto* p = CustomImage(customPatterns, selectedPattern, "Pattern"))
        painting.ReadCurrentCustomPattern(ImageOf(*p));
}

// The brush is read here if the canvas starts in the custom brush mode. A later change to that
// mode needs a call to ReadCurrentCustomBrush() first.
void Trazalia::ReadCustomImages() {
    if (!customPatterns.empty()) ReadCurrentCustomPattern();
    if (useCustomBrushes && drawMode == DrawMode::CustomBrush) ReadCurrentCustomBrush();
}

void Trazalia::CreateFullScreenQuad() {
    // Without a camera the screen corners cannot be turned into world points, and mesh_ stays as
    // it was.
    if (!cam_) return;
    std::array<engine::Vec2, 4> corners;
    if (referenceArea) {
        std::vector<engine::Canvas*> canvases;
        // Walks up from the reference area, so the first canvas found is the nearest one, and its
        // scale factor is the one used even when more are reported.
        for (engine::Object* o = referenceArea->object().parent(); o; o = o->parent())
            if (auto* c = o->getComponent<engine::Canvas>()) canvases.push_back(c);
        if (canvases.empty()) LogLine(true, "referenceArea has no interface canvas among its parents");
        if (canvases.size() > 1) LogLine(true, "referenceArea has more than one interface canvas among its parents");
        if (!canvases.empty()) canvasScaleFactor = canvases.front()->scaleFactor();
        engine::Vec2 c[4];
        referenceArea->screenCorners(c);
        std::copy(c, c + 4, corners.begin());
    } else {
        const float w = static_cast<float>(engine::Screen::width()) + canvasSizeAdjust.x;
        const float h = static_cast<float>(engine::Screen::height()) + canvasSizeAdjust.y;
        corners = {engine::Vec2{0, 0}, {0, h}, {w, h}, {w, 0}};
    }
    mesh_ = std::make_shared<engine::Mesh>();
    // The corners run lower-left, upper-left, upper-right, lower-right, matching the uv list
    // below. PixelToWorld() and GetScreenshot() count on this order.
    for (const auto& c : corners) mesh_->vertices.push_back(cam_->screenToWorld({c.x, c.y, 1}));
    mesh_->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh_->triangles = {0, 1, 2, 0, 2, 3};
    mesh_->recalculateBounds();
    if (myRenderer_) myRenderer_->mesh = mesh_;
    auto* collider = object().getComponent<engine::MeshCollider>();
    if (!collider) collider = &object().addComponent<engine::MeshCollider>();
    // The collider shares the visible mesh, so the texture coordinates of a raycast hit are those
    // of the picture drawn there.
    collider->sharedMesh = mesh_;
}

void Trazalia::SetMaskImage(std::shared_ptr<engine::Texture> texture) {
    engine::Material* material = CanvasMaterial();
    // Tested before the null check, so a material that takes no outline switches the whole feature
    // off whatever texture is passed.
    if (material && !canvas::MaterialTakesMask(material->name())) {
        for (const auto& m : canvas::MaskDroppedMessages()) LogLine(m.error, m.text);
        painting.useMaskLayerOnly = false;
        useMaskImage = false;
        maskTex = nullptr;
        return;
    }
    if (!texture) return;
    // The fills compare outline and canvas pixel by pixel, so the sizes must agree. During
    // initialisation the canvas size is not yet chosen, and InitializeEverything() makes this test
    // later.
    if (initialised_ && (texture->width() != painting.texWidth || texture->height() != painting.texHeight)) {
        LogLine(true, "The outline is " + std::to_string(texture->width()) + "x" + std::to_string(texture->height()) +
                          ", the canvas " + std::to_string(painting.texWidth) + "x" +
                          std::to_string(painting.texHeight) + ": outline not changed");
        return;
    }
    maskTex = std::move(texture);
    if (material) material->setTexture("_MaskTex", maskTex);
    // Before initialisation ends, InitializeEverything() reads the outline itself, once the size
    // is known.
    if (initialised_) ReadMaskImage();
    textureNeedsUpdate = true;
}

// Without erosion the outline is read as it stands: the canvas shares the
// texture's bytes instead of copying 4 MiB on every load.
void Trazalia::ReadMaskImage() {
    if (!maskTex) return;
    if (!smoothenMaskEdges) {
        // This shared pointer points at the bytes but owns the texture, so they stay valid even
        // after maskTex is replaced. A change to the texture's bytes would be seen by the painting
        // too.
        painting.maskPixels = std::shared_ptr<const canvas::Bytes>(maskTex, &maskTex->pixels());
        return;
    }
    // Smoothing alters the pixels, so it works on a copy and the texture keeps its own. It depends
    // on paintThreshold as it stands now; a later change needs another call.
    painting.maskPixels = std::make_shared<const canvas::Bytes>(
        canvas::ReadMaskImage(ImageOf(*maskTex), smoothenMaskEdges, painting.paintThreshold));
}

void Trazalia::ReadClearingImage() {
    // Expects a material that still holds its own image, without testing for it: the caller has
    // checked that and has not yet set drawingTexture on the material.
    const auto image = CanvasMaterial()->getTexture(targetTexture);
    drawingTexture->loadRaw(image->pixels());
    drawingTexture->apply();
    painting.clearPixels = drawingTexture->pixels();
}

void Trazalia::SetCanvasImage(std::shared_ptr<engine::Texture> texture) {
    // InitializeEverything() finds the new image on the material and takes it as the clearing
    // image, so the painting and its undo steps start afresh.
    if (engine::Material* m = CanvasMaterial()) m->setTexture(targetTexture, std::move(texture));
    // Lifts the size test in SetMaskImage(), which would otherwise hold the outline against the
    // old canvas size.
    initialised_ = false;
    InitializeEverything();
}

Trazalia::~Trazalia() {
    // The material or another holder may keep the texture alive longer than this object, whose
    // pixels it must then no longer point to.
    if (drawingTexture) drawingTexture->stopBorrowing();
}

// A canvas that never started has nothing to leave: it keeps the spare
// buffers for the next one.
void Trazalia::onDestroy() {
    if (drawingTexture) drawingTexture->stopBorrowing();  // the painting's pixels go with it
    SpareBuffers& spare = Spare();
    // Hands on the marks if they are larger than the spare ones. A canvas that never started has a
    // capacity of 0, which cannot exceed the spare one.
    if (painting.lockMaskPixels.capacity() > spare.marks.capacity()) spare.marks = std::move(painting.lockMaskPixels);
    painting = canvas::PixelCanvas{};
}

// ---- operations ------------------------------------------------------------

// The texture shows the painting's pixels: only the rectangle painted since
// the last upload is marked for the renderer to send.
void Trazalia::Upload() {
    // Cleared first, so paint added after this upload asks for a new one. A changed rectangle [10,
    // 14) x [20, 22) is sent as x 10, y 20, width 4, height 2; an empty one sends nothing.
    textureNeedsUpdate = false;
    const canvas::PixelRect r = painting.TakeChanged();
    if (!r.empty()) drawingTexture->applyRegion(r.x0, r.y0, r.width(), r.height());
}

// True when the next frame has nothing to do here. Unfinished preparation is tested first, as it
// needs frames to go on even without input; a waiting upload also keeps the canvas awake.
bool Trazalia::resting() const {
    if (preparing_) return false;
    if (isZoomingOrPanning || !drawingTexture) return true;
    const engine::Input& in = engine::Input::current();
    const engine::PointerPoll p = in.pointer(0);
    return !textureNeedsUpdate && !p.pressed && !p.released && !p.held && in.touchCount() == 0 && in.keys().empty();
}

void Trazalia::UploadIfDue() {
    const double now = app().time().time;
    // With an interval of 0.1 an upload at 5.0 sets the next to 5.1. Paint added at 5.04 keeps the
    // flag set and goes out with the later upload; realTimeTexUpdate skips the wait.
    if (!textureNeedsUpdate || !(realTimeTexUpdate || now >= nextTextureUpdate)) return;
    nextTextureUpdate = now + textureUpdateSpeed;
    Upload();
}

void Trazalia::DoUndo() {
    // Uploads at once, past the interval, and does nothing when painting reports no step undone.
    if (painting.DoUndo()) Upload();
}

void Trazalia::ClearImage(bool updateUndoBuffer) {
    painting.ClearImage(updateUndoBuffer);
    if (drawingTexture) Upload();
}

void Trazalia::SetPanZoomMode(bool state) {
    // The flag stops painting in update() and lets resting() report true, besides the component
    // being disabled.
    isZoomingOrPanning = state;
    setEnabled(!state);
}

void Trazalia::HideUI() {
    if (userInterface) userInterface->setActive(false);
    // The flag follows even without a userInterface object: the painting code tests it to pair a
    // hide at the press with a show at the lift.
    isUIVisible = false;
}

void Trazalia::ShowUI() {
    if (userInterface) userInterface->setActive(true);
    isUIVisible = true;
}

std::shared_ptr<engine::Texture> Trazalia::GetCanvasAsTexture() const {
    // A separate texture, since drawingTexture goes on showing the live pixels while the child
    // paints.
    auto t = std::make_shared<engine::Texture>(painting.texWidth, painting.texHeight);
    t->loadRaw(painting.pixels);
    t->apply();
    return t;
}

std::array<engine::Vec2, 4> Trazalia::QuadScreenCorners() const {
    std::array<engine::Vec2, 4> out{};
    // Anything but a mesh of four vertices gives four zero corners, and GetScreenshot() then asks
    // for a rectangle of no size.
    if (!cam_ || !mesh_ || mesh_->vertices.size() != 4) return out;
    for (size_t i = 0; i < 4; ++i) out[i] = cam_->worldToScreen(mesh_->vertices[i]).xy();
    return out;
}

std::shared_ptr<engine::Texture> Trazalia::GetScreenshot(engine::Renderer& renderer) {
    // A frame is drawn first so that the pixels read back include the latest painting.
    renderer.renderFrame(app());
    const auto c = QuadScreenCorners();
    // Corners 0 and 2 lie opposite each other: (100, 50) and (900, 650) give the rectangle at 100,
    // 50 with size 800 x 600. Minimum and absolute value keep it right for a mirrored quad.
    const float x0 = std::min(c[0].x, c[2].x), y0 = std::min(c[0].y, c[2].y);
    return renderer.readPixels({x0, y0, std::fabs(c[2].x - c[0].x), std::fabs(c[2].y - c[0].y)});
}

engine::Vec3 Trazalia::PixelToWorld(float x, float y) const {
    if (!mesh_ || mesh_->vertices.size() != 4) return {};
    // On a 1024 x 1024 canvas pixel (256, 768) has u 0.25 and v 0.75. A quad from (0, 0) to (8, 8)
    // puts it at (2, 6): first along the bottom and top edges by u, then between them by v.
    const float u = x / static_cast<float>(painting.texWidth), v = y / static_cast<float>(painting.texHeight);
    const auto& q = mesh_->vertices;  // lower-left, upper-left, upper-right, lower-right
    const engine::Vec2 bottom = Lerp(q[0].xy(), q[3].xy(), u), top = Lerp(q[1].xy(), q[2].xy(), u);
    const engine::Vec2 p = Lerp(bottom, top, v);
    return {p.x, p.y, q[0].z};
}

// ---- every frame -------------------------------------------------------------

// The screen's first frame is its fader's and its second the first to draw
// the canvas's pictures. In the frames after those, one step a frame, the
// first fill's work is done ahead: a child's first tap then costs what the
// later ones do.
void Trazalia::PrepareAhead() {
    // The first two frames are counted and nothing more; the third does the first step. The count
    // is not reset by SetCanvasImage(), so a new picture is prepared from the next frame on.
    if (framesSeen_ < 2) {
        ++framesSeen_;
        return;
    }
    // PrepareFills() returns whether more steps remain; once it returns false, resting() may
    // report true.
    if (preparing_) preparing_ = painting.PrepareFills();
}

void Trazalia::update() {
    PrepareAhead();
    if (isZoomingOrPanning || !drawingTexture) return;
    if (enableTouch)
        TouchPaint();
    else
        MousePaint();
    // Comes after the painting, so strokes of this frame can be shown in the same frame.
    UploadIfDue();
    if (engine::Input::current().keyDown(engine::Key::K)) DoUndo();
}

bool Trazalia::Raycast(engine::Vec2 screen, Vec2f& sample) const {
    if (!cam_) return false;
    const auto hit = engine::raycastFromScreen(*cam_.get(), screen, paintLayerMask);
    // The nearest hit must be this canvas: another object in front of it on the same layers blocks
    // painting. On a miss sample is left unchanged.
    if (!hit || hit->object != &object()) return false;
    // Texture coordinates become pixels: (0.5, 0.25) on 1024 x 1024 gives (512, 256). A coordinate
    // of exactly 1 gives 1024, one past the last column.
    sample = {hit->textureCoord.x * static_cast<float>(painting.texWidth),
              hit->textureCoord.y * static_cast<float>(painting.texHeight)};
    return true;
}

void Trazalia::PaintAt(Vec2f sample) {
    const int x = static_cast<int>(sample.x), y = static_cast<int>(sample.y);
    switch (drawMode) {
        case DrawMode::Default:
            painting.DrawCircle(x, y);
            break;
        case DrawMode::CustomBrush:
            painting.DrawCustomBrush(x, y);
            break;
        case DrawMode::FloodFill:
            painting.CallFloodFill(x, y);
            break;
        case DrawMode::Pattern:
            painting.DrawPatternCircle(x, y);
            break;
        case DrawMode::ShapeLines:
            // This mode puts no paint down yet: it moves the preview, and FinishShapeLine() paints
            // when the pointer lifts. Snapping here also snaps the start that the preview stores.
            if (snapLinesToGrid)
                DrawShapeLinePreview(canvas::SnapToGrid(x, gridSize), canvas::SnapToGrid(y, gridSize));
            else
                DrawShapeLinePreview(x, y);
            break;
        case DrawMode::Eraser:
            if (eraserMode == EraserMode::Default)
                painting.EraseWithImage(x, y);
            else
                painting.EraseWithBackgroundColor(x, y);
            break;
    }
}

// Closes the gap between two samples of a fast stroke, with the tool PaintAt() uses at the
// samples. Fills and straight lines have nothing to join.
void Trazalia::Join(Vec2f from, Vec2f to) {
    switch (drawMode) {
        case DrawMode::Default:
            painting.DrawLine(from, to);
            break;
        case DrawMode::CustomBrush:
            painting.DrawLineWithBrush(from, to);
            break;
        case DrawMode::Pattern:
            painting.DrawLineWithPattern(from, to);
            break;
        case DrawMode::Eraser:
            if (eraserMode == EraserMode::BackgroundColor)
                painting.EraseWithBackgroundColorLine(from, to);
            else
                painting.EraseWithImageLine(from, to);
            break;
        case DrawMode::FloodFill:
        case DrawMode::ShapeLines:
            break;
    }
}

// The touches of this frame from the pointer events: a finger that went
// down is Began, one that moved Moved, one that went up Ended, and one
// still down without an event Stationary.
std::vector<Trazalia::Touch> Trazalia::ReadTouches() {
    std::vector<Touch> out;
    auto find = [&](int id) -> Touch* {
        for (auto& t : out)
            if (t.fingerId == id) return &t;
        return nullptr;
    };
    // Fingers held since the last frame come first as Stationary, and the events below then change
    // their phase. heldTouches_ is the memory between frames, so this must run once a frame.
    for (const auto& [id, at] : heldTouches_) out.push_back({id, Phase::Stationary, at});
    const engine::Input& input = engine::Input::current();
    for (const auto& p : input.pointers()) {
        if (p.id > 0 && !input.multiTouchEnabled) continue;
        Touch* t = find(p.id);
        // A pointer touches from its press to its lift: a mouse that only
        // moves over the drawing is no touch.
        if (!t && p.phase != engine::PointerInput::Phase::Down) continue;
        if (!t) {
            out.push_back({p.id, Phase::Stationary, p.position});
            // Used until the end of this event only: a later push_back may move the entries, and
            // find() looks the finger up again.
            t = &out.back();
        }
        t->position = p.position;
        using P = engine::PointerInput::Phase;
        // Began outlasts later events of the same frame, so a tap that goes down and up within one
        // frame still paints. It is not held afterwards, and TouchPaint() can finish the stroke at
        // once.
        if (p.phase == P::Down)
            t->phase = Phase::Began;
        else if (p.phase == P::Up && t->phase != Phase::Began)
            t->phase = Phase::Ended;
        else if (p.phase == P::Move && t->phase == Phase::Stationary)
            t->phase = Phase::Moved;
        // The negative number marks a lifted finger: 2 becomes -3, and the same sum turns -3 back
        // into 2 below. Meanwhile find(2) no longer matches, so a new press of finger 2 in this
        // frame starts a touch of its own.
        if (p.phase == P::Up) t->fingerId = -1 - t->fingerId;  // ends with this frame
    }
    heldTouches_.clear();
    for (auto& t : out) {
        if (t.fingerId >= 0)
            heldTouches_.push_back({t.fingerId, t.position});
        else
            t.fingerId = -1 - t.fingerId;
    }
    std::sort(out.begin(), out.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
    return out;
}

void Trazalia::TouchPaint() {
    // Read before the interface tests, so heldTouches_ stays in step even in frames that paint
    // nothing.
    const std::vector<Touch> touches = ReadTouches();
    if (const engine::EventSystem* es = engine::EventSystem::current()) {
        // One finger on the interface stops all of them for this frame. If the last finger lifts
        // there, wasTouching stays set and the stroke is finished in a later frame.
        for (const auto& t : touches)
            if (es->isPointerOverUi(t.fingerId)) return;
        if (es->selected()) return;
    }
    for (const auto& t : touches) {
        const int f = t.fingerId;
        // The per-finger arrays are indexed by finger number, so numbers outside them are skipped;
        // loggedFingers_ keeps the warning to one per finger.
        if (f < 0 || f >= kFingerSlots) {
            if (std::find(loggedFingers_.begin(), loggedFingers_.end(), f) == loggedFingers_.end()) {
                loggedFingers_.push_back(f);
                LogLine(false, "Finger " + std::to_string(f) + " ignored: only fingers 0 to 19 paint");
            }
            continue;
        }
        const auto slot = static_cast<size_t>(f);
        if (t.phase == Phase::Began) {
            offQuadAtStart_[slot] = false;
            wasTouching = true;
            if (hideUIWhilePainting && isUIVisible) HideUI();
            // Taken before the first pixel of the stroke, so undo brings back the picture as it
            // was before it.
            if (painting.undoEnabled) painting.GrabUndoBufferNow();
            if (painting.useLockArea) {
                Vec2f sample;
                if (!Raycast(t.position, sample)) {
                    // No lock of its own: this finger paints nothing until it lifts.
                    wentOutside = true;
                    offQuadAtStart_[slot] = true;
                    return;
                }
                pixelUVs[slot] = sample;
                if (wentOutside) {
                    pixelUVOlds[slot] = pixelUVs[slot];
                    wentOutside = false;
                }
                // The lock grows from the pixel under the finger and must exist before PaintAt()
                // below, which paints within it.
                painting.CreateAreaLockMask(static_cast<int>(sample.x), static_cast<int>(sample.y));
            }
        }
        if (offQuadAtStart_[slot]) continue;
        if (t.phase == Phase::Began || t.phase == Phase::Moved) {
            Vec2f sample;
            if (Raycast(t.position, sample)) {
                // On a new press this moves the end of the finger's previous stroke into
                // pixelUVOlds; the line for Began further down replaces it.
                pixelUVOlds[slot] = pixelUVs[slot];
                pixelUVs[slot] = sample;
                lastLineSample_ = sample;
                PaintAt(sample);
                textureNeedsUpdate = true;
            }
        }
        // Both ends now lie on the new sample. Otherwise Join() would draw a line from where this
        // finger last lifted.
        if (t.phase == Phase::Began) pixelUVOlds[slot] = pixelUVs[slot];
        if (connectBrushStokes && textureNeedsUpdate) {
            Join(pixelUVOlds[slot], pixelUVs[slot]);
            // With both ends equal, a resting finger joins a point to itself while
            // textureNeedsUpdate is still set by an earlier frame or another finger.
            pixelUVOlds[slot] = pixelUVs[slot];
            textureNeedsUpdate = true;
        }
    }
    // The stroke ends when the last finger has lifted, not with each one, so the report and the
    // straight line come once for a group of fingers.
    if (wasTouching && heldTouches_.empty()) {
        wasTouching = false;
        offQuadAtStart_.fill(false);
        if (painting.useLockArea && painting.useMaskLayerOnly && drawMode == DrawMode::Default) AreaReport();
        // Touch lines are not lengthened. lastLineSample_ is shared by the fingers and holds the
        // last sample that hit the canvas.
        if (drawMode == DrawMode::ShapeLines) FinishShapeLine(false, lastLineSample_);
        if (hideUIWhilePainting && !isUIVisible) ShowUI();
    }
}

void Trazalia::MousePaint() {
    const engine::Input& input = engine::Input::current();
    if (painting.undoEnabled && input.keyDown(engine::Key::U)) DoUndo();
    const engine::PointerPoll mouse = input.pointer(0);
    // A press and release within one frame counts as held, so a quick click still paints its
    // point.
    const bool down = mouse.pressed, up = mouse.released, held = mouse.held || (mouse.pressed && mouse.released);
    mousePosition_ = mouse.position;
    if (const engine::EventSystem* es = engine::EventSystem::current();
        es && (es->isPointerOverUi(0) || es->selected()))
        return;

    Vec2f sample;
    if (down) {
        if (hideUIWhilePainting && isUIVisible) HideUI();
        if (painting.undoEnabled) painting.GrabUndoBufferNow();
        if (painting.useLockArea) {
            if (!Raycast(mousePosition_, sample)) return;
            painting.CreateAreaLockMask(static_cast<int>(sample.x), static_cast<int>(sample.y));
        }
    }
    if (held) {
        if (!Raycast(mousePosition_, sample)) {
            // Remembered so that a stroke coming back onto the canvas starts at its new point, not
            // with a line from where it left.
            wentOutside = true;
            return;
        }
        // After this shift pixelUVOld is the sample of the frame before. The fill test below uses
        // it: a button held still does not fill again.
        pixelUVOld = pixelUV;
        pixelUV = sample;
        if (wentOutside) {
            pixelUVOld = pixelUV;
            wentOutside = false;
        }
        lastLineSample_ = sample;
        // A new press always fills, even on the pixel of the last one.
        if (drawMode != DrawMode::FloodFill || down || !(pixelUV == pixelUVOld)) PaintAt(pixelUV);
        textureNeedsUpdate = true;
    }
    if (down) {
        if (!Raycast(mousePosition_, sample)) return;
        // Drops the end of the previous stroke, which the shift above had put in pixelUVOld,
        // before Join() can connect to it.
        pixelUVOld = pixelUV;
    }
    if (connectBrushStokes && textureNeedsUpdate) {
        Join(pixelUVOld, pixelUV);
        pixelUVOld = pixelUV;
        textureNeedsUpdate = true;
    }
    if (up) {
        if (painting.getAreaSize && painting.useLockArea && painting.useMaskLayerOnly &&
            drawMode != DrawMode::FloodFill)
            AreaReport();
        // A mouse line is lengthened at both ends by StraightLineEnds(), hence true here.
        if (drawMode == DrawMode::ShapeLines) FinishShapeLine(true, lastLineSample_);
        if (hideUIWhilePainting && !isUIVisible) ShowUI();
    }
}

void Trazalia::AreaReport() {
    const canvas::RegionResult r = painting.AreaReport();
    // Nothing is sent when the count did not run or nobody listens. Listeners also get the world
    // position of the seed pixel, so they can place something over the painted area.
    if (!r.ran || AreaPaintedEvent.empty()) return;
    AreaPaintedEvent.invoke(*this, r.fullArea, r.filledArea, canvas::PercentageFilled(r.fullArea, r.filledArea),
                            PixelToWorld(static_cast<float>(r.seedX), static_cast<float>(r.seedY)));
}

void Trazalia::DrawShapeLinePreview(int x, int y) {
    const engine::Vec3 at = PixelToWorld(static_cast<float>(x), static_cast<float>(y));
    engine::Object* marker = previewLineCircleEnd.get();
    // The first sample fixes the start, puts both ends of the line there and moves the start
    // marker; the end marker stays far away until the second. Later samples move the line's second
    // point and the end marker.
    if (!haveStartedLine) {
        haveStartedLine = true;
        firstClickX = x;
        firstClickY = y;
        if (lineRenderer) lineRenderer->setPositions({at, at});
        marker = previewLineCircleStart.get();
    } else if (lineRenderer && lineRenderer->points.size() == 2) {
        lineRenderer->points[1] = at;
    }
    if (marker) marker->setWorldPosition(at);
}

void Trazalia::FinishShapeLine(bool mouse, Vec2f last) {
    // A lift without any sample on the canvas has no start point and paints nothing.
    if (!haveStartedLine) return;
    haveStartedLine = false;
    HideLinePreview();
    // The start was snapped when the preview began, so the far end alone is left to snap. With
    // gridSize 128 a touch line ending at x 300.7 ends at 256; a size of 0 leaves it at 300.
    const auto e = canvas::StraightLineEnds(firstClickX, firstClickY, last, painting.brushSize, mouse,
                                            snapLinesToGrid ? gridSize : 0);
    painting.DrawLine(e.x0, e.y0, e.x1, e.y1);
    // The line is painted at the lift, with no further sample to ask for the upload.
    textureNeedsUpdate = true;
}

}  // namespace ondrel
