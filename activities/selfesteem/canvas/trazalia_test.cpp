/*
 * Plays pointer and key input into the painting canvas one frame at a time, then reads single
 * pixels of the painting, the drawing texture's version and changed rectangle, and the log. Most
 * cases share a fixture that loads the development scene and turns canvas pixels into screen
 * points, so a stroke passes through the same ray casting as real input. A scene load replaces the
 * component, so a test that loads again must fetch its pointer again before using it. The start-up
 * and straight-line cases build small scenes of their own, because they need other materials,
 * sizes or preview objects.
 */
#include "activities/selfesteem/canvas/trazalia.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>

#include "activities/selfesteem/canvas/canvas_scenes.h"
#include "activities/selfesteem/canvas/mandala_outline.h"
#include "core/actividad/actividad.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/line_renderer.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {
namespace {

using canvas::Rgba;
using engine::PointerInput;
using engine::Vec2;
using P = PointerInput::Phase;

// kPaint is what strokes are expected to leave when the test never calls SetPaintColor, so it has
// to match the paint colour the canvas starts with.
const Rgba kWhite{255, 255, 255, 255}, kPaint{255, 0, 0, 255}, kBlue{40, 90, 220, 255};

class TrazaliaTest : public ::testing::Test {
protected:
    // The seeds are pixel positions for an outline of kDevOutlineSize, so they only fit while the
    // canvas has that size. If the component is missing, the fatal assertion here keeps the test
    // body from running on a null pointer.
    void SetUp() override {
        registerCanvasScenes(h.app());
        h.load(kDevLienzoScene);
        t = h.obj("Lienzo").getComponent<Trazalia>();
        ASSERT_NE(t, nullptr);
        seeds = canvas::OutlineSeeds(kDevOutlineSize);
    }
    // The screen point over canvas pixel (x, y).
    Vec2 screenAt(float x, float y) const {
        // Interpolates between the lower-left corner c[0] and the upper-right corner c[2], which
        // is right only while the quad is upright on screen. With x at a quarter of the width, u
        // is 0.25 and the point lies a quarter of the way from the left edge to the right. Whole
        // numbers give a pixel's edge rather than its middle, so a sample may land in the
        // neighbouring pixel.
        const auto c = t->QuadScreenCorners();
        const float u = x / static_cast<float>(t->texWidth()), v = y / static_cast<float>(t->texHeight());
        return {c[0].x + (c[2].x - c[0].x) * u, c[0].y + (c[2].y - c[0].y) * v};
    }
    // Steps right after queueing, so the canvas sees each event in a frame of its own. With
    // enableTouch off the same events exercise the mouse path.
    void finger(int id, P phase, Vec2 at) {
        engine::Input::current().queuePointer({phase, id, at});
        h.step();
    }
    // One finger (or the mouse) through these canvas pixels, one frame each.
    void stroke(std::initializer_list<Vec2> pixels, int id = 0) {
        // The first pixel is pressed, later ones are moves, and the lift repeats the last point,
        // so three pixels take four frames. The list must not be empty, or a lift would be sent
        // with no press before it.
        bool first = true;
        Vec2 last;
        for (Vec2 p : pixels) {
            last = screenAt(p.x, p.y);
            finger(id, first ? P::Down : P::Move, last);
            first = false;
        }
        finger(id, P::Up, last);
    }
    // Rows count up from the bottom of the picture, so a larger y is higher on screen.
    Rgba at(int x, int y) const {
        return canvas::ReadRgba(&t->painting.pixels[canvas::PixelIndex(t->texWidth(), x, y)]);
    }
    engine::Harness h;
    // Not owned: it points into the loaded scene and is stale after the next load.
    Trazalia* t = nullptr;
    canvas::OutlinePoints seeds{};
};

TEST_F(TrazaliaTest, StartsAsTheOutlineSizeWithTheOutlineOverAWhitePainting) {
    EXPECT_EQ(t->texWidth(), kDevOutlineSize);
    EXPECT_EQ(t->texHeight(), kDevOutlineSize);
    EXPECT_EQ(at(seeds.centreX, seeds.centreY), kWhite);
    // The comparisons are of pointers: the material must hold the very textures the component
    // holds, not equal copies, or later uploads would not show.
    auto* material = h.obj("Lienzo").getComponent<engine::MeshRenderer>()->material.get();
    EXPECT_EQ(material->getTexture("_MainTex"), t->drawingTexture);
    EXPECT_EQ(material->getTexture("_MaskTex"), t->maskTex);
    EXPECT_EQ(h.app().targetFrameRate(), 120);
}

// The outline is read as the canvas starts, before its first frame is
// drawn; the first fill's work is done after the first two frames (the
// fader's and the first to draw the canvas), one step a frame, until the
// canvas rests.
TEST_F(TrazaliaTest, TheOutlineIsReadAtStartAndTheFirstFillPreparedAfterTheFirstFrames) {
    ASSERT_NE(t->painting.maskPixels, nullptr);
    EXPECT_EQ(t->painting.Mask(), t->maskTex->pixels());
    EXPECT_FALSE(t->resting());
    // After one update nothing has been prepared. By the fourth the marks, the cut mask runs and
    // the undo space must be there, and one more frame lets the canvas rest.
    h.step();
    EXPECT_FALSE(t->painting.MarksMade());
    h.step(3);
    EXPECT_TRUE(t->painting.MarksMade());
    EXPECT_TRUE(t->painting.maskRuns.allCut());
    EXPECT_TRUE(t->painting.undo.Reserved(t->painting.pixels.size()));
    h.step();
    EXPECT_TRUE(t->resting());

    // Pressed on the canvas's first frame: the stroke's lock finds the petal.
    const Vec2 petal = screenAt(float(seeds.petalX), float(seeds.petalY));
    // The petal's screen point is worked out before this load because screenAt reads through t,
    // which the load leaves stale. The press is queued before the first step, so the stroke
    // arrives before any of the work done ahead.
    h.app().loadSceneNow(kDevLienzoScene);
    engine::Input::current().queuePointer({P::Down, 0, petal});
    h.step();
    t = h.obj("Lienzo").getComponent<Trazalia>();
    finger(0, P::Up, petal);
    EXPECT_NE(at(seeds.petalX, seeds.petalY), kWhite);
    // A white pixel outside the outline shows that the early stroke was really held by the lock
    // and did not spill.
    EXPECT_EQ(at(seeds.outsideX, seeds.outsideY), kWhite);
}

// The press and the two moves each land in a different region, and one key press must bring back
// all three. The undo step therefore belongs to the whole drag, not to each fill.
TEST_F(TrazaliaTest, FillDragAcrossThreeRegionsFillsThemAndOneUndoRestoresThem) {
    t->SetDrawModeFill();
    t->SetPaintColor(kBlue);
    stroke({{float(seeds.centreX), float(seeds.centreY)},
            {float(seeds.petalX), float(seeds.petalY)},
            {float(seeds.betweenX), float(seeds.betweenY)}});
    EXPECT_EQ(at(seeds.centreX, seeds.centreY), kBlue);
    EXPECT_EQ(at(seeds.petalX, seeds.petalY), kBlue);
    EXPECT_EQ(at(seeds.betweenX, seeds.betweenY), kBlue);
    EXPECT_EQ(at(seeds.outsideX, seeds.outsideY), kWhite);
    h.key(engine::Key::K);
    EXPECT_EQ(at(seeds.centreX, seeds.centreY), kWhite);
    EXPECT_EQ(at(seeds.petalX, seeds.petalY), kWhite);
    EXPECT_EQ(at(seeds.betweenX, seeds.betweenY), kWhite);
}

// A canvas takes the memory of the one before it: it must start clear, on
// its own outline, and leave alone a texture something else still holds.
// The drawing texture is the painting itself: a fill shows with no copy,
// and the renderer is sent only the rectangle it changed.
TEST_F(TrazaliaTest, TheDrawingTextureShowsThePaintingAndSendsWhatAFillChanged) {
    // Compares addresses, not contents: the texture must read straight from the painting's buffer.
    ASSERT_EQ(t->drawingTexture->pixelsToCopy().data(), t->painting.pixels.data());
    const uint64_t before = t->drawingTexture->version();
    t->SetDrawModeFill();
    t->SetPaintColor(kBlue);
    stroke({{float(seeds.petalX), float(seeds.petalY)}});
    // Asks for what changed after the version noted before the fill. The result may be empty, so
    // it is asserted before it is read.
    const auto sent = t->drawingTexture->changedSince(before);
    ASSERT_TRUE(sent);
    EXPECT_GT(sent->w * sent->h, 0);
    // Sending the full picture would give the whole square, so staying under half of it proves
    // that a smaller rectangle went up.
    EXPECT_LT(sent->w * sent->h, kDevOutlineSize * kDevOutlineSize / 2);
    EXPECT_EQ(at(seeds.petalX, seeds.petalY), kBlue);
}

// Runs once with the old texture let go and once with it held. The fill and the lock mask leave
// both colour and marks behind, so a reused buffer that was not cleared would show up in one or
// the other.
TEST_F(TrazaliaTest, ACanvasLoadedAfterAPaintedOneStartsClear) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "old texture held" : "old texture free");
        t->CallFloodFill(seeds.centreX, seeds.centreY);
        t->CreateAreaLockMask(seeds.centreX, seeds.centreY);
        h.step();
        std::shared_ptr<engine::Texture> old = held ? t->drawingTexture : nullptr;
        // The copy is taken before the load, so a new canvas writing into the held texture's
        // memory would make the two differ.
        const auto painted = held ? old->pixels() : canvas::Bytes{};
        h.load(kDevLienzoScene);
        t = h.obj("Lienzo").getComponent<Trazalia>();
        h.step();
        EXPECT_EQ(t->painting.pixels, t->drawingTexture->pixels());
        EXPECT_EQ(at(seeds.centreX, seeds.centreY), kWhite);
        EXPECT_FALSE(t->painting.IsMarked(seeds.centreX, seeds.centreY));
        EXPECT_EQ(t->painting.Mask(), t->maskTex->pixels());
        if (held) {
            EXPECT_NE(t->drawingTexture, old);
            EXPECT_EQ(old->pixels(), painted);
        }
    }
}

// A picker asking for an image the canvas lacks: one line, the stamp kept.
TEST_F(TrazaliaTest, ReadingAMissingBrushOrPatternLogsAndKeepsTheStamp) {
    // A small blue image is put in both stamps first, so clearing or replacing either one would
    // show in the byte comparison at the end.
    const canvas::RgbaImage kept(2, 2, kBlue);
    t->painting.ReadCurrentCustomBrush(kept);
    t->painting.ReadCurrentCustomPattern(kept);
    t->customBrushes.clear();
    // With the list empty, index 3 has no image. The brush message names the index, while the one
    // for an empty pattern list names the object.
    t->selectedBrush = 3;
    t->ReadCurrentCustomBrush();
    t->customPatterns.clear();
    t->ReadCurrentCustomPattern();
    EXPECT_EQ(h.log().count("Custom brush 3 does not exist"), 1);
    EXPECT_EQ(h.log().count("Problem: No custom patterns assigned on Lienzo"), 1);
    EXPECT_EQ(t->painting.customBrush.bytes, kept.bytes);
    EXPECT_EQ(t->painting.patternBrush.bytes, kept.bytes);
}

// Relies on the area lock being on, as the scene leaves it; several other tests turn it off. The
// second sample lies in the petal, so the stroke does reach it and only the lock keeps the petal
// white.
TEST_F(TrazaliaTest, LockedStrokeStaysInTheRegionItBeganIn) {
    // From the middle disc across its ring into a petal.
    stroke({{float(seeds.centreX), float(seeds.centreY)}, {float(seeds.petalX), float(seeds.petalY)}});
    EXPECT_EQ(at(seeds.centreX, seeds.centreY), kPaint);
    EXPECT_EQ(at(seeds.petalX, seeds.petalY), kWhite);
    EXPECT_EQ(at(seeds.centreX + 100, seeds.centreY), kPaint);  // the line inside the disc
}

TEST_F(TrazaliaTest, MouseStrokeLeavingTheQuadJumpsTheGapATouchBridgesIt) {
    // Without the lock, outlines between the points cannot stop the paint, so a white middle can
    // only mean that the two ends were not joined.
    t->painting.useLockArea = false;
    // The point off is 100 screen pixels left of canvas column 50, which puts it beyond the quad's
    // left edge. The stroke leaves there and comes back lower down in the same column.
    const Vec2 a = screenAt(50, 600), c = screenAt(50, 200), off{a.x - 100, 400};
    for (bool touch : {false, true}) {
        t->ClearImage(false);
        t->enableTouch = touch;
        finger(0, P::Down, a);
        finger(0, P::Move, off);
        finger(0, P::Move, c);
        finger(0, P::Up, c);
        EXPECT_EQ(at(50, 600), kPaint) << touch;
        EXPECT_EQ(at(50, 200), kPaint) << touch;
        // Row 400 is halfway between 600 and 200. A touch joins its last sample on the quad to the
        // one where it returns, while the mouse starts afresh there.
        EXPECT_EQ(at(50, 400), touch ? kPaint : kWhite) << (touch ? "touch" : "mouse");
    }
}

// A mouse that moves over the drawing without a press paints nothing, with
// the brush or the fill, read as touches or as the mouse.
TEST_F(TrazaliaTest, AMouseMovingWithoutAPressPaintsNothing) {
    // With the lock off, no region boundary could hide a stray stroke.
    t->painting.useLockArea = false;
    for (bool touch : {false, true})
        for (bool fill : {false, true}) {
            SCOPED_TRACE(std::string(touch ? "touch" : "mouse") + (fill ? ", fill" : ", brush"));
            t->ClearImage(false);
            t->enableTouch = touch;
            if (fill)
                t->SetDrawModeFill();
            else
                t->SetDrawModeBrush();
            for (Vec2 p :
                 {Vec2{float(seeds.centreX), float(seeds.centreY)}, Vec2{float(seeds.petalX), float(seeds.petalY)}})
                finger(0, P::Move, screenAt(p.x, p.y));
            // Frames without new input follow, so paint laid late by a resting pointer would be
            // caught too.
            h.app().stepFrames(3);
            EXPECT_EQ(at(seeds.centreX, seeds.centreY), kWhite);
            EXPECT_EQ(at(seeds.petalX, seeds.petalY), kWhite);
        }
}

TEST_F(TrazaliaTest, FingerOverAButtonPaintsNothing) {
    // A button moved over the quad, and a second finger on another button.
    actividad::place(h.obj("BotonPincel"), {-180, 0, 200, 64});
    h.step();
    const Vec2 overQuad = engine::rectOf(h.obj("BotonPincel")).screenCenter();
    finger(0, P::Down, overQuad);
    finger(0, P::Up, overQuad);
    // A grid of 16 pixels is fine enough: one stamp covers over 1000 pixels, as the area report
    // test expects, so it could not slip between the points.
    for (int y = 0; y < t->texHeight(); y += 16)
        for (int x = 0; x < t->texWidth(); x += 16) ASSERT_EQ(at(x, y), kWhite);

    // This press is queued without a step, so it arrives in the same frame as the one sent by
    // finger below. A finger on a button must stop the other finger's paint even though that one
    // is over the quad.
    engine::Input::current().queuePointer({P::Down, 1, engine::rectOf(h.obj("BotonAzul")).screenCenter()});
    finger(0, P::Down, screenAt(float(seeds.centreX), float(seeds.centreY)));
    EXPECT_EQ(at(seeds.centreX, seeds.centreY), kWhite);
}

TEST_F(TrazaliaTest, KeyKUndoesWithTouchesAndMouseKeyUOnlyWithTheMouse) {
    // The undone field says whether the key must take the stroke back. U needs both the mouse path
    // and undoEnabled, so its touch row and its last row keep the paint.
    struct Row {
        bool touch;
        engine::Key key;
        bool undoEnabled;
        bool undone;
    };
    for (const Row r : {Row{true, engine::Key::K, true, true}, Row{true, engine::Key::U, true, false},
                        Row{false, engine::Key::K, true, true}, Row{false, engine::Key::U, true, true},
                        Row{false, engine::Key::U, false, false}}) {
        t->enableTouch = r.touch;
        t->painting.undoEnabled = r.undoEnabled;
        // Wipes the row before, so white after the key can only come from an undo of this row's
        // stroke.
        t->ClearImage(false);
        stroke({{float(seeds.centreX), float(seeds.centreY)}});
        ASSERT_EQ(at(seeds.centreX, seeds.centreY), kPaint);
        h.key(r.key);
        EXPECT_EQ(at(seeds.centreX, seeds.centreY), r.undone ? kWhite : kPaint)
            << r.touch << " " << static_cast<int>(r.key) << " " << r.undoEnabled;
    }
}

TEST_F(TrazaliaTest, TapAtTheQuadsUpperLeftPaintsThePicturesUpperLeft) {
    const auto c = t->QuadScreenCorners();  // lower-left, upper-left, ...
    // Goes 6% in from the left edge and 6% down from the top, measured on the corners themselves
    // rather than through screenAt, so a flip in that helper could not hide one in the canvas.
    const Vec2 upperLeft{c[1].x + 0.06f * (c[2].x - c[1].x), c[1].y - 0.06f * (c[1].y - c[0].y)};
    finger(0, P::Down, upperLeft);
    finger(0, P::Up, upperLeft);
    const int n = t->texWidth();
    EXPECT_EQ(at(61, n - 1 - 61), kPaint);  // rows run up from v = 0
    // Paint here would mean the picture is upside down, and paint at the upper right below would
    // mean it is mirrored.
    EXPECT_EQ(at(61, 61), kWhite);
    EXPECT_EQ(at(n - 1 - 61, n - 1 - 61), kWhite);
}

TEST_F(TrazaliaTest, UploadsOncePerFrameOrPerUpdateInterval) {
    t->painting.useLockArea = false;
    const uint64_t before = t->drawingTexture->version();
    finger(0, P::Down, screenAt(100, 500));
    // The press and these nine moves each paint, which makes ten uploads; the lift must add none.
    for (int i = 1; i <= 9; ++i) finger(0, P::Move, screenAt(100.f + 10.f * i, 500));
    finger(0, P::Up, screenAt(190, 500));
    EXPECT_EQ(t->drawingTexture->version() - before, 10u);  // ten painting frames

    // From here uploads follow textureUpdateSpeed, at least 0.1 seconds apart, instead of going up
    // with each painting frame.
    t->realTimeTexUpdate = false;
    t->textureUpdateSpeed = 0.1f;
    std::vector<double> uploads;
    uint64_t version = t->drawingTexture->version();
    // Records the time whenever the version has moved since the last look, so it has to run after
    // each step or several uploads would count as one.
    auto note = [&] {
        if (t->drawingTexture->version() != version) uploads.push_back(h.app().time().time);
        version = t->drawingTexture->version();
    };
    finger(0, P::Down, screenAt(100, 300));
    note();
    for (int i = 1; i <= 60; ++i) {  // half a second at 120 frames a second
        finger(0, P::Move, screenAt(100.f + 5.f * i, 300));
        note();
    }
    finger(0, P::Up, screenAt(400, 300));
    // Waits longer than the interval, so a change still held back at the lift has time to go up.
    h.advance(0.2);
    note();
    ASSERT_GE(uploads.size(), 4u);
    // Half a second at one upload per 0.1 seconds gives about five; the bounds of four and six
    // leave room for the first and the last.
    EXPECT_LE(uploads.size(), 6u);
    // The small allowance covers rounding in the clock's sums.
    for (size_t i = 1; i < uploads.size(); ++i) EXPECT_GE(uploads[i] - uploads[i - 1], 0.1 - 1e-6);
    EXPECT_EQ(t->drawingTexture->pixels(), t->painting.pixels);  // the last change went up too
}

// A stroke sends the rectangle it painted, an undo the rows it restored;
// the texture always ends equal to the painting.
TEST_F(TrazaliaTest, UploadsSendOnlyWhatAStrokeOrAnUndoChanged) {
    t->painting.useLockArea = false;
    t->painting.undoEnabled = true;
    // The brush reaches this many pixels to each side of a sample, which is what turns sample
    // positions into the expected box.
    const int b = t->painting.brushSize;
    const uint64_t before = t->drawingTexture->version();
    stroke({{100, 500}, {160, 500}, {190, 520}});
    // Joins the stroke's separate uploads into one rectangle. Samples from x 100 to 190 and y 500
    // to 520 should give a box from 100 - b to 190 + b across and from 500 - b to 520 + b up.
    auto r = t->drawingTexture->changedSince(before);
    ASSERT_TRUE(r);
    // The stroke's box, give or take the pixel a sample falls in.
    EXPECT_NEAR(r->x, 100 - b, 1);
    EXPECT_NEAR(r->y, 500 - b, 1);
    EXPECT_NEAR(r->x + r->w, 190 + b, 1);
    EXPECT_NEAR(r->y + r->h, 520 + b, 1);
    EXPECT_EQ(t->drawingTexture->pixels(), t->painting.pixels);

    const uint64_t painted = t->drawingTexture->version();
    h.key(engine::Key::K);
    r = t->drawingTexture->changedSince(painted);
    ASSERT_TRUE(r);
    // An undo works in whole rows, so x starts at 0 and the width is the full canvas, however
    // narrow the stroke was.
    EXPECT_EQ((std::array{r->x, r->w}), (std::array{0, t->texWidth()}));
    // Only outer limits are checked: the restored rows must stay within the stroke's height, give
    // or take one.
    EXPECT_GE(r->y, 500 - b - 1);
    EXPECT_LE(r->y + r->h, 520 + b + 1);
    EXPECT_EQ(at(160, 500), kWhite);
    EXPECT_EQ(t->drawingTexture->pixels(), t->painting.pixels);
}

TEST_F(TrazaliaTest, MouseFillOnThePixelOfTheLastPressFillsAgain) {
    t->enableTouch = false;
    t->SetDrawModeFill();
    const Vec2 p = screenAt(float(seeds.petalX), float(seeds.petalY));
    finger(0, P::Down, p);
    finger(0, P::Up, p);
    EXPECT_EQ(at(seeds.petalX, seeds.petalY), kPaint);
    t->SetPaintColor(kBlue);
    // The pointer has not moved since the last press, so a fill that ran only when the pixel
    // changed would skip this one and leave the petal in the old colour.
    finger(0, P::Down, p);
    finger(0, P::Up, p);
    EXPECT_EQ(at(seeds.petalX, seeds.petalY), kBlue);
}

TEST_F(TrazaliaTest, ScreenshotReadsBackTheQuadTheRightWayUp) {
    // The screenshot needs something to draw the frame and read it back, so this test opens a
    // renderer of its own without a window.
    auto renderer = engine::Renderer::openOffscreen(1280, 720);
    ASSERT_NE(renderer, nullptr);
    const auto shot = t->GetScreenshot(*renderer);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 660);
    EXPECT_EQ(shot->height(), 660);
    // Texture rows also count from the bottom, so row 655 of 660 is near the top. An upside-down
    // read would swap the black here with the white of the check below.
    EXPECT_EQ(shot->getPixel(3, 655), engine::Color::black());  // the corner mark, upper left
    EXPECT_EQ(shot->getPixel(3, 3), engine::Color::white());
}

// With touches the report comes without getAreaSize, with the mouse only when it is set, and a
// flood fill raises none either way.
TEST_F(TrazaliaTest, AreaReportAfterAStroke) {
    struct Row {
        bool touch, getAreaSize;
        canvas::DrawMode mode;
        bool raised;
    };
    using M = canvas::DrawMode;
    int calls = 0, full = 0, filled = 0;
    float percentage = -1;
    // Added once and kept for all rows, so calls is set back to zero before each stroke.
    t->AreaPaintedEvent.add([&](int f, int d, float p, engine::Vec3) {
        ++calls;
        full = f;
        filled = d;
        percentage = p;
    });
    for (const Row r : {Row{true, false, M::Default, true}, Row{true, false, M::FloodFill, false},
                        Row{false, false, M::Default, false}, Row{false, true, M::Default, true},
                        Row{false, true, M::FloodFill, false}}) {
        t->ClearImage(false);
        t->enableTouch = r.touch;
        t->painting.getAreaSize = r.getAreaSize;
        t->drawMode = r.mode;
        calls = 0;
        stroke({{float(seeds.centreX), float(seeds.centreY)}});
        EXPECT_EQ(calls, r.raised ? 1 : 0) << r.touch << r.getAreaSize << static_cast<int>(r.mode);
        // When no event came, the numbers are still those of an earlier row and say nothing about
        // this one.
        if (!calls) continue;
        EXPECT_GT(full, filled);
        EXPECT_GT(filled, 1000);  // the stamp's pixels in the disc, painted in the paint colour
        // For example, 1000 filled pixels in an area of 4000 must be reported as 25.
        EXPECT_FLOAT_EQ(percentage, 100.0f * static_cast<float>(filled) / static_cast<float>(full));
    }
}

TEST_F(TrazaliaTest, FingersPastTheSlotsAreIgnoredWithOneLogLine) {
    // Slots run from 0 to 19, so id 20 is the first one past them. The stroke is made twice to
    // show that the log line is written once per finger, not once per press.
    for (int i = 0; i < 2; ++i) stroke({{float(seeds.centreX), float(seeds.centreY)}}, 20);
    EXPECT_EQ(at(seeds.centreX, seeds.centreY), kWhite);
    EXPECT_EQ(h.log().count("Finger 20 ignored"), 1);
}

TEST_F(TrazaliaTest, TouchBegunOffTheQuadPaintsNothingUntilItLifts) {
    // Screen x 20 lies left of the quad. The finger then moves onto the canvas, but where it began
    // decides until it lifts.
    const Vec2 off{20, 400};
    finger(0, P::Down, off);
    finger(0, P::Move, screenAt(float(seeds.centreX), float(seeds.centreY)));
    finger(0, P::Move, screenAt(float(seeds.outsideX), float(seeds.outsideY)));
    finger(0, P::Up, screenAt(float(seeds.outsideX), float(seeds.outsideY)));
    EXPECT_EQ(at(seeds.centreX, seeds.centreY), kWhite);
    EXPECT_EQ(at(seeds.outsideX, seeds.outsideY), kWhite);
    // The same finger id paints again after the lift, so being off the quad at the start must not
    // stick to its slot.
    stroke({{float(seeds.centreX), float(seeds.centreY)}});
    EXPECT_EQ(at(seeds.centreX, seeds.centreY), kPaint);
}

// The project's script for this scene, its screenshot sent to the data folder.
TEST_F(TrazaliaTest, ScriptFillsFourRegionsKeepsTheStrokeInsideAndUndoesTheSecond) {
    std::ifstream in(std::string(ONDREL_SOURCE_DIR) + "/app/scripts/dev_lienzo.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string script = text.str();
    const std::string shot = (h.paths().data / "dev_lienzo.png").string();
    // The 14 is the length of the replaced name, and only its first occurrence changes. If the
    // script could not be read or no longer holds the name, find returns npos and replace throws
    // std::out_of_range.
    script.replace(script.find("dev_lienzo.png"), 14, shot);
    const auto file = h.paths().data / "dev_lienzo.txt";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // runScript opens the file.
    std::ofstream(file) << script;
    auto renderer = engine::Renderer::openOffscreen(1280, 720);
    ASSERT_NE(renderer, nullptr);
    const auto result = h.runScript(file, renderer.get());
    ASSERT_TRUE(result.ok()) << engine::script::summaryLine(result);

    const Rgba rojo{220, 40, 50, 255}, azul{40, 90, 220, 255};
    EXPECT_EQ(at(seeds.centreX, seeds.centreY + 100), rojo);
    EXPECT_EQ(at(878, 584), rojo);  // outer petal, right
    EXPECT_EQ(at(seeds.petalX, seeds.petalY), azul);
    EXPECT_EQ(at(145, 438), azul);    // outer petal, left
    EXPECT_EQ(at(600, 450), azul);    // the stroke in the disc
    EXPECT_EQ(at(640, 450), kWhite);  // past the ring it painted nothing
    EXPECT_EQ(at(200, 102), kWhite);  // the second stroke, taken back
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// A canvas on its own: full-screen quad, a 64 x 64 outline, the material named.
Trazalia& bareCanvas(engine::App& app, const std::string& material) {
    // The objects belong to the app's scene, so the returned reference lasts only as long as that
    // scene.
    app.createObject("Main Camera").addComponent<engine::Camera>();
    engine::Object& o = app.createObject("Lienzo");
    auto& r = o.addComponent<engine::MeshRenderer>();
    r.material = std::make_shared<engine::Material>(material, std::vector<std::string>{"_MainTex", "_MaskTex"});
    auto& t = o.addComponent<Trazalia>();
    const canvas::RgbaImage image = canvas::DrawRingsAndPetals(64);
    // Two entries make mandala numbers 0 and 1 valid, which is what leaves 7 out of range.
    for (int i = 0; i < 2; ++i) {
        auto tex = std::make_shared<engine::Texture>(64, 64);
        tex->loadRaw(image.bytes);
        t.texturasMandalas.push_back({tex});
    }
    t.useMaskImage = true;
    t.painting.useMaskLayerOnly = true;
    return t;
}

TEST(TrazaliaStartUp, OutlineSizeUnlessTheMaterialDropsItAndAnOutOfRangeMandala) {
    struct Row {
        const char* material;
        int mandala;
        int width, height;
        bool maskOnly;
        int warnings, mandalaLines;
    };
    // The first material keeps the outline's 64 x 64. The second drops the mask, so the canvas
    // falls back to the 1280 x 720 screen, turns useMaskLayerOnly off and logs two warnings.
    // Number 7 logs one line and still starts at the outline's size.
    for (const Row r : {Row{"CanvasMandala", 1, 64, 64, true, 0, 0}, Row{"CanvasDefault", 0, 1280, 720, false, 2, 0},
                        Row{"CanvasMandala", 7, 64, 64, true, 0, 1}}) {
        engine::Harness h;
        // The canvas reads this number as it starts, so it has to be set before the load. It
        // outlives the harness, so it is put back to 0 afterwards, or later tests would start with
        // this row's mandala.
        handoff::numeroMandala = r.mandala;
        h.app().registerScene("Prueba", [&](engine::App& a) { bareCanvas(a, r.material); });
        h.load("Prueba");
        handoff::numeroMandala = 0;
        auto* t = h.obj("Lienzo").getComponent<Trazalia>();
        EXPECT_EQ(t->texWidth(), r.width) << r.material;
        EXPECT_EQ(t->texHeight(), r.height) << r.material;
        EXPECT_EQ(t->painting.useMaskLayerOnly, r.maskOnly) << r.material;
        EXPECT_EQ(h.log().count("do not support using MaskImage"), r.warnings) << r.material;
        EXPECT_EQ(h.log().count("NumeroMandala 7"), r.mandalaLines);
    }
}

}  // namespace
}  // namespace ondrel

namespace ondrel {
namespace {

// Straight lines on a full-screen canvas (one canvas pixel per screen
// pixel): a preview line and markers follow the finger, the line is painted
// when it lifts.
TEST(TrazaliaShapeLines, PreviewFollowsTheFingerAndTheLineIsPaintedAtTheEnd) {
    engine::Harness h;
    h.app().registerScene("Prueba", [](engine::App& a) {
        a.createObject("Main Camera").addComponent<engine::Camera>();
        engine::Object& marker = a.createObject("Marca");
        marker.addComponent<engine::SpriteRenderer>();
        engine::Object& o = a.createObject("Lienzo");
        o.addComponent<engine::MeshRenderer>().material = std::make_shared<engine::Material>(
            "CanvasMandala", std::vector<std::string>{"_MainTex", "_MaskTex"});
        // The preview uses the line renderer on the canvas's own object, so it is added to the
        // same one.
        o.addComponent<engine::LineRenderer>();
        auto& t = o.addComponent<Trazalia>();
        t.enableTouch = true;
        t.drawMode = canvas::DrawMode::ShapeLines;
        t.previewLineCircle = engine::Handle<engine::Object>(&marker);
    });
    h.load("Prueba");
    auto* t = h.obj("Lienzo").getComponent<Trazalia>();
    auto* line = h.obj("Lienzo").getComponent<engine::LineRenderer>();
    ASSERT_EQ(t->texWidth(), 1280);
    // Only previewLineCircle was given; the two end markers must have been made from it as the
    // canvas started.
    ASSERT_TRUE(t->previewLineCircleStart && t->previewLineCircleEnd);
    EXPECT_GT(line->startWidth, 0);
    auto put = [&](P phase, Vec2 at) {
        engine::Input::current().queuePointer({phase, 0, at});
        h.step();
    };
    auto white = [&](int x, int y) {
        return canvas::ReadRgba(&t->painting.pixels[canvas::PixelIndex(t->texWidth(), x, y)]) == kWhite;
    };
    // The half puts the finger in the middle of a pixel, so 100.5 falls clearly in pixel 100 and
    // rounding cannot push it into the next one.
    put(P::Down, {100.5f, 100.5f});
    put(P::Move, {300.5f, 100.5f});
    // A second move to a different place shows that the preview's end follows the latest sample,
    // (400, 200), and does not stay at (300, 100).
    put(P::Move, {400.5f, 200.5f});
    ASSERT_EQ(line->points.size(), 2u);
    const engine::Vec3 start = t->PixelToWorld(100, 100), end = t->PixelToWorld(400, 200);
    EXPECT_NEAR(line->points[0].x, start.x, 1e-3f);
    EXPECT_NEAR(line->points[1].y, end.y, 1e-3f);
    EXPECT_NEAR(t->previewLineCircleEnd->worldPosition().x, end.x, 1e-3f);
    EXPECT_TRUE(white(100, 100));  // nothing painted while the finger is down
    put(P::Up, {400.5f, 200.5f});
    EXPECT_FALSE(white(100, 100));
    // The middle of the line: halfway from (100, 100) to (400, 200) is (250, 150). The point (250,
    // 300) further down is well off it and must stay white.
    EXPECT_FALSE(white(250, 150));
    EXPECT_FALSE(white(400, 200));
    EXPECT_TRUE(white(250, 300));
    // The preview is hidden by moving its points far out of view, not by removing them, so the
    // line still has a first point to read.
    EXPECT_GT(line->points[0].x, 9999);  // the preview went away
}

}  // namespace
}  // namespace ondrel
