// What the renderer draws of a label is as wide as what was laid out, at
// every scale a screen gives the reference area: measured with whole-pixel
// advances, 60 "Ñ" at 14 px were drawn 24 px past their line; laid out at
// the units' size and drawn at the nearest whole pixel size, a line came
// out up to 4% wider or narrower than its box, and a coloured run in a
// sentence left a gap before the full stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

struct Columns {
    int first = -1, last = -1;  // screen x of the first and last lit column
};

// Whether column x of `frame` (a strip of the screen) has a pixel lit as
// `shows` tells from its red and blue.
template <class Shows>
bool litAt(const Texture& frame, int x, Shows shows) {
    for (int y = 0; y < frame.height(); ++y) {
        const uint8_t* p = &frame.pixels()[(static_cast<size_t>(y) * frame.width() + x) * 4];
        if (shows(p[0], p[2])) return true;
    }
    return false;
}

template <class Shows>
Columns lit(const Texture& frame, Shows shows) {
    Columns c;
    for (int x = 0; x < frame.width(); ++x)
        if (litAt(frame, x, shows)) {
            if (c.first < 0) c.first = x;
            c.last = x;
        }
    return c;
}

bool white(uint8_t r, uint8_t) { return r > 96; }

struct Painted {
    Harness h;
    std::unique_ptr<Renderer> renderer;
    Text* label = nullptr;

    Painted(int w, int h, const std::string& text, int fontSize, bool bold) : renderer(Renderer::openOffscreen(w, h)) {
        if (!renderer) return;
        installRenderSystem(this->h.app(), *renderer);
        Object& canvas = testing::makeCanvas(this->h.app());
        auto& c = *canvas.getComponent<Canvas>();
        c.referenceResolution = {1280, 720};
        c.scaleMode = Canvas::ScaleMode::Expand;
        Object& o = this->h.app().createObject("L", &canvas);
        rectOf(o).sizeDelta = {1200, 100};
        label = &o.addComponent<Text>();
        label->text = text;
        label->fontSize = fontSize;
        label->bold = bold;
        label->wrap = false;
        label->alignment = TextAlign::MiddleLeft;
        label->color = Color::white();
        this->h.step();
        renderer->paintPending();
    }
    // The label's line on screen: its left edge and its laid-out width.
    std::pair<float, float> line() const {
        const Affine2 m = label->rect().localToScreen();
        const LaidOutLine& l = label->layout().lines.front();
        return {m.apply({l.left, l.baseline}).x, m.apply({l.left + l.width, l.baseline}).x};
    }
    // The frame across the line's height, the whole screen wide.
    std::shared_ptr<Texture> strip() const {
        const Affine2 m = label->rect().localToScreen();
        const TextLayout& t = label->layout();
        const float base = t.lines.front().baseline;
        const float y0 = m.apply({0, base - t.descent}).y, y1 = m.apply({0, base + t.ascent}).y;
        return renderer->readPixels({0, y0, static_cast<float>(renderer->width()), y1 - y0});
    }
};

TEST(TextWidth, WideLettersEndWhereTheirLineWasMeasuredToEnd) {
    struct Case {
        const char* text;
        int fontSize;
        bool bold;
    };
    const Case cases[] = {{"ÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑ", 14, false},
                          {"ÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑ", 22, false},
                          {"WWWWWWWWWWWWWWWWWWWWWWWW", 20, true},
                          {"Hola, yo soy WWWWWWWWWWWWWWWWWWWWWWWW", 17, true}};
    for (auto [w, h] : {std::pair{1280, 720}, {720, 1280}, {834, 1194}, {2048, 1536}, {1920, 1080}})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " " + c.text + " at " +
                         std::to_string(c.fontSize));
            Painted p(w, h, c.text, c.fontSize, c.bold);
            ASSERT_TRUE(p.renderer);
            const auto [left, right] = p.line();
            const Columns ink = lit(*p.strip(), white);
            ASSERT_GE(ink.first, 0);
            // The letters' ink starts and ends within a pixel of the line's
            // ends, inside them by no more than a letter's side bearing.
            const float bearing = 0.12f * c.fontSize * (right - left) / p.label->layout().width;
            EXPECT_LE(static_cast<float>(ink.last + 1), right + 1.5f);
            EXPECT_GE(static_cast<float>(ink.last + 1), right - bearing - 1.5f);
            EXPECT_GE(static_cast<float>(ink.first), left - 1.5f);
            EXPECT_LE(static_cast<float>(ink.first), left + bearing + 1.5f);
        }
}

// The columns between a line's last mark (the full stop) and the letter
// before it.
int gapBeforeTheLast(const Texture& strip) {
    auto any = [](uint8_t r, uint8_t b) { return r > 96 || b > 96; };
    int x = lit(strip, any).last;
    while (x > 0 && litAt(strip, x, any)) --x;  // the full stop
    const int stop = x + 1;
    while (x > 0 && !litAt(strip, x, any)) --x;
    return stop - x;
}

// "Quiere decir que ____." with the answer typed in colour (the proverbs'
// blank; in bold, a typed answer in the fluency captions): the full stop,
// drawn as a run of its own, stands where it stands in the sentence in one
// colour, right after the answer's last letter.
TEST(TextWidth, AColouredRunLeavesNoGapBeforeTheFullStop) {
    for (auto [w, h] : {std::pair{1280, 720}, {1920, 1080}, {2048, 1536}, {834, 1194}})
        for (bool bold : {false, true}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (bold ? " bold" : ""));
            Painted coloured(w, h, "Quiere decir que <color=#0000FF>quedarse callado</color>.", 28, bold);
            Painted plain(w, h, "Quiere decir que quedarse callado.", 28, bold);
            ASSERT_TRUE(coloured.renderer && plain.renderer);
            EXPECT_NEAR(gapBeforeTheLast(*coloured.strip()), gapBeforeTheLast(*plain.strip()), 1);
        }
}

}  // namespace
}  // namespace engine
