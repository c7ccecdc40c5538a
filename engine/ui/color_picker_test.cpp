/*
 * Checks the HSV conversions as plain functions, then the whole picker by simulated taps and drags
 * on a small canvas. The picker test builds the parts by hand and aims at points whose fractions
 * of each rect are known in advance.
 */
#include "engine/ui/color_picker.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

TEST(Hsv, EveryAuthoredByteComesBackExact) {
    // The steps 15, 17 and 51 all divide 255, so each channel reaches both 0 and 255, and the grid
    // includes greys, black and white.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 51) {
                const Color c = HsvToColor(ColorToHsv(Color::bytes(r, g, b)));
                ASSERT_EQ(Color::toByte(c.r), r);
                ASSERT_EQ(Color::toByte(c.g), g);
                ASSERT_EQ(Color::toByte(c.b), b);
            }
}

TEST(Hsv, KnownColours) {
    struct Caso {
        Hsv hsv;
        Color color;
    };
    // The grey row has saturation 0, so its hue must not matter; the last row shows that hue 1 is
    // the same red as hue 0.
    for (const Caso& c :
         {Caso{{0, 1, 1}, {1, 0, 0}}, Caso{{1.f / 3, 1, 1}, {0, 1, 0}}, Caso{{2.f / 3, 1, 0.5f}, {0, 0, 0.5f}},
          Caso{{0.5f, 0, 0.8f}, {0.8f, 0.8f, 0.8f}}, Caso{{1, 1, 1}, {1, 0, 0}}}) {
        const Color k = HsvToColor(c.hsv);
        EXPECT_NEAR(k.r, c.color.r, 1e-5f);
        EXPECT_NEAR(k.g, c.color.g, 1e-5f);
        EXPECT_NEAR(k.b, c.color.b, 1e-5f);
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(ColorPicker, TapsAndDragsWriteTheColourOntoTheTarget) {
    Harness h;
    Object& canvas = testing::makeCanvas(h.app());
    Object& picker = h.app().createObject("Selector", &canvas);
    rectOf(picker).setSize({400, 300});
    picker.addComponent<Image>().color = Color::clear();
    auto child = [&](const char* name, Vec2 pos, Vec2 size) -> Object& {
        Object& o = h.app().createObject(name, &picker);
        rectOf(o).anchoredPosition = pos;
        rectOf(o).setSize(size);
        // The parts take no raycasts themselves, so the pointer events must arrive at the picker,
        // where ColorPicker handles them.
        o.addComponent<Image>().raycastTarget = false;
        return o;
    };
    Object& square = child("Cuadro", {-50, 0}, {300, 300});
    Object& hue = child("Tono", {160, 0}, {40, 300});
    Object& target = child("Muestra", {0, 200}, {40, 40});
    auto& cp = picker.addComponent<ColorPicker>();
    cp.svSquare = Handle<Object>(&square);
    cp.hueStrip = Handle<Object>(&hue);
    cp.target = Handle<Object>(&target);
    std::vector<Color> seen;
    cp.onColorChanged.add([&](Color c) { seen.push_back(c); });
    h.step();
    const Vec2 c = rectOf(square).screenCenter();
    // The square is 300 wide and high, so the fractions are (150 - 60) / 300 = 0.3 and (150 + 75)
    // / 300 = 0.75.
    h.tapAt(c + Vec2{-60, 75});  // s 0.3, v 0.75, hue red
    EXPECT_NEAR(cp.hsv().s, 0.3f, 0.01f);
    EXPECT_NEAR(cp.hsv().v, 0.75f, 0.01f);
    EXPECT_EQ(target.getComponent<Image>()->color, cp.color());
    // The strip is 300 high: (150 - 75) / 300 = 0.25.
    h.drag("Tono", {0, -75}, 3);  // from the middle (cyan) down to hue 0.25
    EXPECT_NEAR(cp.hsv().h, 0.25f, 0.01f);
    EXPECT_NEAR(cp.hsv().s, 0.3f, 0.01f);  // the square's point is kept
    EXPECT_EQ(target.getComponent<Image>()->color, cp.color());
    // One from the tap and at least two from the press and moves of the drag.
    EXPECT_GE(seen.size(), 3u);
    const size_t before = seen.size();
    // The target spans 180 to 220 above the picker's centre, past its edge at 150, so no event may
    // be raised.
    h.tapAt(rectOf(target).screenCenter());  // off both parts
    EXPECT_EQ(seen.size(), before);
}

}  // namespace
}  // namespace engine
