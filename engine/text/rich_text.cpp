/*
 * Turns text with inline tags into runs of one style each. The parser walks the text once, holding
 * back plain text until a tag or the end is reached; it then appends that text in the style in
 * force and lets the tag change the style. Reading a tag is kept apart from applying it, so a
 * malformed one leaves the style alone and stays in the text as typed. Stripping tags goes through
 * the same parser, so it agrees with what is displayed.
 */
#include "engine/text/rich_text.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// Names must be lower case, because equalsIgnoreCase folds only its first argument. Values are
// 0xRRGGBB.
constexpr std::array kNamedColors{
    NamedColor{"aqua", 0x00FFFF},    NamedColor{"black", 0x000000},     NamedColor{"blue", 0x0000FF},
    NamedColor{"brown", 0xA52A2A},   NamedColor{"cyan", 0x00FFFF},      NamedColor{"darkblue", 0x0000A0},
    NamedColor{"fuchsia", 0xFF00FF}, NamedColor{"green", 0x008000},     NamedColor{"grey", 0x808080},
    NamedColor{"gray", 0x808080},    NamedColor{"lightblue", 0xADD8E6}, NamedColor{"lime", 0x00FF00},
    NamedColor{"magenta", 0xFF00FF}, NamedColor{"maroon", 0x800000},    NamedColor{"navy", 0x000080},
    NamedColor{"olive", 0x808000},   NamedColor{"orange", 0xFFA500},    NamedColor{"purple", 0x800080},
    NamedColor{"red", 0xFF0000},     NamedColor{"silver", 0xC0C0C0},    NamedColor{"teal", 0x008080},
    NamedColor{"white", 0xFFFFFF},   NamedColor{"yellow", 0xFFFF00},
};

enum class Tag { Color, Bold, Underline, Mark, Link };

struct TagName {
    std::string_view name;
    Tag tag;
};
constexpr std::array kTagNames{TagName{"color", Tag::Color}, TagName{"b", Tag::Bold}, TagName{"u", Tag::Underline},
                               TagName{"mark", Tag::Mark}, TagName{"link", Tag::Link}};
// Must equal the length of the longest name in kTagNames, now "color"; with a smaller value
// couldBeCutTag would stop inside a longer name.
constexpr size_t kLongestTagName = 5;

// The cast matters for UTF-8 bytes: std::tolower is undefined for negative values other than EOF.
char lowerChar(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool equalsIgnoreCase(std::string_view a, std::string_view lowerB) {
    if (a.size() != lowerB.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lowerChar(a[i]) != lowerB[i]) return false;
    return true;
}

std::optional<Tag> tagNamed(std::string_view name) {
    for (const TagName& t : kTagNames)
        if (equalsIgnoreCase(name, t.name)) return t.tag;
    return std::nullopt;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lowerChar(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reads two characters unchecked, so the caller must pass a full pair.
std::optional<int> hexByte(std::string_view s) {
    int hi = hexDigit(s[0]), lo = hexDigit(s[1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    return hi * 16 + lo;
}

std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// After a '<' with no '>' to close it: could this still grow into a tag?
// Reads at most the letters of one name.
bool couldBeCutTag(std::string_view rest) {
    if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    // Counts up to one letter more than the longest name, so "colors" is read as six letters and
    // does not pass for "color".
    size_t n = 0;
    while (n < rest.size() && n <= kLongestTagName && std::isalpha(static_cast<unsigned char>(rest[n]))) ++n;
    const std::string_view name = rest.substr(0, n);
    // The text ends within the name, so a beginning of one is enough: "<", "</" and "<co" all
    // count as cut tags. In "a < b" the space ends the name at no letters, and the '<' stays
    // literal.
    if (n == rest.size()) {
        for (const TagName& t : kTagNames)
            if (name.size() <= t.name.size() && equalsIgnoreCase(name, t.name.substr(0, name.size()))) return true;
        return false;
    }
    return tagNamed(name) && rest[n] == '=';
}

// What one tag between '<' and '>' asks for, read without changing the style.
struct TagAction {
    Tag tag;
    bool closing = false;
    Color color;  // colour and mark
    // Points into the parsed text; Style::run copies it into the run, so runs do not depend on
    // that text.
    std::string_view link;
};

std::optional<TagAction> readTag(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') {
        auto t = tagNamed(tag.substr(1));
        if (!t) return std::nullopt;
        return TagAction{*t, true, {}, {}};
    }
    const size_t eq = tag.find('=');
    // Without a '=' eq is npos, and substr then takes the whole tag as the name.
    auto t = tagNamed(tag.substr(0, eq));
    if (!t) return std::nullopt;
    if (eq == std::string_view::npos) {
        // Only bold and underline open without a value; the check for the other two further down
        // refuses a value for them, as in "<b=1>".
        if (*t != Tag::Bold && *t != Tag::Underline) return std::nullopt;
        return TagAction{*t, false, {}, {}};
    }
    const std::string_view value = unquote(tag.substr(eq + 1));
    if (*t == Tag::Link) return TagAction{*t, false, {}, value};
    if (*t != Tag::Color && *t != Tag::Mark) return std::nullopt;
    auto c = parseColorValue(value);
    if (!c) return std::nullopt;
    return TagAction{*t, false, *c, {}};
}

// The style at the current point of the text. Colours, marks and links are stacks because closing
// one brings back the one around it: in "<color=red>a<color=blue>b</color>c" the c is red again.
// Bold and underline need only a depth.
struct Style {
    Color base;
    bool baseBold;
    std::vector<Color> colors;
    int bold = 0;
    int underline = 0;
    std::vector<Color> marks;
    std::vector<std::string_view> links;

    TextRun run() const {
        TextRun r;
        if (colors.empty()) {
            r.color = base;
        } else {
            r.color = colors.back();
            // The base alpha still counts under a colour tag, so a base alpha of 0 hides tagged
            // text too.
            r.color.a *= base.a;
            r.tagColor = true;
        }
        r.bold = baseBold || bold > 0;
        r.underline = underline > 0;
        if (!marks.empty()) r.mark = marks.back();
        if (!links.empty()) r.link = std::string(links.back());
        return r;
    }

    // A closing tag closes the latest open tag of its kind; nothing open:
    // nothing happens.
    void apply(const TagAction& a) {
        auto popBack = [](auto& v) {
            if (!v.empty()) v.pop_back();
        };
        switch (a.tag) {
            case Tag::Color:
                a.closing ? popBack(colors) : colors.push_back(a.color);
                break;
            case Tag::Mark:
                a.closing ? popBack(marks) : marks.push_back(a.color);
                break;
            case Tag::Link:
                a.closing ? popBack(links) : links.push_back(a.link);
                break;
            case Tag::Bold:
                // Stopping at 0 keeps a stray "</b>" from cancelling a later "<b>".
                bold = a.closing ? std::max(0, bold - 1) : bold + 1;
                break;
            case Tag::Underline:
                underline = a.closing ? std::max(0, underline - 1) : underline + 1;
                break;
        }
    }
};

bool sameStyle(const TextRun& a, const TextRun& b) {
    return a.color == b.color && a.tagColor == b.tagColor && a.bold == b.bold && a.underline == b.underline &&
           a.mark == b.mark && a.link == b.link;
}

// Joins text to the last run when the style is unchanged, as after an escaped '<' or an empty tag
// pair, so neighbouring runs differ in style.
void append(std::vector<TextRun>& runs, const Style& style, std::string_view text) {
    TextRun r = style.run();
    if (!runs.empty() && sameStyle(runs.back(), r)) {
        runs.back().text += text;
        return;
    }
    r.text = std::string(text);
    runs.push_back(std::move(r));
}

// The next position of `c` after a given one, searched again only once it
// is passed, so one parse reads the text once for each character searched.
class NextOf {
public:
    NextOf(std::string_view text, char c) : text_(text), c_(c) {}
    size_t after(size_t from) {
        // Correct only while `from` never decreases between calls. The initial 0 forces a search
        // on the first call, and npos is kept, since a later start cannot find what an earlier one
        // missed.
        if (at_ != std::string_view::npos && at_ <= from) at_ = text_.find(c_, from + 1);
        return at_;
    }

private:
    std::string_view text_;
    char c_;
    size_t at_ = 0;
};

}  // namespace

std::optional<Color> parseColorValue(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        // Fixing the length here also gives hexByte its full pairs. Six digits leave the alpha at
        // 255: "#FF8000" gives 255, 128, 0, 255.
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        int ch[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            auto b = hexByte(hex.substr(i * 2, 2));
            if (!b) return std::nullopt;
            ch[i] = *b;
        }
        return Color::bytes(ch[0], ch[1], ch[2], ch[3]);
    }
    for (auto& n : kNamedColors)
        if (equalsIgnoreCase(value, n.name))
            return Color::bytes((n.rgb >> 16) & 0xFF, (n.rgb >> 8) & 0xFF, n.rgb & 0xFF);
    return std::nullopt;
}

// One pass: a tag is a '<', then no other '<' up to a '>'. Every candidate
// is read once, so the time grows with the length of the text alone.
std::vector<TextRun> parseRichText(std::string_view text, Color baseColor, bool baseBold) {
    std::vector<TextRun> runs;
    Style style{baseColor, baseBold, {}, 0, 0, {}, {}};
    NextOf nextClose(text, '>'), nextOpen(text, '<');
    // Text from plainStart up to i has been scanned but not yet added to a run.
    size_t plainStart = 0, i = 0;
    auto flush = [&](size_t end) {
        if (end > plainStart) append(runs, style, text.substr(plainStart, end - plainStart));
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '<') {  // escaped '<'
            // Keeps the first '<' and skips the second: for "a<<b" this flushes "a<" and goes on
            // at the b.
            flush(i + 1);
            i += 2;
            plainStart = i;
            continue;
        }
        const size_t close = nextClose.after(i);
        if (close == std::string_view::npos) {
            if (couldBeCutTag(text.substr(i + 1))) {
                // The text stops inside a tag, so everything from this '<' on is dropped and a
                // half-arrived tag does not show.
                flush(i);
                return runs;
            }
            ++i;
            continue;
        }
        std::optional<TagAction> tag;
        // With no further '<' the result is npos, which is greater than any position, so the test
        // passes. In "<x <b>" the first '<' fails it and becomes text, and "<b>" is read on its
        // own.
        if (nextOpen.after(i) > close) tag = readTag(text.substr(i + 1, close - i - 1));
        if (!tag) {
            ++i;  // not a tag: the '<' is literal text
            continue;
        }
        // The flush must come before apply, or the text ahead of the tag would take on the new
        // style.
        flush(i);
        style.apply(*tag);
        i = close + 1;
        plainStart = i;
    }
    flush(text.size());
    return runs;
}

std::vector<TextRun> plainRuns(std::string_view text, Color baseColor, bool baseBold) {
    if (text.empty()) return {};
    TextRun r;
    r.text = std::string(text);
    r.color = baseColor;
    r.bold = baseBold;
    return {r};
}

std::string stripRichText(std::string_view text) {
    std::string out;
    // The colour is arbitrary, as only the text of the runs is used. An escaped "<<" comes out as
    // a single '<'.
    for (auto& r : parseRichText(text, Color::white())) out += r.text;
    return out;
}

std::string escapeRichText(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (char c : typed) {
        out += c;
        // The parser turns the pair back into one '<', so typed text such as "<b>" is displayed
        // and not obeyed.
        if (c == '<') out += '<';
    }
    return out;
}

}  // namespace engine
