#pragma once
// The canvas's scene settings, their start-up validation and the canvas
// size they give. Every problem is a log line; the canvas goes on with the
// switch turned off or the value replaced.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activities/selfesteem/canvas/pixel_canvas.h"

namespace ondrel::canvas {

enum class DrawMode { Default = 0, CustomBrush = 1, FloodFill = 2, Pattern = 3, ShapeLines = 4, Eraser = 5 };
enum class EraserMode { Default = 0, BackgroundColor = 1 };
enum class TextureFilter { Point, Bilinear };

struct CanvasSettings {
    bool enableTouch = false;
    uint32_t paintLayerMask = 1;
    bool createCanvasMesh = true;
    bool connectBrushStokes = true;
    bool realTimeTexUpdate = true;
    float textureUpdateSpeed = 0.1f;
    DrawMode drawMode = DrawMode::Default;
    bool smoothenMaskEdges = false;
    EraserMode eraserMode = EraserMode::BackgroundColor;
    Vec2f canvasSizeAdjust{};
    std::string targetTexture = "_MainTex";
    TextureFilter filterMode = TextureFilter::Point;
    bool useMaskImage = false;
    bool useCustomBrushes = false;
    bool useCustomPatterns = false;
    int selectedBrush = 0;
    int selectedPattern = 0;
    bool snapLinesToGrid = false;
    int gridResolution = 128;
    float scaleAdjust = 1.0f;
    float resolutionScaler = 1.0f;
    bool overrideResolution = false;
    int overrideWidth = 1024;
    int overrideHeight = 768;
    bool hideUIWhilePainting = false;
    bool debugMode = false;
};

// What the scene around the canvas offers at start-up.
struct StartupFacts {
    bool hasMainCamera = true;
    bool hasUserInterface = false;
    int customBrushCount = 0;
    int customPatternCount = 0;
    bool hasMaskTex = false;
    bool materialHasTargetProperty = true;
    bool materialHasImage = false;
};

struct SetupMessage {
    bool error = false;  // else a warning
    std::string text;
    friend bool operator==(const SetupMessage&, const SetupMessage&) = default;
};
using SetupMessages = std::vector<SetupMessage>;

// The start-up checks, in order; switches and values are mended in place.
SetupMessages StartupValidation(CanvasSettings& s, const PixelCanvas& canvas, const StartupFacts& f);

// Materials whose name starts with "CanvasWithAlpha" or "CanvasDefault"
// cannot show an outline.
bool MaterialTakesMask(const std::string& materialName);
// The two warnings given when such a material drops the outline.
SetupMessages MaskDroppedMessages();

struct SizeInput {
    int screenWidth = 0, screenHeight = 0;
    std::optional<std::pair<int, int>> maskSize;       // an accepted outline
    std::optional<std::pair<int, int>> materialImage;  // an image already on the material
};
struct CanvasSize {
    int width = 1, height = 1;
    SetupMessages messages;
};
// The outline's size, else the fixed size (4..4096), else the screen's
// scaled and adjusted; an image already on the material wins over all.
CanvasSize ChooseCanvasSize(const CanvasSettings& s, const SizeInput& in);

}  // namespace ondrel::canvas
