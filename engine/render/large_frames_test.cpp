// The software renderer at the largest frames the app takes and at odd
// shapes of them: the largest draws of each kind paint without fault and
// show their colour. Each case opens one frame (8192 x 8192 is 256 MB).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

std::shared_ptr<Texture> white(int w, int h) {
    return std::make_shared<Texture>(w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255));
}

DrawQuad box(float x0, float y0, float x1, float y1, Color c) {
    DrawQuad q;
    q.corners[0] = {x0, y0};
    q.corners[1] = {x0, y1};
    q.corners[2] = {x1, y1};
    q.corners[3] = {x1, y0};
    q.color = c;
    return q;
}

// A polygon in one colour, or a picture with its corners in turn at the
// polygon's.
DrawPolygon polygon(std::vector<Vec2> points, Color c, std::shared_ptr<Texture> picture = nullptr) {
    DrawPolygon p;
    p.points = std::move(points);
    p.color = c;
    if (picture) {
        const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (size_t i = 0; i < p.points.size(); ++i) p.uvs.push_back(corners[i % 4]);
        p.texture = std::move(picture);
    }
    return p;
}

// The colour a pixel (its centre at x, y; y up) must show, when sure.
using Expect = std::function<std::optional<Color>(float x, float y)>;

struct Shape {
    const char* name;
    std::function<Expect(DrawList&, float w, float h)> draw;
};

const Color kRed(1, 0, 0), kGreen(0, 1, 0), kBlue(0, 0, 1), kCyan(0, 1, 1), kMagenta(1, 0, 1), kBlack(0, 0, 0);

std::optional<Color> everywhere(Color c, float, float) { return c; }

// `c` well inside the polygon, black well outside, not sure near its edge.
std::optional<Color> within(const std::vector<Vec2>& poly, Color c, float x, float y) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[j], b = poly[i], ab = b - a;
        const float t = std::clamp(((x - a.x) * ab.x + (y - a.y) * ab.y) / std::max(ab.x * ab.x + ab.y * ab.y, 1e-12f),
                                   0.f, 1.f);
        if (std::hypot(a.x + ab.x * t - x, a.y + ab.y * t - y) < 1.5f) return std::nullopt;
        if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) / (b.y - a.y) * ab.x) inside = !inside;
    }
    return inside ? c : kBlack;
}

// A pixel `distance` from the middle of a band `halfWidth` either side of
// it: `c` well inside, black well outside, not sure on its edge.
std::optional<Color> band(float distance, float halfWidth, Color c) {
    if (distance < halfWidth - 0.6f) return c;
    if (distance > halfWidth + 1.5f) return kBlack;
    return std::nullopt;
}

// A picture, its lower half blue and upper half green, three times the
// frame's size, turned about a point off the frame's middle. SDL places
// texels to within one at each triangle's corners, so a pixel is sure
// only that far from the halves' border.
Expect turnedPicture(DrawList& out, float w, float h, float degrees) {
    constexpr int kTexels = 1024;
    std::vector<uint8_t> halves(kTexels * kTexels * 4, 255);
    for (size_t i = 0; i < halves.size(); i += 4) {
        const bool lower = i < halves.size() / 2;  // rows bottom first
        halves[i] = 0;
        halves[i + 1] = lower ? 0 : 255;
        halves[i + 2] = lower ? 255 : 0;
    }
    const float r = 1.5f * std::max(w, h), a = degrees * 3.14159265f / 180, sure = 2 * r / kTexels + 1.5f;
    const Vec2 up{-std::sin(a), std::cos(a)}, across{std::cos(a), std::sin(a)}, middle{w / 2 + 200, h / 2 + 200};
    DrawQuad q;
    const float sides[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (int k = 0; k < 4; ++k) q.corners[k] = middle + across * (sides[k][0] * r) + up * (sides[k][1] * r);
    q.texture = std::make_shared<Texture>(kTexels, kTexels, std::move(halves));
    q.color = Color::white();
    out.quad(q);
    return [middle, up, sure](float x, float y) -> std::optional<Color> {
        const float above = (x - middle.x) * up.x + (y - middle.y) * up.y;
        if (std::fabs(above) < sure) return std::nullopt;
        return above > 0 ? kGreen : kBlue;
    };
}

const Shape kShapes[] = {
    // A pie's slice as the charts draw it: a textured radial fill, one fan.
    {"TexturedFan",
     [](DrawList& out, float w, float h) -> Expect {
         // A little past the frame, its middle off the pixels' centres: a
         // frame one pixel tall or wide still has pixels sure to be in it
         // and out of it.
         const Rect r{-4, -8, w + 12, h + 12};
         DrawPolygon p;
         p.points = radialFillPolygon(r, 0.75f, FillStart::Top, true);  // all but the upper left
         for (Vec2 pt : p.points) p.uvs.push_back({(pt.x - r.x) / r.w, (pt.y - r.y) / r.h});
         p.texture = white(1024, 1024);
         p.color = kRed;
         out.polygon(p);
         return std::bind_front(within, p.points, kRed);
     }},
    {"PlainPolygonFarPastTheFrame",
     [](DrawList& out, float w, float h) -> Expect {
         std::vector<Vec2> hexagon;
         for (int k = 0; k < 6; ++k)
             hexagon.push_back({w / 2 + 1e6f * std::cos(k * 1.0472f), h / 2 + 1e6f * std::sin(k * 1.0472f)});
         out.polygon(polygon(hexagon, kGreen));
         return std::bind_front(everywhere, kGreen);
     }},
    {"PictureTurned30DegreesOverTheFrame",
     [](DrawList& out, float w, float h) { return turnedPicture(out, w, h, 30); }},
    // Drawn as four triangles around its middle, which SDL must not merge
    // into an upright copy.
    {"PictureQuarterTurnedOverTheFrame", [](DrawList& out, float w, float h) { return turnedPicture(out, w, h, 90); }},
    // Stretched past the 65535 pixels SDL scales, and too large for a copy
    // kept scaled.
    {"PictureStretchedPastSdlsScaling",
     [](DrawList& out, float, float h) -> Expect {
         DrawQuad q = box(-35000, h / 2 - 20, 35000, h / 2 + 20, kMagenta);
         q.texture = white(64, 4);
         out.quad(q);
         return [h](float, float y) { return band(std::fabs(y - h / 2), 20, kMagenta); };
     }},
    {"RoundedBoxFarPastTheFrame",
     [](DrawList& out, float, float) -> Expect {
         DrawQuad q = box(-1.5e9f, -1.5e9f, 1.5e9f, 1.5e9f, kCyan);
         q.cornerRadius = 4000;
         out.quad(q);
         return std::bind_front(everywhere, kCyan);
     }},
    {"RoundedBoxOfTheFrame",
     [](DrawList& out, float w, float h) -> Expect {
         DrawQuad q = box(0, 0, w, h, kGreen);
         q.cornerRadius = 3000;  // past the largest corner disc kept: a polygon
         out.quad(q);
         const float r = static_cast<float>(std::min(3000, static_cast<int>(std::min(w, h)) / 2));
         return [w, h, r](float x, float y) -> std::optional<Color> {
             const float off = std::hypot(x - std::clamp(x, r, w - r),
                                          y - std::clamp(y, r, h - r));  // past a corner's middle
             if (r < 1 || off < r - 1.5f) return kGreen;
             if (off > r + 1.5f) return kBlack;
             return std::nullopt;
         };
     }},
    // Slivers two million pixels long through the middle, both ways.
    {"LongThinTriangles",
     [](DrawList& out, float w, float h) -> Expect {
         const auto picture = white(512, 512);
         out.polygon(polygon({{-1e6f, h / 2 - 2}, {1e6f, h / 2 - 2}, {0, h / 2 + 2}}, kRed, picture));
         out.polygon(polygon({{w / 2 - 2, -1e6f}, {w / 2 - 2, 1e6f}, {w / 2 + 2, 0}}, kRed, picture));
         return [w, h](float x, float y) -> std::optional<Color> {
             const auto across = band(std::fabs(y - h / 2), 2, kRed), down = band(std::fabs(x - w / 2), 2, kRed);
             if (across == kRed || down == kRed) return kRed;
             if (across && down) return kBlack;
             return std::nullopt;
         };
     }},
    // A block glyph stretched forty thousand pixels long, a quarter turned,
    // reaching from below the frame to above it.
    {"TurnedTextPastSdlsTurning",
     [](DrawList& out, float w, float h) -> Expect {
         DrawText t;
         t.text = "\u2588";
         t.fontSize = 100;
         t.scaleX = 700;
         t.angle = 90;
         t.color = Color::white();
         t.baselineLeft = {w / 2 + 26, h / 2 - 30000};
         out.text(t);
         return [w](float x, float) -> std::optional<Color> {
             if (std::fabs(x - w / 2) < 30) return Color::white();
             if (std::fabs(x - w / 2) > 120) return kBlack;
             return std::nullopt;
         };
     }},
};

struct FrameSize {
    int w, h;
};

class LargeFrames : public ::testing::TestWithParam<std::tuple<int, FrameSize>> {
protected:
    void TearDown() override { Screen::setSize(savedW_, savedH_); }

private:
    int savedW_ = Screen::width(), savedH_ = Screen::height();
};

TEST_P(LargeFrames, TheLargestDrawsPaintWithoutFaultAndShowTheirColour) {
    const Shape& shape = kShapes[std::get<0>(GetParam())];
    const auto [w, h] = std::get<1>(GetParam());
    auto renderer = Renderer::openOffscreen(w, h);
    ASSERT_TRUE(renderer);
    DrawList list;
    const Expect expect = shape.draw(list, static_cast<float>(w), static_cast<float>(h));
    renderer->execute(list);
    int checked = 0;
    for (float fx : {0.f, 0.13f, 0.37f, 0.5f, 0.61f, 0.89f, 1.f})
        for (float fy : {0.f, 0.13f, 0.37f, 0.5f, 0.61f, 0.89f, 1.f}) {
            const int x = std::min(static_cast<int>(fx * w), w - 1), y = std::min(static_cast<int>(fy * h), h - 1);
            const std::optional<Color> want = expect(x + 0.5f, y + 0.5f);
            if (!want) continue;
            const auto got = renderer->readPixels({static_cast<float>(x), static_cast<float>(y), 1, 1});
            ASSERT_TRUE(got);
            const Color c = got->getPixel(0, 0);
            EXPECT_EQ(c, *want) << shape.name << " at " << x << "," << y << ": " << c.r << " " << c.g << " " << c.b;
            ++checked;
        }
    EXPECT_GT(checked, 0);
}

std::string caseName(const ::testing::TestParamInfo<LargeFrames::ParamType>& info) {
    const auto [w, h] = std::get<1>(info.param);
    return std::string(kShapes[std::get<0>(info.param)].name) + "_" + std::to_string(w) + "x" + std::to_string(h);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, LargeFrames,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kShapes))),
                                            ::testing::Values(FrameSize{8192, 8192}, FrameSize{8192, 1},
                                                              FrameSize{1, 8192}, FrameSize{7680, 4320})),
                         caseName);

// The slice of the diary's pie that took the app down at 3840x2160: its
// second triangle's texel lookup wrapped and read outside its picture.
TEST(SoftwareCut, ThePieSliceThatFaultedAt3840x2160PaintsWhole) {
    const int w = Screen::width(), h = Screen::height();
    auto renderer = Renderer::openOffscreen(3840, 2160);
    ASSERT_TRUE(renderer);
    const Rect pie{907, 241, 1196, 1195};  // the slice's picture, y up
    DrawPolygon p = polygon({{1505, 839}, {1505, 1436}, {2103, 1436}, {2103, 241}, {1588, 241}}, kRed);
    for (Vec2 pt : p.points) p.uvs.push_back({(pt.x - pie.x) / pie.w, (pt.y - pie.y) / pie.h});
    p.texture = white(796, 796);
    DrawList list;
    list.polygon(p);
    renderer->execute(list);
    for (const auto& [at, want] : {std::pair{Vec2{1800, 1200}, kRed},
                                   {Vec2{2000, 400}, kRed},
                                   {Vec2{1700, 300}, kRed},
                                   {Vec2{1400, 1000}, kBlack},
                                   {Vec2{1530, 300}, kBlack}}) {
        const auto got = renderer->readPixels({at.x, at.y, 1, 1});
        ASSERT_TRUE(got);
        EXPECT_EQ(got->getPixel(0, 0), want) << at.x << "," << at.y;
    }
    renderer.reset();
    Screen::setSize(w, h);
}

// A translucent picture cut into tiles is one even layer: no pixel is
// left out or blended twice along the tiles' edges or the fan's.
TEST(SoftwareCut, ATranslucentCutDrawIsOneEvenLayer) {
    const int w = Screen::width(), h = Screen::height();
    constexpr int kSide = 1000;
    auto renderer = Renderer::openOffscreen(kSide, kSide);
    ASSERT_TRUE(renderer);
    // A fan over the whole frame that closes where it starts, its edges
    // crossing the tiles at odd points.
    DrawPolygon p;
    p.points = {{500, 500}, {500, 1000}, {1000, 1000}, {1000, 317}, {1000, 0},
                {0, 0},     {0, 683.5f}, {0, 1000},    {500, 1000}};
    for (Vec2 pt : p.points) p.uvs.push_back({pt.x / kSide, pt.y / kSide});
    p.texture = white(8192, 2);  // tiles of 255 pixels: the fan's triangles are cut
    p.color = Color(1, 1, 1, 0.5f);
    DrawList list;
    list.polygon(p);
    renderer->execute(list);
    const auto shown = renderer->readPixels({0, 0, kSide, kSide});
    ASSERT_TRUE(shown);
    const Color layer = shown->getPixel(kSide / 2, kSide / 2);
    EXPECT_NEAR(layer.r, 0.5f, 0.02f);
    int uneven = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) uneven += !(shown->getPixel(x, y) == layer);
    EXPECT_EQ(uneven, 0);
    renderer.reset();
    Screen::setSize(w, h);
}

// A quarter-turned picture cut into tiles keeps its turn in every tile.
TEST(SoftwareCut, ACutQuarterTurnedPictureKeepsItsTurn) {
    const int w = Screen::width(), h = Screen::height();
    constexpr int kSide = 1000, kRows = 128, kStripe = 8;  // stripes of 8 rows, 62.5 pixels wide once turned
    auto renderer = Renderer::openOffscreen(kSide, kSide);
    ASSERT_TRUE(renderer);
    auto picture = std::make_shared<Texture>(8192, kRows);  // tiles of 255 pixels
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < 8192; ++x) picture->setPixel(x, y, y / kStripe % 2 ? kGreen : kBlue);
    DrawQuad q;  // the picture's lower left at the frame's lower right: its rows run right to left
    q.corners[0] = {kSide, 0};
    q.corners[1] = {0, 0};
    q.corners[2] = {0, kSide};
    q.corners[3] = {kSide, kSide};
    q.color = Color::white();
    q.texture = picture;
    DrawList list;
    list.quad(q);
    renderer->execute(list);
    const float stripe = static_cast<float>(kSide) * kStripe / kRows;
    for (int k = 0; k < kRows / kStripe; ++k)
        for (int y : {40, 300, 555, 790, 960}) {
            const int x = static_cast<int>(kSide - (k + 0.5f) * stripe);
            const auto got = renderer->readPixels({static_cast<float>(x), static_cast<float>(y), 1, 1});
            ASSERT_TRUE(got);
            EXPECT_EQ(got->getPixel(0, 0), k % 2 ? kGreen : kBlue) << x << "," << y;
        }
    renderer.reset();
    Screen::setSize(w, h);
}

}  // namespace
}  // namespace engine
