/*
 * Tests the start-up checks, the choice of canvas size and the materials that refuse an outline,
 * all on plain values with no scene or engine. The checks are a table in which each row spoils one
 * thing and names the single message and the correction it should bring. The size test is one
 * sequence that changes the same settings step by step, so the order of its cases matters.
 */
#include "activities/selfesteem/canvas/canvas_setup.h"

#include <gtest/gtest.h>

#include <functional>

namespace ondrel::canvas {
namespace {

// The rows rest on the defaults of the three structs passing each check. If a changed default set
// off a message of its own, every row would get one message too many.
TEST(CanvasSetup, ValidationRows) {
    struct Row {
        const char* name;
        std::function<void(CanvasSettings&, PixelCanvas&, StartupFacts&)> arrange;
        SetupMessage message;
        // Tells whether the setting was corrected. Rows whose problem is only reported use `none`,
        // which accepts any settings.
        std::function<bool(const CanvasSettings&)> mended;
    };
    auto none = [](const CanvasSettings&) { return true; };
    const Row rows[] = {
        {"no main camera",
         [](auto&, auto&, auto& f) { f.hasMainCamera = false; },
         {true, "No main camera: the canvas needs one active camera marked as the main camera"},
         none},
        {"no interface to hide",
         [](auto& s, auto&, auto&) { s.hideUIWhilePainting = true; },
         {false, "UI Canvas / userInterface not assigned - disabling hideUIWhilePainting"},
         [](const CanvasSettings& s) { return !s.hideUIWhilePainting; }},
        {"no custom brushes",
         [](auto& s, auto&, auto&) { s.useCustomBrushes = true; },
         {false, "useCustomBrushes is enabled, but no custombrushes assigned to array, disabling customBrushes"},
         [](const CanvasSettings& s) { return !s.useCustomBrushes; }},
        {"no patterns",
         [](auto& s, auto&, auto&) { s.useCustomPatterns = true; },
         {false, "useCustomPatterns is enabled, but no customPatterns assigned to array, disabling useCustomPatterns"},
         [](const CanvasSettings& s) { return !s.useCustomPatterns; }},
        {"no outline",
         [](auto& s, auto&, auto&) { s.useMaskImage = true; },
         {false, "maskImage is not assigned. Setting 'useMaskImage' to false"},
         [](const CanvasSettings& s) { return !s.useMaskImage; }},
        {"no target property",
         [](auto&, auto&, auto& f) { f.materialHasTargetProperty = false; },
         {true, "Fatal error: Current shader doesn't have a property: '_MainTex'"},
         none},
        {"area size without threshold",
         [](auto&, auto& c, auto&) {
             c.getAreaSize = true;
             // One of the two switches is turned on to show that it is not enough: the warning
             // still comes while useThreshold is off.
             c.useMaskLayerOnly = true;
         },
         {false,
          "getAreaSize is enabled, but both useThreshold or useMaskLayerOnly are not enabled, getAreaSize "
          "might not work"},
         none},
        {"empty layer mask",
         [](auto& s, auto&, auto&) { s.paintLayerMask = 0; },
         {false, "paintLayerMask is set to 'nothing', assign same layer where the drawing canvas is"},
         none},
        {"fixed width too wide",
         [](auto& s, auto&, auto&) {
             s.overrideResolution = true;
             // Above the limit of 8192, so it is replaced by 1. The height keeps its default of
             // 768, which passes and adds no second message.
             s.overrideWidth = 10000;
         },
         {false, "Invalid overrideWidth:10000"},
         [](const CanvasSettings& s) { return s.overrideWidth == 1; }},
        {"scaler with a fixed size",
         [](auto& s, auto&, auto&) {
             // The fixed size stays at its defaults, 1024 by 768, so the scaler is the only thing
             // to report.
             s.overrideResolution = true;
             s.resolutionScaler = 0.5f;
         },
         {false, "Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to default (1)"},
         [](const CanvasSettings& s) { return s.resolutionScaler == 1.0f; }},
        {"image eraser without an image",
         [](auto& s, auto&, auto&) { s.eraserMode = EraserMode::Default; },
         {true,
          "eraserMode is set to Default, but there is no texture assigned to _MainTex. Setting eraseMode to "
          "BackgroundColor"},
         [](const CanvasSettings& s) { return s.eraserMode == EraserMode::BackgroundColor; }},
    };
    for (const Row& r : rows) {
        // Fresh objects for each row, since StartupValidation changes the settings and a
        // correction would otherwise carry over to the next row.
        CanvasSettings s;
        PixelCanvas c;
        StartupFacts f;
        r.arrange(s, c, f);
        const SetupMessages got = StartupValidation(s, c, f);
        // Exactly one message also proves that no other check reacted. It has to be an ASSERT,
        // because `got[0]` below must not be read from an empty list.
        ASSERT_EQ(got.size(), 1u) << r.name;
        EXPECT_EQ(got[0], r.message) << r.name;
        EXPECT_TRUE(r.mended(s)) << r.name;
    }
    CanvasSettings s;
    PixelCanvas c;
    // Untouched defaults give no message, which ties the message of each row above to the one
    // change that row makes.
    EXPECT_TRUE(StartupValidation(s, c, StartupFacts{}).empty());
}

TEST(CanvasSetup, CanvasSize) {
    CanvasSettings s;
    // With neither outline nor image, and with the scaler at 1, the size is that of the screen.
    SizeInput screen{1280, 720, std::nullopt, std::nullopt};
    CanvasSize got = ChooseCanvasSize(s, screen);
    EXPECT_EQ(std::make_pair(got.width, got.height), std::make_pair(1280, 720));

    s.canvasSizeAdjust = {10, -4};  // scaled by the screen height / 480
    got = ChooseCanvasSize(s, screen);
    // 720 / 480 is 1.5, so the width gains 10 * 1.5 = 15 and the height loses 4 * 1.5 = 6.
    EXPECT_EQ(std::make_pair(got.width, got.height), std::make_pair(1295, 714));
    s.canvasSizeAdjust = {};

    SizeInput outline = screen;
    outline.maskSize = std::make_pair(1024, 1024);
    // Two different screens give the same canvas, so with an outline the screen has no say in the
    // size.
    for (auto [w, h] : {std::make_pair(800, 600), std::make_pair(1920, 1080)}) {
        outline.screenWidth = w;
        outline.screenHeight = h;
        got = ChooseCanvasSize(s, outline);
        EXPECT_EQ(std::make_pair(got.width, got.height), std::make_pair(1024, 1024));
    }
    // The outline's size is still set here, so this shows that the image on the material wins over
    // it.
    outline.materialImage = std::make_pair(512, 256);
    got = ChooseCanvasSize(s, outline);
    EXPECT_EQ(std::make_pair(got.width, got.height), std::make_pair(512, 256));

    s.overrideResolution = true;
    s.overrideWidth = 1;  // what validation leaves of 10000
    // Back to `screen`, which has neither outline nor image, as either would hide the fixed size.
    // The 1 is raised to 4 without a message, since only negative values or those above 4096 are
    // reported.
    got = ChooseCanvasSize(s, screen);
    EXPECT_EQ(std::make_pair(got.width, got.height), std::make_pair(4, 768));
    EXPECT_TRUE(got.messages.empty());
    // The width is still 1, so the one message comes from the height alone. Both sides share a
    // single check and would give one message even if both were out of range.
    s.overrideHeight = 5000;
    got = ChooseCanvasSize(s, screen);
    EXPECT_EQ(got.height, 4096);
    ASSERT_EQ(got.messages.size(), 1u);
    EXPECT_EQ(got.messages[0].text, "overrideWidth or overrideWidth is invalid - clamping to 4 or 4096");
}

TEST(CanvasSetup, DefaultMaterialsDropTheOutline) {
    EXPECT_FALSE(MaterialTakesMask("CanvasDefault"));
    EXPECT_FALSE(MaterialTakesMask("CanvasWithAlphaSoft"));
    // Shares the start "CanvasWith" with a refused name, yet is accepted because the whole prefix
    // has to match.
    EXPECT_TRUE(MaterialTakesMask("CanvasWithMask"));
    const SetupMessages m = MaskDroppedMessages();
    // Stops the test here if the count is wrong, before `m[1]` is read.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1].text,
              "CanvasWithAlpha and CanvasDefault materials do not support using MaskImage (layer). Disabling "
              "'useMaskLayerOnly'");
}

}  // namespace
}  // namespace ondrel::canvas
