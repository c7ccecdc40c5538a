#pragma once
// Rich-text markup for labels.
//
// Tags (names in any case, nestable):
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=red> ... </color>
//   <b> ... </b>   <u> ... </u>   <mark=#RRGGBBAA> ... </mark>
//   <link="id"> (or <link=id>) ... </link>
// A closing tag closes the latest open tag of its kind; one without an
// opener is dropped. A tag colour's alpha multiplies the label's alpha, so
// fades of the label also fade its coloured words. An unknown tag, or a
// known one with a bad value, is shown as literal text. A '<' with no '>'
// after it that could still grow into a tag (a typewriter cut it short:
// "<col", "<link=\"ab") shows nothing; any other lone '<' is literal.
//
// Escape: "<<" is a literal '<'. escapeRichText doubles every '<' of text
// the child typed, so nothing typed can open a tag and the label shows the
// text exactly as typed. Store the typed text, escape it when displaying.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextRun {
    std::string text;  // UTF-8, may hold '\n'
    Color color;
    bool tagColor = false;  // colour from a <color> tag, not the label's
    bool bold = false;
    bool underline = false;
    std::optional<Color> mark;  // highlight behind the glyphs
    std::string link;           // empty: not a link
    bool operator==(const TextRun&) const = default;
};

// Runs of equal style, in order; adjacent runs always differ in style.
std::vector<TextRun> parseRichText(std::string_view text, Color baseColor, bool baseBold = false);
// One run with the whole text, no tags read.
std::vector<TextRun> plainRuns(std::string_view text, Color baseColor, bool baseBold = false);
// The visible characters of rich text.
std::string stripRichText(std::string_view text);
std::string escapeRichText(std::string_view typed);
// "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "cyan", ...).
std::optional<Color> parseColorValue(std::string_view value);

}  // namespace engine
