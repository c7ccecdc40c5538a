// Rich text: any text survives escaping, alone or inside markup, and the
// parser keeps its promise that adjacent runs differ in style.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/rich_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using engine::Color;
using engine::TextRun;

// Text is left out of the comparison, so runs reading "a" and "b" with these five fields equal
// count as one style.
bool sameStyle(const TextRun& a, const TextRun& b) {
    return a.color == b.color && a.bold == b.bold && a.underline == b.underline && a.mark == b.mark && a.link == b.link;
}

// Starting at 1 pairs each run with the one before it; an empty or single-run result passes.
void checkRunsDiffer(const std::vector<TextRun>& runs, std::string_view input) {
    for (size_t i = 1; i < runs.size(); ++i)
        fuzz::check(!sameStyle(runs[i - 1], runs[i]), "adjacent runs share a style", input);
}

std::string joined(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) out += r.text;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view typed = fuzz::text(data, size);
    const Color base = Color::bytes(61, 38, 32);
    // Raw input may hold real markup, so only the run rule is checked here, not the text.
    checkRunsDiffer(engine::parseRichText(typed, base), typed);

    const std::string escaped = engine::escapeRichText(typed);
    fuzz::check(engine::stripRichText(escaped) == typed, "escaped text does not show as typed", typed);
    const std::vector<TextRun> plain = engine::parseRichText(escaped, base);
    fuzz::check(joined(plain) == typed, "escaped text does not parse as typed", typed);
    // Matching text alone would not show a changed style, so each run must also keep the base
    // colour and carry no mark-up.
    for (const TextRun& r : plain)
        fuzz::check(r.color == base && !r.bold && !r.underline && !r.mark && r.link.empty(),
                    "escaped text opened a tag", typed);

    // The "!" after the closing tag should land in a last run of its own, outside the bold.
    const std::vector<TextRun> inBold = engine::parseRichText("<b>" + escaped + "</b>!", base);
    fuzz::check(joined(inBold) == std::string(typed) + "!", "escaped text inside markup changed", typed);
    // Leaves out the last run: for "hi" only the bold "hi" is tested. Writing i + 1 < size() also
    // avoids unsigned wraparound when there are no runs.
    for (size_t i = 0; i + 1 < inBold.size(); ++i)
        fuzz::check(inBold[i].bold, "escaped text closed the tag around it", typed);
    checkRunsDiffer(inBold, typed);
    return 0;
}
