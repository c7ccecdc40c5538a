#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/emoji.h"
#include "engine/text/font.h"

namespace engine {
namespace {

TextLayout layout(std::string_view rich, float width = 1000, bool wrap = true, TextAlign align = TextAlign::UpperLeft) {
    LayoutOptions o;
    o.fontSize = 28;
    o.alignment = align;
    o.wrap = wrap;
    o.rect = {0, 0, width, 400};
    return layoutText(parseRichText(rich, Color::white()), o);
}

TEST(Font, RealMetricsFromTheUiFont) {
    Font* f = Font::get(28);
    ASSERT_NE(f, nullptr);
    EXPECT_GT(f->ascent(), 15);
    EXPECT_GT(f->descent(), 3);
    EXPECT_GE(f->lineHeight(), f->ascent() + f->descent() - 1);
    EXPECT_GT(f->advance(U'W'), f->advance(U'i'));
    for (char32_t cp : {U'á', U'é', U'í', U'ó', U'ú', U'ü', U'ñ', U'¿', U'¡'}) EXPECT_GT(f->advance(cp), 0);
    Font* bold = Font::get(28, true);
    ASSERT_NE(bold, nullptr);
    EXPECT_GT(bold->measure("Hola amigos"), f->measure("Hola amigos"));
    EXPECT_EQ(Font::get(28), f);  // cached
}

// Text that grows or shrinks asks for a font at every size it passes; only
// the most recently asked for stay open, and a closed one opens again alike.
TEST(Font, KeepRecentClosesAllButTheLatest) {
    Font::clearCache();
    const float ascent = Font::get(40)->ascent();
    for (int size = 10; size < 110; ++size) ASSERT_NE(Font::get(size), nullptr);
    Font::get(12, true);
    Font::get(10);  // asked for again: among the latest
    Font::keepRecent(Font::kKeptFonts);
    EXPECT_EQ(Font::openCount(), Font::kKeptFonts);
    Font::get(10), Font::get(12, true), Font::get(109);
    EXPECT_EQ(Font::openCount(), Font::kKeptFonts);  // still open, not opened again
    ASSERT_NE(Font::get(40), nullptr);               // closed, so opened again
    EXPECT_EQ(Font::openCount(), Font::kKeptFonts + 1);
    EXPECT_EQ(Font::get(40)->ascent(), ascent);
    Font::keepRecent(0);
    EXPECT_EQ(Font::openCount(), 0u);
}

TEST(TextLayout, WidthLinesAndGlyphsFollowTheFont) {
    EXPECT_GT(layout("Hola, ¿cómo estás?").width, layout("Hola").width);
    EXPECT_GT(layout("<b>Hola amigos</b>").width, layout("Hola amigos").width);

    const std::string sentence = "Mi amigo y yo platicamos en el recreo de la escuela";
    EXPECT_EQ(layout(sentence, 10000).lines.size(), 1u);
    TextLayout wrapped = layout(sentence, 200);
    EXPECT_GT(wrapped.lines.size(), 2u);
    for (auto& l : wrapped.lines) EXPECT_LE(l.width, 200.f);
    EXPECT_EQ(layout(sentence, 200, false).lines.size(), 1u);
    EXPECT_EQ(layout("uno\ndos\n\ntres").lines.size(), 4u);
    EXPECT_GT(wrapped.height, layout(sentence, 10000).height);

    // One box per code point, left to right.
    TextLayout hola = layout("¡Hola!");
    ASSERT_EQ(hola.glyphs.size(), 6u);
    EXPECT_EQ(hola.glyphs[0].codePoint, U'¡');
    for (size_t i = 1; i < hola.glyphs.size(); ++i)
        EXPECT_FLOAT_EQ(hola.glyphs[i].box.x, hola.glyphs[i - 1].box.x + hola.glyphs[i - 1].box.w);
}

TEST(TextLayout, AWordLongerThanTheWidthBreaksBetweenLetters) {
    TextLayout t = layout("Supercalifragilístico", 60);
    EXPECT_GT(t.lines.size(), 2u);
    EXPECT_EQ(t.glyphs.size(), 21u);
}

// A narrow space before a long word: the word moved to the next line may
// itself reach past the width with the letter that moved it; it breaks again.
// Nor does a line hold only the spaces before such a word.
TEST(TextLayout, NoWrappedLineIsWiderThanTheWidthOrBlank) {
    for (const char* text :
         {" mmmmmmmmmmmmmmmmmmmmmmmm", " 👍🏽😀👍🏽😀👍🏽😀👍🏽😀👍🏽😀",
          "a mmmmmmmmmmmmmmmmmmmmmm"}) {
        for (float width = 40; width < 400; width += 1) {
            const TextLayout t = layout(text, width);
            for (const LaidOutLine& l : t.lines) {
                ASSERT_LE(l.width, width + 0.01f) << text << " in " << width;
                ASSERT_GT(l.width, 0) << text << " in " << width;
            }
        }
    }
}

TEST(TextLayout, AlignmentPlacesLinesInTheRect) {
    TextLayout left = layout("Hola", 400, true, TextAlign::UpperLeft);
    TextLayout centre = layout("Hola", 400, true, TextAlign::MiddleCenter);
    TextLayout right = layout("Hola", 400, true, TextAlign::LowerRight);
    EXPECT_FLOAT_EQ(left.lines[0].left, 0);
    EXPECT_NEAR(centre.lines[0].left + centre.lines[0].width / 2, 200, 0.5f);
    EXPECT_NEAR(right.lines[0].left + right.lines[0].width, 400, 0.5f);
    EXPECT_NEAR(left.lines[0].baseline + left.ascent, 400, 0.5f);   // top of the rect
    EXPECT_NEAR(right.lines[0].baseline - right.descent, 0, 0.5f);  // bottom of the rect
    EXPECT_NEAR(centre.lines[0].baseline + (centre.ascent - centre.descent) / 2, 200, 0.5f);
}

TEST(TextLayout, LinkAtAPointHitsOnlyTheLinksGlyphs) {
    TextLayout t = layout("Visita <link=\"sitio\">esta página</link> hoy");
    const GlyphBox* linked = nullptr;
    for (auto& g : t.glyphs)
        if (t.runs[g.run].link == "sitio" && g.codePoint == U'p') linked = &g;
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(t.linkAt(linked->box.center()), "sitio");
    EXPECT_EQ(t.linkAt(t.glyphs.front().box.center()), std::nullopt);                 // "V"
    EXPECT_EQ(t.linkAt(t.glyphs.back().box.center()), std::nullopt);                  // "y"
    EXPECT_EQ(t.linkAt({linked->box.center().x, linked->box.y - 20}), std::nullopt);  // below the line
}

// An emoji with what joins it (a skin tone, the presentation selector, the
// joiner of a family) is one picture: a piece of its own, its code points
// on one line, its first taking the picture's width. Letters the UI font
// has stay letters, and "★" stays the UI font's.
TEST(TextLayout, AnEmojiIsOnePictureNeverBrokenAcrossLines) {
    ASSERT_TRUE(emoji::available()) << "fonts-noto-color-emoji";
    const std::string familia = "👨‍👩‍👧";
    TextLayout t = layout("★ 🍕👍🏽" + familia + "❤️ñ", 40);
    std::vector<std::string> pictures;
    for (const LaidOutPiece& p : t.pieces)
        if (p.emoji) pictures.push_back(p.text);
    EXPECT_EQ(pictures, (std::vector<std::string>{"🍕", "👍🏽", familia, "❤️"}));
    for (size_t i = 1; i < t.glyphs.size(); ++i) {
        if (t.glyphs[i].picture && t.glyphs[i].box.w == 0) {
            EXPECT_EQ(t.glyphs[i].line, t.glyphs[i - 1].line);
        }
    }
    EXPECT_FALSE(t.glyphs.front().picture) << "the star";
    EXPECT_FALSE(t.glyphs.back().picture) << "the ñ";
    EXPECT_GE(t.lines.size(), 4u) << "a picture a line in a box narrower than two";
}

}  // namespace
}  // namespace engine
