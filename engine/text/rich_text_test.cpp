/*
 * Feeds markup to the rich-text parser and checks the runs that come back. The structure of the
 * runs is compared as one compact string per input, which leaves colours out, so colours are
 * asserted on the runs themselves. Other tests send typed text through escapeRichText and back,
 * and check that plainRuns keeps tags as text.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The alpha is below 255 so that the checks can tell a tag alpha multiplied by the label's from
// one that replaces it; with an opaque label both give 255.
const Color kBase = Color::bytes(10, 20, 30, 128);
const Color kRed = Color::bytes(255, 0, 0, 128);  // tag alpha times the label's

// A compact view of runs: text|bold|underline|link, colour checked apart.
std::string describe(const std::vector<TextRun>& runs) {
    // The flags come in a fixed order, so a bold run "t" with link "id7" reads "[t|b|id7]". No
    // runs give an empty string.
    std::string s;
    for (auto& r : runs) {
        s += "[" + r.text;
        if (r.bold) s += "|b";
        if (r.underline) s += "|u";
        // Shows that a mark is present, not which colour it has.
        if (r.mark) s += "|m";
        if (!r.link.empty()) s += "|" + r.link;
        s += "]";
    }
    return s;
}

TEST(RichText, ParsesTagsNestingAndOddInput) {
    struct Case {
        const char* input;
        const char* runs;
    } cases[] = {
        {"plain", "[plain]"},
        {"a <b>bold</b> c", "[a ][bold|b][ c]"},
        {"<B>x</B>", "[x|b]"},
        {"<b>x<u>y</u></b>z", "[x|b][y|b|u][z]"},
        {"<b><b>x</b>y</b>z", "[xy|b][z]"},
        {"a</b>b</color></link>c", "[abc]"},  // closers without openers
        {"<link=\"http://x.mx\">aquí</link>", "[aquí|http://x.mx]"},
        {"<link=id7>t</link>", "[t|id7]"},
        {"<link='q'>t</link>", "[t|q]"},
        {"<mark=#FFFF0080>m</mark>", "[m|m]"},
        {"Hola <col", "[Hola ]"},  // cut short: nothing shown
        {"Hola <color=#FF", "[Hola ]"},
        {"Hola <color=gr", "[Hola ]"},
        {"<b>Sí</b> y </colo", "[Sí|b][ y ]"},
        {"<color=red>x</color> <COL", "[x][ ]"},
        {"<b>Hola</b", "[Hola|b]"},
        {"<link=\"ab", ""},
        {"<", ""},
        {"I <3 you", "[I <3 you]"},                  // not a tag: literal
        {"<i>x</i>", "[<i>x</i>]"},                  // unknown tag: literal
        {"<color=nocolor>x", "[<color=nocolor>x]"},  // bad value: literal
        {"a<<b>c", "[a<b>c]"},                       // escaped '<'
        {"2 <b 3 <b>x</b>", "[2 <b 3 ][x|b]"},       // a tag holds no other '<'
        {"<color=<b>x", "[<color=][x|b]"},
        {"", ""},
    };
    for (auto& c : cases) EXPECT_EQ(describe(parseRichText(c.input, kBase)), c.runs) << c.input;
}

TEST(RichText, ColoursNestAndKeepTheLabelsAlpha) {
    auto runs = parseRichText("a<color=red>b<color=#00FF00FF>c</color>d</color>e", kBase);
    // Stops the test on a mismatch, since the indexes below need five runs.
    ASSERT_EQ(describe(runs), "[a][b][c][d][e]");
    EXPECT_EQ(runs[0].color, kBase);
    EXPECT_EQ(runs[1].color, kRed);
    EXPECT_EQ(runs[2].color, Color::bytes(0, 255, 0, 128));
    // Closing the inner tag brings back the outer tag's red, not the label's colour.
    EXPECT_EQ(runs[3].color, kRed);
    EXPECT_EQ(runs[4].color, kBase);

    // Over an opaque label the tag's own alpha is what remains: 0x80 is 128.
    EXPECT_EQ(parseRichText("<color=#0000FF80>x", Color::white())[0].color, Color::bytes(0, 0, 255, 128));
    EXPECT_EQ(parseRichText("<color=cyan>x", Color::white())[0].color, Color::bytes(0, 255, 255));
    EXPECT_EQ(parseRichText("<mark=#FFFF0080>x", Color::white())[0].mark, Color::bytes(255, 255, 0, 128));
}

TEST(RichText, EscapedTypedTextShowsExactlyAsTyped) {
    for (const char* typed : {"<b>hola</b>", "a < b", "<<", "<color=red>¡Sí!", "<link=\"x\">", "fin <"}) {
        // The real tags around the typed text check the seams: "fin <" becomes "fin <<</b>", which
        // must read as an escaped '<' followed by the closer.
        std::string shown = stripRichText("<b>" + escapeRichText(typed) + "</b>");
        EXPECT_EQ(shown, typed);
        auto runs = parseRichText(escapeRichText(typed), kBase);
        for (auto& r : runs) {
            EXPECT_FALSE(r.bold) << typed;
            EXPECT_EQ(r.color, kBase) << typed;
        }
    }
}

TEST(RichText, PlainRunsReadNoTags) {
    auto runs = plainRuns("<b>x</b>", kBase, true);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
    EXPECT_TRUE(runs[0].bold);
    // Empty text gives no run at all, not one empty run.
    EXPECT_TRUE(plainRuns("", kBase).empty());
}

}  // namespace
}  // namespace engine
