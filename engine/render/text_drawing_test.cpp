#include "engine/render/text_drawing.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/text/emoji.h"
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

// A typed emoji is drawn as its colour picture, untinted by the label's
// colour and outline, as tall as the line and as wide as it was laid out;
// with its skin tone or its presentation selector it is one picture.
TEST(TextLayout, DrawsEachEmojiAsItsColourPicture) {
    ASSERT_TRUE(emoji::available()) << "fonts-noto-color-emoji";
    LayoutOptions o;
    o.rect = {0, 0, 1000, 400};
    TextLayout t = layoutText(plainRuns("Comí 🍕 y 👍🏽❤️", Color::bytes(61, 38, 32)), o);
    DrawList out;
    drawTextLayout(out, t, 28, Affine2::translate({100, 50}), {0.5f, true, Color::black()});
    std::vector<std::string> texts;
    std::vector<const DrawQuad*> pictures;
    for (auto& c : out.commands()) {
        if (c.kind == DrawCommand::Kind::Text) texts.push_back(c.text.text);
        if (c.kind == DrawCommand::Kind::Quad && c.quad.texture) pictures.push_back(&c.quad);
    }
    ASSERT_EQ(pictures.size(), 3u);
    for (const DrawQuad* q : pictures) {
        EXPECT_EQ(q->color, Color(1, 1, 1, 0.5f));
        EXPECT_NEAR(q->corners[1].y - q->corners[0].y, t.ascent + t.descent, 0.01f);
        EXPECT_NEAR(static_cast<float>(q->texture->height()), t.ascent + t.descent, 1.f);
    }
    // The outline's eight copies and the glyphs of "Comí " and " y ", no more.
    EXPECT_EQ(texts.size(), 18u);
    for (const std::string& text : texts) EXPECT_TRUE(text == "Comí " || text == " y ") << text;
    float pieces = 0;
    for (const LaidOutPiece& p : t.pieces) pieces += p.width;
    EXPECT_NEAR(pieces, t.width, 0.01f);
}

}  // namespace
}  // namespace engine
