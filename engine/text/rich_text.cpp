#include "engine/text/rich_text.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

constexpr std::array kNamedColors{
    NamedColor{"aqua", 0x00FFFF},      NamedColor{"black", 0x000000},   NamedColor{"blue", 0x0000FF},
    NamedColor{"brown", 0xA52A2A},     NamedColor{"cyan", 0x00FFFF},    NamedColor{"darkblue", 0x0000A0},
    NamedColor{"fuchsia", 0xFF00FF},   NamedColor{"green", 0x008000},   NamedColor{"grey", 0x808080},
    NamedColor{"gray", 0x808080},      NamedColor{"lightblue", 0xADD8E6}, NamedColor{"lime", 0x00FF00},
    NamedColor{"magenta", 0xFF00FF},   NamedColor{"maroon", 0x800000},  NamedColor{"navy", 0x000080},
    NamedColor{"olive", 0x808000},     NamedColor{"orange", 0xFFA500},  NamedColor{"purple", 0x800080},
    NamedColor{"red", 0xFF0000},       NamedColor{"silver", 0xC0C0C0},  NamedColor{"teal", 0x008080},
    NamedColor{"white", 0xFFFFFF},     NamedColor{"yellow", 0xFFFF00},
};

constexpr std::array<std::string_view, 5> kTagNames{"color", "b", "u", "mark", "link"};

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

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

bool isKnownTag(std::string_view name) {
    for (auto t : kTagNames)
        if (t == name) return true;
    return false;
}

// After a '<' with no '>' to close it: could this still grow into a tag?
bool couldBeCutTag(std::string_view rest) {
    if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    size_t n = 0;
    while (n < rest.size() && std::isalpha(static_cast<unsigned char>(rest[n]))) ++n;
    std::string name = lower(rest.substr(0, n));
    if (n == rest.size()) {
        for (auto t : kTagNames)
            if (t.starts_with(name)) return true;
        return false;
    }
    return isKnownTag(name) && rest[n] == '=';
}

struct Style {
    Color base;
    bool baseBold;
    std::vector<Color> colors;
    int bold = 0;
    int underline = 0;
    std::vector<Color> marks;
    std::vector<std::string> links;

    TextRun run() const {
        TextRun r;
        if (colors.empty()) {
            r.color = base;
        } else {
            r.color = colors.back();
            r.color.a *= base.a;
        }
        r.bold = baseBold || bold > 0;
        r.underline = underline > 0;
        if (!marks.empty()) r.mark = marks.back();
        if (!links.empty()) r.link = links.back();
        return r;
    }

    // Closes the latest open tag of a kind; nothing open: nothing happens.
    void close(std::string_view name) {
        auto popBack = [](auto& v) { if (!v.empty()) v.pop_back(); };
        if (name == "color") popBack(colors);
        else if (name == "mark") popBack(marks);
        else if (name == "link") popBack(links);
        else if (name == "b") bold = std::max(0, bold - 1);
        else if (name == "u") underline = std::max(0, underline - 1);
    }

    // Applies the tag between '<' and '>'; false when it is not one of ours.
    bool apply(std::string_view tag) {
        if (!tag.empty() && tag.front() == '/') {
            std::string name = lower(tag.substr(1));
            if (!isKnownTag(name)) return false;
            close(name);
            return true;
        }
        size_t eq = tag.find('=');
        std::string name = lower(tag.substr(0, eq));
        if (eq == std::string_view::npos) {
            if (name == "b") return ++bold, true;
            if (name == "u") return ++underline, true;
            return false;
        }
        std::string_view value = unquote(tag.substr(eq + 1));
        if (name == "link") {
            links.emplace_back(value);
            return true;
        }
        if (name != "color" && name != "mark") return false;
        auto c = parseColorValue(value);
        if (!c) return false;
        (name == "color" ? colors : marks).push_back(*c);
        return true;
    }
};

bool sameStyle(const TextRun& a, const TextRun& b) {
    return a.color == b.color && a.bold == b.bold && a.underline == b.underline && a.mark == b.mark &&
           a.link == b.link;
}

void append(std::vector<TextRun>& runs, const Style& style, std::string_view text) {
    TextRun r = style.run();
    if (!runs.empty() && sameStyle(runs.back(), r)) {
        runs.back().text += text;
        return;
    }
    r.text = std::string(text);
    runs.push_back(std::move(r));
}

}  // namespace

std::optional<Color> parseColorValue(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        int ch[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            auto b = hexByte(hex.substr(i * 2, 2));
            if (!b) return std::nullopt;
            ch[i] = *b;
        }
        return Color::bytes(ch[0], ch[1], ch[2], ch[3]);
    }
    std::string name = lower(value);
    for (auto& n : kNamedColors)
        if (n.name == name)
            return Color::bytes((n.rgb >> 16) & 0xFF, (n.rgb >> 8) & 0xFF, n.rgb & 0xFF);
    return std::nullopt;
}

std::vector<TextRun> parseRichText(std::string_view text, Color baseColor, bool baseBold) {
    std::vector<TextRun> runs;
    Style style{baseColor, baseBold, {}, 0, 0, {}, {}};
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
            flush(i + 1);
            i += 2;
            plainStart = i;
            continue;
        }
        size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            if (couldBeCutTag(text.substr(i + 1))) {
                flush(i);
                return runs;
            }
            ++i;
            continue;
        }
        Style next = style;
        if (next.apply(text.substr(i + 1, close - i - 1))) {
            flush(i);
            style = std::move(next);
            i = close + 1;
            plainStart = i;
        } else {
            ++i;  // not a tag: the '<' is literal text
        }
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
    for (auto& r : parseRichText(text, Color::white())) out += r.text;
    return out;
}

std::string escapeRichText(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (char c : typed) {
        out += c;
        if (c == '<') out += '<';
    }
    return out;
}

}  // namespace engine
