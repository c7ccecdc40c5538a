// The outline effect on images: on, a frame of its width just outside the
// picture, under it and faded with it, whatever the picture is; off, nothing.
#include "engine/ui/outline.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Pure green, so the frame's quads can be told by colour from the red picture in the draw list.
constexpr Color kVerde{0, 1, 0, 1};

// Starts inside out, with the minimum above the maximum, so the first point added sets both.
struct Bounds {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    void add(Vec2 p) {
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
};

TEST(OutlineOnImages, OnFramesThePictureJustOutsideItsRectUnderItAndOffDrawsNothing) {
    const int savedW = Screen::width(), savedH = Screen::height();
    // The same as the canvas's reference resolution below, so the canvas scale is 1 and local
    // units compare directly with pixels.
    Screen::setSize(160, 120);
    struct Caso {
        const char* picture;
        bool on;
        float alpha;
    };
    // Covers an image with no picture, one with a texture and one whose sprite name finds nothing.
    // The 0.5 alpha shows that the frame fades with the image.
    const Caso casos[] = {{"solid", true, 1}, {"texture", true, 1}, {"missing sprite", true, 0.5f},
                          {"solid", false, 1}, {"missing sprite", false, 1}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.picture) + (k.on ? " on" : " off"));
        App app;
        Object& root = app.createObject("Canvas");
        root.addComponent<Canvas>().referenceResolution = {160, 120};
        Object& o = app.createObject("Imagen", &root);
        rectOf(o).sizeDelta = {80, 60};
        Image& image = o.addComponent<Image>();
        image.color = Color(1, 0, 0, 1);
        if (std::string(k.picture) == "texture") image.texture = std::make_shared<Texture>(2, 2);
        if (std::string(k.picture) == "missing sprite") image.sprite = "no/existe";
        Outline& outline = o.addComponent<Outline>();
        outline.color = kVerde;
        outline.width = 5;
        outline.setEnabled(k.on);

        DrawList out;
        image.draw(out, k.alpha);
        Bounds frame;
        size_t strips = 0;
        for (const DrawCommand& c : out.commands()) {
            // Passes over whatever is not a green quad, which leaves the frame's strips.
            if (c.kind != DrawCommand::Kind::Quad || c.quad.color.g != 1 || c.quad.color.r != 0) continue;
            // strips counts the frame quads met so far, so it is also the index this one must have
            // if nothing else was drawn before it.
            EXPECT_EQ(&c, &out.commands()[strips]) << "the frame is drawn first, under the picture";
            EXPECT_FLOAT_EQ(c.quad.color.a, k.alpha);
            EXPECT_EQ(c.quad.texture, nullptr);
            for (Vec2 p : c.quad.corners) frame.add(p);
            ++strips;
        }
        if (!k.on) {
            EXPECT_EQ(strips, 0u);
            continue;
        }
        ASSERT_EQ(strips, 4u);
        const Rect r = image.rect().rect();
        // The 80x60 image is centred on a 160x120 screen, so its lower-left corner is (40, 30) and
        // the frame must span 35 to 125 by 25 to 95.
        const Vec2 lo = image.rect().localToScreen().apply({r.x, r.y});
        EXPECT_FLOAT_EQ(frame.minX, lo.x - 5);
        EXPECT_FLOAT_EQ(frame.minY, lo.y - 5);
        EXPECT_FLOAT_EQ(frame.maxX, lo.x + 80 + 5);
        EXPECT_FLOAT_EQ(frame.maxY, lo.y + 60 + 5);
        EXPECT_GT(out.commands().size(), strips) << "the picture itself is still drawn";
    }
    Screen::setSize(savedW, savedH);
}

TEST(OutlineOnImages, TheStripsMeetWithoutCoveringThePicture) {
    const Rect r{10, 20, 80, 60};
    float area = 0;
    for (const Rect& s : Outline::frame(r, 4)) {
        area += s.w * s.h;
        // The comparisons are strict, so a strip that shares an edge with the picture does not
        // count as overlapping.
        const bool overlaps = s.x < r.x + r.w && s.x + s.w > r.x && s.y < r.y + r.h && s.y + s.h > r.y;
        EXPECT_FALSE(overlaps);
    }
    // The outer 88x68 less the inner 80x60 is 5984 - 4800 = 1184. The strips give the same: two of
    // 88x4 and two of 4x60. A missing corner would lower the sum.
    EXPECT_FLOAT_EQ(area, (80 + 8) * (60 + 8) - 80 * 60);
}

}  // namespace
}  // namespace engine
