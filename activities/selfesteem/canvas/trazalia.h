#pragma once
// The painting canvas component: shows its pixels as a texture on a quad in
// front of the camera and turns the touches (or the mouse) that hit the
// quad into paint by its draw mode. The pixel work is PixelCanvas's; this
// reads input, casts rays, keeps the per-finger samples, builds the quad
// and the texture, and uploads at most once a frame.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/selfesteem/canvas/canvas_setup.h"
#include "activities/selfesteem/canvas/pixel_canvas.h"
#include "core/data/handoff.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/events.h"

namespace engine {
class Camera;
class EventSystem;
class LineRenderer;
class Material;
class MeshRenderer;
class Object;
class RectTransform;
class Renderer;
class Texture;
struct Mesh;
}  // namespace engine

namespace ondrel {

struct TexturasMandalas {
    std::shared_ptr<engine::Texture> imagenMandala;
};

class Trazalia : public engine::Component, public canvas::CanvasSettings {
public:
    static constexpr int kFingerSlots = 20;

    // The mandala the chooser picked; read when the canvas starts (a
    // hand-off, handoff.h).
    static inline const int& NumeroMandala = handoff::numeroMandala;
    // Makes the buffers of a width x height canvas ahead, while a screen
    // rests (the chooser), so that the next canvas of that size starts
    // without fresh memory; nothing when the spare buffers hold them.
    static void PrepareBuffers(int width, int height);
    // The spare buffers would serve a width x height canvas.
    static bool BuffersReady(int width, int height);

    std::vector<TexturasMandalas> texturasMandalas;
    canvas::PixelCanvas painting;  // pixels, buffers and brush switches
    engine::Handle<engine::RectTransform> referenceArea;
    float canvasScaleFactor = 1.0f;
    int brushSizeMin = 1, brushSizeMax = 64;  // limits for brush-size controls
    std::shared_ptr<engine::Texture> maskTex;
    std::shared_ptr<engine::Texture> drawingTexture;
    std::vector<std::shared_ptr<engine::Texture>> customBrushes, customPatterns;
    engine::Handle<engine::Object> userInterface;
    // Straight-line preview: the object's line renderer and two markers
    // copied from previewLineCircle.
    engine::Handle<engine::LineRenderer> lineRenderer;
    engine::Handle<engine::Object> previewLineCircle, previewLineCircleStart, previewLineCircleEnd;
    bool isUIVisible = true;
    bool isZoomingOrPanning = false;
    // fullArea, filledArea, percentageFilled, the seed's point on the quad.
    engine::Event<int, int, float, engine::Vec3> AreaPaintedEvent;

    void start() override;
    void update() override;
    // No pointer, touch or key to paint with, and no upload waiting.
    bool resting() const override;
    void onDestroy() override;
    // The drawing texture may outlive the canvas (a renderer's cache): it
    // keeps the painting as it was.
    ~Trazalia() override;

    void SetDrawModeBrush() { drawMode = canvas::DrawMode::Default; }
    void SetDrawModeShapes() { drawMode = canvas::DrawMode::CustomBrush; }
    void SetDrawModeFill() { drawMode = canvas::DrawMode::FloodFill; }
    void SetDrawModePattern() { drawMode = canvas::DrawMode::Pattern; }
    void SetDrawModeLine() { drawMode = canvas::DrawMode::ShapeLines; }
    void SetDrawModeEraser() { drawMode = canvas::DrawMode::Eraser; }
    void SetBrushSize(int newSize);
    void SetPaintColor(canvas::Rgba c);
    void SetBrushAlphaStrength(float s) { painting.SetBrushAlphaStrength(s); }
    void DoUndo();
    void GrabUndoBufferNow() { painting.GrabUndoBufferNow(); }
    void ClearImage() { ClearImage(true); }
    void ClearImage(bool updateUndoBuffer);
    void SetMaskImage(std::shared_ptr<engine::Texture> texture);
    void SetCanvasImage(std::shared_ptr<engine::Texture> texture);
    void SetPanZoomMode(bool state);
    virtual void HideUI();
    virtual void ShowUI();
    std::shared_ptr<engine::Texture> GetCanvasAsTexture() const;
    // Draws the frame and reads back the screen rectangle the quad covers.
    std::shared_ptr<engine::Texture> GetScreenshot(engine::Renderer& renderer);
    void CallFloodFill(int x, int y) { painting.CallFloodFill(x, y); }
    void CreateAreaLockMask(int x, int y) { painting.CreateAreaLockMask(x, y); }

    void StartupValidation();
    void InitializeEverything();
    void CreateFullScreenQuad();
    void ReadMaskImage();
    void ReadClearingImage();
    void UpdateLineModePreviewObjects();
    // The custom brush and pattern at selectedBrush and selectedPattern
    // into the painting's stamps (a missing one is logged).
    void ReadCurrentCustomBrush();
    void ReadCurrentCustomPattern();

    int texWidth() const { return painting.texWidth; }
    int texHeight() const { return painting.texHeight; }
    // A canvas pixel's point on the quad.
    engine::Vec3 PixelToWorld(float x, float y) const;
    // The quad's corners on screen: lower-left, upper-left, upper-right, lower-right.
    std::array<engine::Vec2, 4> QuadScreenCorners() const;

private:
    enum class Phase { Began, Moved, Stationary, Ended };
    struct Touch {
        int fingerId;
        Phase phase;
        engine::Vec2 position;
    };
    std::vector<Touch> ReadTouches();
    void TouchPaint();
    void MousePaint();
    void PaintAt(canvas::Vec2f sample);
    void Join(canvas::Vec2f from, canvas::Vec2f to);
    void DrawShapeLinePreview(int x, int y);
    void SetUpLinePreview();
    void HideLinePreview();
    void FinishShapeLine(bool mouse, canvas::Vec2f last);
    void AreaReport();
    void PrepareAhead();
    bool Raycast(engine::Vec2 screen, canvas::Vec2f& sample) const;
    void Upload();
    void UploadIfDue();
    void LogLine(bool error, const std::string& text) const;
    bool MaterialHasImage() const;
    engine::Material* CanvasMaterial() const;
    void ReadCustomImages();
    const engine::Texture* CustomImage(const std::vector<std::shared_ptr<engine::Texture>>& list, int index,
                                       const char* what) const;
    void TakeBuffers(int width, int height);

    engine::Handle<engine::Camera> cam_;
    engine::Handle<engine::MeshRenderer> myRenderer_;
    std::shared_ptr<engine::Mesh> mesh_;

    std::array<canvas::Vec2f, kFingerSlots> pixelUVs{}, pixelUVOlds{};
    std::array<bool, kFingerSlots> offQuadAtStart_{};
    canvas::Vec2f pixelUV, pixelUVOld;
    bool wasTouching = false;
    bool wentOutside = false;
    bool textureNeedsUpdate = false;
    double nextTextureUpdate = 0;
    bool haveStartedLine = false;
    int firstClickX = 0, firstClickY = 0;
    canvas::Vec2f lastLineSample_;
    int gridSize = 0;
    bool initialised_ = false;
    bool preparing_ = false;  // the first fill's work is still to be done ahead
    int framesSeen_ = 0;      // updates since the start, up to 2

    // Pointer state carried between frames.
    std::vector<std::pair<int, engine::Vec2>> heldTouches_;
    std::vector<int> loggedFingers_;
    engine::Vec2 mousePosition_;
};

}  // namespace ondrel
