#include "engine/render/text_drawing.h"

#include <gtest/gtest.h>

#include "engine/text/rich_text.h"

namespace engine {
namespace {

TEST(TextLayout, DrawsMarksTextAndUnderlines) {
    LayoutOptions o;
    o.rect = {0, 0, 1000, 400};
    TextLayout t = layoutText(parseRichText("a <u>b</u> <mark=#FFFF00>c</mark>", Color::white()), o);
    DrawList out;
    drawTextLayout(out, t, 28, Affine2::translate({100, 50}), {0.5f, false, Color::black()});
    int quads = 0, texts = 0;
    for (auto& c : out.commands()) {
        if (c.kind == DrawCommand::Kind::Quad) ++quads;
        if (c.kind == DrawCommand::Kind::Text) {
            ++texts;
            EXPECT_FLOAT_EQ(c.text.color.a, 0.5f);
            EXPECT_GE(c.text.baselineLeft.x, 100.f);
        }
    }
    EXPECT_EQ(quads, 2);                                              // the mark and the underline
    EXPECT_EQ(texts, 4);                                              // "a ", "b", " ", "c": one per run
    EXPECT_EQ(out.commands().front().kind, DrawCommand::Kind::Quad);  // the mark goes behind
}

}  // namespace
}  // namespace engine
