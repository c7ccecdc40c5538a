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
#include <memory>
#if ONDREL_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include "activities/selfesteem/canvas/canvas_scenes.h"
#include "activities/selfesteem/canvas/mandala_outline.h"
#include "activities/selfesteem/canvas/pixel_canvas.h"
#include "activities/selfesteem/canvas/trazalia.h"
#include "engine/core/app.h"
#include "engine/core/heap.h"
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

// OpenCV doing the colouring screen's job on the same outline. The
// screen's fill finds the outline's pixels 4-connected to the seed and
// within the threshold of its colour in every channel, marks them (one byte
// a pixel, cleared where the search before marked) and paints them into the
// painting (four bytes a pixel). OpenCV's floodFill has no four-channel
// image, so it searches the outline's alpha plane (every pixel's RGB is 0,
// checked, so the test on four channels is the test on alpha) with a fixed
// range of the threshold, 4-connected, into its own mask (one byte a pixel
// and a border), cleared where its search before marked (the rectangle it
// returned), as ours clears its marks; then it paints the region into a
// painting of the same size and channels (setTo through its mask, over the
// rectangle it returned).
struct OpenCvFill {
    cv::Mat alpha;                // the outline's alpha plane
    cv::Mat region;               // its mask: (size + 2) x (size + 2), a border round it
    cv::Rect marked{0, 0, 0, 0};  // where its last search marked, in the image's pixels
    cv::Scalar range;

    OpenCvFill(const Bytes& outline, int size, int threshold)
        : alpha(size, size, CV_8UC1), region(size + 2, size + 2, CV_8UC1, cv::Scalar(0)), range(threshold) {
        for (size_t i = 0; i < alpha.total(); ++i) alpha.data[i] = outline[i * 4 + 3];
    }
    // The region's pixel count.
    int search(int x, int y) {
        region(marked + cv::Point(1, 1)).setTo(0);
        return cv::floodFill(alpha, region, cv::Point(x, y), cv::Scalar(), &marked, range, range,
                             4 | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY | (1 << 8));
    }
    void paint(cv::Mat& painting, Rgba c) const {
        painting(marked).setTo(cv::Scalar(c.r, c.g, c.b, c.a), region(marked + cv::Point(1, 1)));
    }
    bool marks(int x, int y) const { return region.at<uint8_t>(y + 1, x + 1) == 1; }
};

bool BlackAndTransparent(const Bytes& outline) {
    for (size_t i = 0; i < outline.size(); i += 4)
        if (outline[i] || outline[i + 1] || outline[i + 2]) return false;
    return true;
}

// The screen's path against OpenCV on the same job, each in blocks of its
// own (four, then four of the other's), so that neither finds its buffers
// cold from the other's. `paints`: what a tap in the fill mode runs on the
// canvas (the stroke's lock, then the fill: marks and paint), against
// OpenCV's search and painting; else the lock alone (the search that marks
// the region a stroke keeps to), against OpenCV's mask-only search. The
// regions are compared pixel for pixel first: the same marks, and ours
// painted exactly them.
void ScreenFillAgainstOpenCv(benchmark::State& state, bool petal, bool paints) {
    const OutlinePoints seeds = OutlineSeeds(kSize);
    const int x = petal ? seeds.petalX : seeds.outsideX, y = petal ? seeds.petalY : seeds.outsideY;
    PixelCanvas ours = PaintedOutline();
    ours.useMaskLayerOnly = true;
    ours.useThreshold = true;
    ours.paintThreshold = 128;
    if (!BlackAndTransparent(*ours.maskPixels)) {
        state.SkipWithError("the outline is not black and transparent");
        return;
    }
    OpenCvFill cv(*ours.maskPixels, kSize, ours.paintThreshold);
    Bytes theirs = ours.pixels;
    cv::Mat painting(kSize, kSize, CV_8UC4, theirs.data());
    // A tap in the fill mode: the stroke's lock, then the fill.
    auto oursOnce = [&](Rgba c) {
        ours.paintColor = c;
        ours.CreateAreaLockMask(x, y);
        if (paints) ours.CallFloodFill(x, y);
    };
    auto theirsOnce = [&](Rgba c) {
        const int n = cv.search(x, y);
        if (paints) cv.paint(painting, c);
        return n;
    };

    const Bytes before = ours.pixels;
    oursOnce(kPaintA);
    const int cvArea = theirsOnce(kPaintA);
    int area = 0;
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            const size_t i = static_cast<size_t>(py) * kSize + px;
            const bool mine = ours.lockMaskPixels[i] == 1;
            const Rgba want = mine && paints ? kPaintA : ReadRgba(&before[i * 4]);
            if (mine != cv.marks(px, py) || ReadRgba(&ours.pixels[i * 4]) != want || ReadRgba(&theirs[i * 4]) != want) {
                state.SkipWithError("the two fills found or painted different regions");
                return;
            }
            area += mine;
        }

    using Clock = std::chrono::steady_clock;
    constexpr int kBlock = 4;
    Clock::duration oursTime{}, cvTime{};
    bool flip = false;
    for (auto _ : state) {
        // Two colours in turn: every fill paints the whole region.
        const Rgba c = flip ? kPaintA : kPaintB;
        flip = !flip;
        const auto t0 = Clock::now();
        for (int i = 0; i < kBlock; ++i) oursOnce(c);
        const auto t1 = Clock::now();
        for (int i = 0; i < kBlock; ++i) theirsOnce(c);
        const auto t2 = Clock::now();
        oursTime += t1 - t0;
        cvTime += t2 - t1;
        benchmark::DoNotOptimize(ours.pixels.data());
        benchmark::DoNotOptimize(theirs.data());
    }
    const double n = static_cast<double>(state.iterations()) * kBlock;
    auto us = [n](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count() / n; };
    state.counters["region_px"] = area;
    state.counters["opencv_px"] = cvArea;
    state.counters["ours_us"] = us(oursTime);
    state.counters["opencv_us"] = us(cvTime);
    state.counters["ratio"] = us(oursTime) / us(cvTime);
}

// A child's first tap on a fresh colouring screen, against OpenCV's first
// fill on the same outline. Each iteration builds, untimed, what a freshly
// loaded screen holds when a child can first tap: ours, a canvas as the
// screen makes it (its painting cleared to white, the outline just read
// into fresh memory, nothing searched yet, and what the screen does ahead
// in its first frames, where it does any: PrepareFills); OpenCV's, the outline's alpha plane (its input as loaded)
// and a white painting, and for the second OpenCV a zeroed mask too (made
// when its screen loaded). Then it times each side's first tap alone: ours
// the stroke's lock and the fill, OpenCV's the search and the painting, the
// first OpenCV making its mask in the tap. The three take turns going first.
// The heap gives large blocks pages of their own, as in the app, so every
// iteration meets fresh memory as a new screen does. `ratio` is ours
// against OpenCV with its mask made at load, the harder of the two;
// `ahead_us` what the screen did ahead, in the frames before the tap.
template <class Canvas>
void PrepareAsTheScreenDoes(Canvas& c) {
    if constexpr (requires { c.PrepareFills(); })
        for (int step = 0; step < 8 && c.PrepareFills(); ++step) {
        }
}

void ScreenFirstFillAgainstOpenCv(benchmark::State& state, bool petal) {
    engine::heap::keepLargeBlocksApart();
    const OutlinePoints seeds = OutlineSeeds(kSize);
    const int x = petal ? seeds.petalX : seeds.outsideX, y = petal ? seeds.petalY : seeds.outsideY;
    const Bytes outline = DrawRingsAndPetals(kSize).bytes;
    if (!BlackAndTransparent(outline)) {
        state.SkipWithError("the outline is not black and transparent");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration time[3]{};   // ours, OpenCV making its mask, OpenCV with it made
    Clock::duration prepared{};  // what the screen did ahead, untimed
    int turn = 0, area = 0, cvArea = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto ours = std::make_unique<PixelCanvas>();
        ours->useMaskLayerOnly = true;
        ours->useThreshold = true;
        ours->useLockArea = true;
        ours->paintThreshold = 128;
        ours->paintColor = kPaintA;
        ours->Resize(kSize, kSize);
        ours->ClearImage(false);
        ours->maskPixels = std::make_shared<const Bytes>(outline);
        const auto p0 = Clock::now();
        PrepareAsTheScreenDoes(*ours);
        prepared += Clock::now() - p0;
        cv::Mat alpha(kSize, kSize, CV_8UC1);
        for (size_t i = 0; i < alpha.total(); ++i) alpha.data[i] = outline[i * 4 + 3];
        const cv::Scalar white(255, 255, 255, 255), paint(kPaintA.r, kPaintA.g, kPaintA.b, kPaintA.a);
        cv::Mat painting[2] = {cv::Mat(kSize, kSize, CV_8UC4, white), cv::Mat(kSize, kSize, CV_8UC4, white)};
        cv::Mat ready(kSize + 2, kSize + 2, CV_8UC1, cv::Scalar(0));
        state.ResumeTiming();

        auto oursTap = [&] {
            ours->CreateAreaLockMask(x, y);
            ours->CallFloodFill(x, y);
        };
        auto cvTap = [&](bool makesMask) {
            cv::Mat made;
            if (makesMask) made = cv::Mat(kSize + 2, kSize + 2, CV_8UC1, cv::Scalar(0));
            cv::Mat& region = makesMask ? made : ready;
            cv::Rect marked;
            const cv::Scalar range(ours->paintThreshold);
            cvArea = cv::floodFill(alpha, region, cv::Point(x, y), cv::Scalar(), &marked, range, range,
                                   4 | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY | (1 << 8));
            painting[makesMask ? 0 : 1](marked).setTo(paint, region(marked + cv::Point(1, 1)));
        };
        for (int k = 0; k < 3; ++k) {
            const int who = (turn + k) % 3;
            const auto t0 = Clock::now();
            if (who == 0)
                oursTap();
            else
                cvTap(who == 1);
            time[who] += Clock::now() - t0;
        }
        turn = (turn + 1) % 3;
        benchmark::DoNotOptimize(painting[0].data);
        benchmark::DoNotOptimize(painting[1].data);

        // The same region marked by all, and every painting painted exactly it.
        state.PauseTiming();
        area = 0;
        for (uint8_t m : ours->lockMaskPixels) area += m == 1;
        const size_t bytes = ours->pixels.size();
        if (area != cvArea || area == 0 || std::memcmp(painting[0].data, ours->pixels.data(), bytes) != 0 ||
            std::memcmp(painting[1].data, ours->pixels.data(), bytes) != 0) {
            state.SkipWithError("the first taps found or painted different regions");
            return;
        }
        ours.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    auto us = [n](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count() / n; };
    state.counters["region_px"] = area;
    state.counters["ours_us"] = us(time[0]);
    state.counters["opencv_us"] = us(time[2]);
    state.counters["opencv_making_mask_us"] = us(time[1]);
    state.counters["ratio"] = us(time[0]) / us(time[2]);
    state.counters["ratio_mask_in_tap"] = us(time[0]) / us(time[1]);
    state.counters["ahead_us"] = us(prepared);
}

void BM_CanvasFloodFillLargestRegion(benchmark::State& state) { FillAgainstOpenCv(state, false); }
void BM_CanvasFloodFillPetal(benchmark::State& state) { FillAgainstOpenCv(state, true); }
BENCHMARK(BM_CanvasFloodFillLargestRegion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasFloodFillPetal)->Unit(benchmark::kMicrosecond);
void BM_CanvasScreenFillLargestRegion(benchmark::State& state) { ScreenFillAgainstOpenCv(state, false, true); }
void BM_CanvasScreenFillPetal(benchmark::State& state) { ScreenFillAgainstOpenCv(state, true, true); }
void BM_CanvasScreenSearchLargestRegion(benchmark::State& state) { ScreenFillAgainstOpenCv(state, false, false); }
void BM_CanvasScreenSearchPetal(benchmark::State& state) { ScreenFillAgainstOpenCv(state, true, false); }
BENCHMARK(BM_CanvasScreenFillLargestRegion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasScreenFillPetal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasScreenSearchLargestRegion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasScreenSearchPetal)->Unit(benchmark::kMicrosecond);
void BM_CanvasScreenFirstFillLargestRegion(benchmark::State& state) { ScreenFirstFillAgainstOpenCv(state, false); }
void BM_CanvasScreenFirstFillPetal(benchmark::State& state) { ScreenFirstFillAgainstOpenCv(state, true); }
BENCHMARK(BM_CanvasScreenFirstFillLargestRegion)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasScreenFirstFillPetal)->Iterations(200)->Unit(benchmark::kMicrosecond);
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
