// Canvas fills on the 1024 x 1024 rings-and-petals outline: our plain flood
// fill against OpenCV's (4-connected, zero difference, the painting viewed
// as one int per pixel) on the same buffer where OpenCV is installed, the
// colouring screen's fill (mask only, tolerant) against OpenCV's on the same
// outline, and that fill alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#if ONDREL_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include "activities/selfesteem/canvas/canvas_scenes.h"
#include "activities/selfesteem/canvas/mandala_outline.h"
#include "activities/selfesteem/canvas/pixel_canvas.h"
#include "activities/selfesteem/canvas/trazalia.h"
#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/engine_systems.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace {

using namespace ondrel::canvas;

constexpr int kSize = 1024;
const Rgba kPaintA{230, 40, 40, 255}, kPaintB{40, 90, 230, 255};

// The outline drawn into a white painting, as the canvas holds it.
PixelCanvas PaintedOutline() {
    PixelCanvas c;
    c.Resize(kSize, kSize);
    c.ClearImage(false);
    const RgbaImage outline = DrawRingsAndPetals(kSize);
    for (size_t i = 0; i < c.pixels.size(); i += 4)
        if (outline.bytes[i + 3]) WriteRgba(&c.pixels[i], Rgba{0, 0, 0, 255});
    c.maskPixels = std::make_shared<const Bytes>(outline.bytes);
    return c;
}

#if ONDREL_HAVE_OPENCV
uint32_t Word(Rgba c) {
    uint32_t w;
    std::memcpy(&w, &c, 4);
    return w;
}

int CvFill(cv::Mat& view, int x, int y, Rgba colour) {
    return cv::floodFill(view, cv::Point(x, y), cv::Scalar(static_cast<int32_t>(Word(colour))), nullptr, cv::Scalar(0),
                         cv::Scalar(0), 4);
}

void FillAgainstOpenCv(benchmark::State& state, bool petal) {
    const OutlinePoints seeds = OutlineSeeds(kSize);
    const int x = petal ? seeds.petalX : seeds.outsideX, y = petal ? seeds.petalY : seeds.outsideY;
    PixelCanvas ours = PaintedOutline();
    PixelCanvas theirs = ours;
    cv::Mat view(kSize, kSize, CV_32SC1, theirs.pixels.data());

    // Both paint the same pixels.
    ours.paintColor = kPaintA;
    ours.CallFloodFill(x, y);
    const int cvArea = CvFill(view, x, y, kPaintA);
    if (ours.pixels != theirs.pixels) {
        state.SkipWithError("the two fills painted different pixels");
        return;
    }

    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{}, cvTime{};
    bool flip = false;
    for (auto _ : state) {
        // Alternate two colours so that every pass fills the same region.
        const Rgba colour = flip ? kPaintA : kPaintB;
        flip = !flip;
        ours.paintColor = colour;
        const auto t0 = Clock::now();
        ours.CallFloodFill(x, y);
        const auto t1 = Clock::now();
        CvFill(view, x, y, colour);
        const auto t2 = Clock::now();
        oursTime += t1 - t0;
        cvTime += t2 - t1;
        benchmark::DoNotOptimize(ours.pixels.data());
    }
    const double n = static_cast<double>(state.iterations());
    const double oursUs = std::chrono::duration<double, std::micro>(oursTime).count() / n;
    const double cvUs = std::chrono::duration<double, std::micro>(cvTime).count() / n;
    state.counters["region_px"] = cvArea;
    state.counters["ours_us"] = oursUs;
    state.counters["opencv_us"] = cvUs;
    state.counters["ratio"] = oursUs / cvUs;
    state.counters["same_pixels"] = ours.pixels == theirs.pixels ? 1 : 0;
}

// The colouring screen's fill (the outline's pixels within 128 of the
// seed's in every channel, marked and painted) against OpenCV's on the same
// outline: its alpha plane, as the outline is black and transparent (every
// pixel's RGB is 0, so the test on four channels is the test on alpha),
// with a fixed range of 128, marking its own mask, cleared before each
// fill as ours clears its marks. OpenCV reads a byte a pixel and paints
// nothing; ours reads four and paints. The regions are compared first.
// ratio_painted is against OpenCV's fill and its painting of the region
// into a copy of the painting (setTo through its mask), the whole of the
// screen's job, timed in a loop of their own.
void ScreenFillAgainstOpenCv(benchmark::State& state, bool petal) {
    const OutlinePoints seeds = OutlineSeeds(kSize);
    const int x = petal ? seeds.petalX : seeds.outsideX, y = petal ? seeds.petalY : seeds.outsideY;
    PixelCanvas ours = PaintedOutline();
    ours.useMaskLayerOnly = true;
    ours.useThreshold = true;
    ours.paintThreshold = 128;
    const Bytes& outline = *ours.maskPixels;
    cv::Mat alpha(kSize, kSize, CV_8UC1);
    for (size_t i = 0; i < alpha.total(); ++i) {
        if (outline[i * 4] || outline[i * 4 + 1] || outline[i * 4 + 2]) {
            state.SkipWithError("the outline is not black and transparent");
            return;
        }
        alpha.data[i] = outline[i * 4 + 3];
    }
    cv::Mat region(kSize + 2, kSize + 2, CV_8UC1);
    const cv::Scalar range(ours.paintThreshold);
    auto cvFill = [&] {
        region.setTo(0);
        return cv::floodFill(alpha, region, cv::Point(x, y), cv::Scalar(), nullptr, range, range,
                             4 | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY | (1 << 8));
    };

    // Both find the same region, and ours paints it and nothing else.
    const Bytes before = ours.pixels;
    ours.paintColor = kPaintA;
    ours.CallFloodFill(x, y);
    const int cvArea = cvFill();
    int area = 0;
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            const size_t i = static_cast<size_t>(py) * kSize + px;
            const bool mine = ours.lockMaskPixels[i] == 1, theirs = region.at<uint8_t>(py + 1, px + 1) == 1;
            const Rgba shown = ReadRgba(&ours.pixels[i * 4]);
            if (mine != theirs || shown != (mine ? kPaintA : ReadRgba(&before[i * 4]))) {
                state.SkipWithError("the two fills found different regions");
                return;
            }
            area += mine;
        }

    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{}, cvTime{}, cvPaintTime{};
    bool flip = false;
    for (auto _ : state) {
        ours.paintColor = flip ? kPaintA : kPaintB;
        flip = !flip;
        const auto t0 = Clock::now();
        ours.CallFloodFill(x, y);
        const auto t1 = Clock::now();
        cvFill();
        const auto t2 = Clock::now();
        oursTime += t1 - t0;
        cvTime += t2 - t1;
        benchmark::DoNotOptimize(ours.pixels.data());
        benchmark::DoNotOptimize(region.data);
    }
    // Then as many of OpenCV's fills with the painting, apart: in the loop
    // above its 4 MiB would leave ours colder than OpenCV's.
    Bytes theirs = before;
    cv::Mat painting(kSize, kSize, CV_8UC4, theirs.data());
    const cv::Mat inner = region(cv::Rect(1, 1, kSize, kSize));
    for (int64_t i = 0; i < state.iterations(); ++i) {
        const Rgba colour = i % 2 ? kPaintA : kPaintB;
        const auto t0 = Clock::now();
        cvFill();
        painting.setTo(cv::Scalar(colour.r, colour.g, colour.b, colour.a), inner);
        cvPaintTime += Clock::now() - t0;
        benchmark::DoNotOptimize(theirs.data());
    }
    const double n = static_cast<double>(state.iterations());
    auto us = [n](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count() / n; };
    state.counters["region_px"] = area;
    state.counters["opencv_px"] = cvArea;
    state.counters["ours_us"] = us(oursTime);
    state.counters["opencv_us"] = us(cvTime);
    state.counters["ratio"] = us(oursTime) / us(cvTime);
    state.counters["ratio_painted"] = us(oursTime) / us(cvPaintTime);
}

void BM_CanvasFloodFillLargestRegion(benchmark::State& state) { FillAgainstOpenCv(state, false); }
void BM_CanvasFloodFillPetal(benchmark::State& state) { FillAgainstOpenCv(state, true); }
BENCHMARK(BM_CanvasFloodFillLargestRegion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasFloodFillPetal)->Unit(benchmark::kMicrosecond);
void BM_CanvasScreenFillLargestRegion(benchmark::State& state) { ScreenFillAgainstOpenCv(state, false); }
void BM_CanvasScreenFillPetal(benchmark::State& state) { ScreenFillAgainstOpenCv(state, true); }
BENCHMARK(BM_CanvasScreenFillLargestRegion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasScreenFillPetal)->Unit(benchmark::kMicrosecond);
#endif

// The fill the colouring scenes use: regions from the outline, tolerant,
// with fresh marks on every call.
void BM_CanvasFloodFillMaskOnlyWithThreshold(benchmark::State& state) {
    const OutlinePoints seeds = OutlineSeeds(kSize);
    const bool petal = state.range(0) == 1;
    PixelCanvas c = PaintedOutline();
    c.useMaskLayerOnly = true;
    c.useThreshold = true;
    int area = 0;
    for (auto _ : state) {
        c.paintColor = area % 2 ? kPaintA : kPaintB;
        c.CallFloodFill(petal ? seeds.petalX : seeds.outsideX, petal ? seeds.petalY : seeds.outsideY);
        ++area;
        benchmark::DoNotOptimize(c.pixels.data());
    }
    int marked = 0;
    for (uint8_t m : c.lockMaskPixels) marked += m;
    state.counters["region_px"] = marked;
}
// 0: the largest region; 1: one petal.
BENCHMARK(BM_CanvasFloodFillMaskOnlyWithThreshold)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A frame of the developer canvas scene while a finger draws a size-24
// stroke inside the middle disc (no rendering): input, the stamps and the
// joining line, and the copy of the 1024 x 1024 pixels into the texture.
void BM_CanvasStrokeFrame(benchmark::State& state) {
    engine::Screen::setSize(1280, 720);
    engine::App app;
    engine::installEngineSystems(app);
    ondrel::registerCanvasScenes(app);
    app.loadSceneNow(ondrel::kDevLienzoScene);
    app.step(app.frameDt());
    auto* canvas = app.find("Lienzo")->getComponent<ondrel::Trazalia>();
    const auto c = canvas->QuadScreenCorners();
    const engine::Vec2 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    auto& input = engine::Input::current();
    input.queuePointer({engine::PointerInput::Phase::Down, 0, centre});
    app.step(app.frameDt());
    int i = 0;
    for (auto _ : state) {
        const float a = static_cast<float>(i++) * 0.2f;
        input.queuePointer(
            {engine::PointerInput::Phase::Move, 0, centre + engine::Vec2{std::cos(a), std::sin(a)} * 40.f});
        app.step(app.frameDt());
    }
    input.queuePointer({engine::PointerInput::Phase::Up, 0, centre});
    app.step(app.frameDt());
    state.counters["brush"] = canvas->painting.brushSize;
    state.counters["tex_px"] = canvas->texWidth() * canvas->texHeight();
}
BENCHMARK(BM_CanvasStrokeFrame)->Unit(benchmark::kMicrosecond);

// The 1024 x 1024 upload: the pixels copied into the texture and sent to the
// offscreen renderer, against the same frame drawn with nothing changed.
void BM_CanvasUpload1024(benchmark::State& state) {
    const bool changed = state.range(0) == 1;
    auto renderer = engine::Renderer::openOffscreen(1280, 720);
    engine::App app;
    engine::installEngineSystems(app);
    ondrel::registerCanvasScenes(app);
    app.loadSceneNow(ondrel::kDevLienzoScene);
    app.step(app.frameDt());
    auto* canvas = app.find("Lienzo")->getComponent<ondrel::Trazalia>();
    renderer->renderFrame(app);
    for (auto _ : state) {
        if (changed) {
            canvas->drawingTexture->loadRaw(canvas->painting.pixels);
            canvas->drawingTexture->apply();
        }
        renderer->renderFrame(app);
    }
}
// 0: the frame alone; 1: with the upload.
BENCHMARK(BM_CanvasUpload1024)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
