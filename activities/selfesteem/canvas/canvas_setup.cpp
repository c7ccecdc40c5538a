/*
 * Checks the settings of a painting canvas and works out its size in pixels. Problems come back as
 * messages in a list, and neither step stops at the first one. StartupValidation corrects the
 * settings it is given, so it belongs before ChooseCanvasSize, which reads the corrected values
 * and changes none. The facts about the scene are passed in, which lets both run without an
 * engine.
 */
#include "activities/selfesteem/canvas/canvas_setup.h"

#include <algorithm>

namespace ondrel::canvas {
namespace {

SetupMessage Warning(std::string text) { return {false, std::move(text)}; }
SetupMessage Error(std::string text) { return {true, std::move(text)}; }

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// The checks run in a fixed order and each adds its own messages. `s` is changed in place, while
// `canvas` is only read, so a problem with its switches is reported and left as it is.
SetupMessages StartupValidation(CanvasSettings& s, const PixelCanvas& canvas, const StartupFacts& f) {
    SetupMessages out;
    if (!f.hasMainCamera)
        out.push_back(Error("No main camera: the canvas needs one active camera marked as the main camera"));
    if (!f.hasUserInterface && s.hideUIWhilePainting) {
        out.push_back(Warning("UI Canvas / userInterface not assigned - disabling hideUIWhilePainting"));
        s.hideUIWhilePainting = false;
    }
    if (s.useCustomBrushes && f.customBrushCount == 0) {
        out.push_back(
            Warning("useCustomBrushes is enabled, but no custombrushes assigned to array, disabling customBrushes"));
        s.useCustomBrushes = false;
    }
    if (s.useCustomPatterns && f.customPatternCount == 0) {
        out.push_back(Warning(
            "useCustomPatterns is enabled, but no customPatterns assigned to array, disabling useCustomPatterns"));
        s.useCustomPatterns = false;
    }
    if (s.useMaskImage && !f.hasMaskTex) {
        out.push_back(Warning("maskImage is not assigned. Setting 'useMaskImage' to false"));
        s.useMaskImage = false;
    }
    if (!f.materialHasTargetProperty)
        out.push_back(Error("Fatal error: Current shader doesn't have a property: '" + s.targetTexture + "'"));
    // Warns when either switch is off, as measuring an area counts on both.
    if (canvas.getAreaSize && (!canvas.useThreshold || !canvas.useMaskLayerOnly))
        out.push_back(
            Warning("getAreaSize is enabled, but both useThreshold or useMaskLayerOnly are not enabled, "
                    "getAreaSize might not work"));
    if (s.paintLayerMask == 0)
        out.push_back(Warning("paintLayerMask is set to 'nothing', assign same layer where the drawing canvas is"));
    if (s.overrideResolution) {
        // This range is wider than the one in ChooseCanvasSize: 5000 passes here and is cut to
        // 4096 there, while 10000 becomes 1 here and is then raised to 4.
        if (s.overrideWidth > 8192 || s.overrideWidth < 0) {
            out.push_back(Warning("Invalid overrideWidth:" + std::to_string(s.overrideWidth)));
            s.overrideWidth = 1;
        }
        if (s.overrideHeight > 8192 || s.overrideHeight < 0) {
            out.push_back(Warning("Invalid overrideHeight:" + std::to_string(s.overrideHeight)));
            s.overrideHeight = 1;
        }
        if (s.resolutionScaler != 1.0f) {
            out.push_back(Warning(
                "Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to default (1)"));
            s.resolutionScaler = 1.0f;
        }
    }
    // Reported as an error but still mended, so later code finds an eraser mode that needs no
    // image.
    if (s.eraserMode == EraserMode::Default && !f.materialHasImage) {
        out.push_back(Error("eraserMode is set to Default, but there is no texture assigned to " + s.targetTexture +
                            ". Setting eraseMode to BackgroundColor"));
        s.eraserMode = EraserMode::BackgroundColor;
    }
    return out;
}

// A test on prefixes, so a variant such as "CanvasWithAlphaSoft" is refused too. Case matters, and
// an empty name is accepted.
bool MaterialTakesMask(const std::string& materialName) {
    return !StartsWith(materialName, "CanvasWithAlpha") && !StartsWith(materialName, "CanvasDefault");
}

// Builds the texts only. Turning the two switches off is left to the caller.
SetupMessages MaskDroppedMessages() {
    const std::string head = "CanvasWithAlpha and CanvasDefault materials do not support using MaskImage (layer). ";
    return {Warning(head + "Disabling 'useMaskImage'"), Warning(head + "Disabling 'useMaskLayerOnly'")};
}

CanvasSize ChooseCanvasSize(const CanvasSettings& s, const SizeInput& in) {
    CanvasSize out;
    // An outline sets the size even when overrideResolution is on, and the fixed size is then
    // neither checked nor reported.
    if (in.maskSize) {
        out.width = in.maskSize->first;
        out.height = in.maskSize->second;
    } else if (s.overrideResolution) {
        // Only values below 0 or above 4096 give the message. From 0 to 3 the clamp raises them to
        // 4 silently.
        const auto bad = [](int v) { return v < 0 || v > 4096; };
        if (bad(s.overrideWidth) || bad(s.overrideHeight))
            out.messages.push_back(Error("overrideWidth or overrideWidth is invalid - clamping to 4 or 4096"));
        out.width = std::clamp(s.overrideWidth, 4, 4096);
        out.height = std::clamp(s.overrideHeight, 4, 4096);
    } else {
        // The adjustment grows with the screen height, with 480 as the base. At 1280 by 960 the
        // factor is 2, so an adjustment of 10 adds 20 and the width is 1300. The casts drop any
        // fraction.
        const float adjust = s.scaleAdjust * static_cast<float>(in.screenHeight) / 480.0f;
        out.width = static_cast<int>(s.resolutionScaler * static_cast<float>(in.screenWidth) +
                                     s.canvasSizeAdjust.x * adjust);
        out.height = static_cast<int>(s.resolutionScaler * static_cast<float>(in.screenHeight) +
                                      s.canvasSizeAdjust.y * adjust);
    }
    // Kept apart from the chain above and placed after it, so that the image's size replaces
    // whichever size was chosen.
    if (in.materialImage) {
        if (s.overrideResolution)
            out.messages.push_back(
                Warning("overrideResolution is not used, when canvas texture is assiged to "
                        "material, we need to use the texture size"));
        out.width = in.materialImage->first;
        out.height = in.materialImage->second;
    }
    // A zero screen or a large negative adjustment could give 0 or less, and this keeps each side
    // at 1 or more.
    out.width = std::max(1, out.width);
    out.height = std::max(1, out.height);
    return out;
}

}  // namespace ondrel::canvas
