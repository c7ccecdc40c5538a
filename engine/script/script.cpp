#include "engine/script/script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

namespace engine::script {
namespace {

struct Token {
    std::string text;
    bool quoted = false;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Reads a quoted text starting after its opening quote; `i` ends past the
// closing quote.
std::string quotedText(std::string_view line, size_t& i, int lineNo) {
    std::string out;
    while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') return out;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i >= line.size()) break;
        const char e = line[i++];
        if (e != '"' && e != '\\') throw ParseError(lineNo, "bad escape \"\\" + std::string(1, e) + "\" in text");
        out += e;
    }
    throw ParseError(lineNo, "unterminated text");
}

// Words and quoted texts up to the end of the line or a comment.
std::vector<Token> tokenize(std::string_view line, int lineNo) {
    std::vector<Token> tokens;
    size_t i = 0;
    for (;;) {
        while (i < line.size() && isSpace(line[i])) ++i;
        if (i >= line.size() || line[i] == '#') return tokens;
        Token t;
        if (line[i] == '"') {
            ++i;
            t.text = quotedText(line, i, lineNo);
            t.quoted = true;
            if (i < line.size() && !isSpace(line[i]) && line[i] != '#')
                throw ParseError(lineNo, "expected a space after the closing quote");
        } else {
            const size_t start = i;
            while (i < line.size() && !isSpace(line[i]) && line[i] != '#' && line[i] != '"') ++i;
            if (i < line.size() && line[i] == '"') throw ParseError(lineNo, "stray quote in a word");
            t.text = std::string(line.substr(start, i - start));
        }
        tokens.push_back(std::move(t));
    }
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool isIdentifier(std::string_view s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// The arguments of one step, with the checks every step shares.
class Args {
public:
    Args(std::string step, std::vector<Token> tokens, int line)
        : step_(std::move(step)), tokens_(std::move(tokens)), line_(line) {}

    size_t size() const { return tokens_.size(); }
    [[noreturn]] void fail(const std::string& message) const { throw ParseError(line_, message); }

    void atMost(size_t n) const {
        if (tokens_.size() > n) fail("too many arguments to " + step_);
    }
    const Token& at(size_t i, std::string_view what) const {
        if (i >= tokens_.size()) fail(step_ + " needs " + std::string(what));
        return tokens_[i];
    }
    const std::string& word(size_t i, std::string_view what) const { return at(i, what).text; }

    std::string object(size_t i) const {
        const std::string& path = word(i, "OBJECT");
        const bool emptyName = path.empty() || path.front() == '/' || path.back() == '/' ||
                               path.find("//") != std::string::npos;
        if (emptyName) fail("bad object path " + quote(path));
        return path;
    }

    std::string text(size_t i) const {
        const Token& t = at(i, "a text in double quotes");
        if (!t.quoted) fail(step_ + " needs a text in double quotes, not " + quote(t.text));
        return t.text;
    }

    double number(size_t i, std::string_view what) const {
        const std::string& s = word(i, what);
        double v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v) || v < 0)
            fail("bad number " + quote(s));
        return v;
    }

    double count(size_t i, std::string_view what) const {
        const std::string& s = word(i, what);
        long v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || end != s.data() + s.size() || v < 0) fail("bad number " + quote(s));
        return static_cast<double>(v);
    }

private:
    std::string step_;
    std::vector<Token> tokens_;
    int line_;
};

using StepParser = std::function<void(const Args&, Step&)>;

void parseObjectOnly(const Args& a, Step& s) {
    a.atMost(1);
    s.subject = a.object(0);
}

void parseWait(const Args& a, Step& s) {
    a.atMost(1);
    s.number = a.number(0, "SECONDS");
}

void parseWaitScene(const Args& a, Step& s) {
    a.atMost(2);
    s.subject = a.word(0, "a scene NAME");
    s.number = a.size() > 1 ? a.number(1, "TIMEOUT") : kDefaultSceneTimeout;
}

void parseRelease(const Args& a, Step&) { a.atMost(0); }

void parseDrag(const Args& a, Step& s) {
    a.atMost(4);
    s.subject = a.object(0);
    const Token& to = a.at(1, "OBJECT to OBJECT");
    if (to.quoted || to.text != "to") a.fail("drag needs OBJECT to OBJECT");
    a.at(2, "OBJECT to OBJECT");
    s.target = a.object(2);
    s.number = a.size() > 3 ? a.number(3, "SECONDS") : kDefaultDragSeconds;
}

void parseSwipe(const Args& a, Step& s) {
    a.atMost(2);
    const std::string dir = lower(a.word(0, "left or right"));
    if (dir != "left" && dir != "right") a.fail("swipe goes left or right, not " + quote(a.word(0, "")));
    s.direction = dir == "left" ? -1 : 1;
    if (a.size() > 1) s.subject = a.object(1);
}

void parseType(const Args& a, Step& s) {
    a.atMost(2);
    s.subject = a.object(0);
    s.text = a.text(1);
}

void parseKey(const Args& a, Step& s) {
    a.atMost(1);
    const std::string& name = a.word(0, "a key NAME");
    s.key = keyNamed(name);
    if (s.key == Key::Unknown) a.fail("unknown key " + quote(name));
}

void parseScreenshot(const Args& a, Step& s) {
    a.atMost(1);
    s.subject = a.word(0, "a FILE.png");
    if (lower(s.subject).size() < 5 || !lower(s.subject).ends_with(".png"))
        a.fail("screenshot needs a .png file, not " + quote(s.subject));
}

void parseExpectScene(const Args& a, Step& s) {
    a.atMost(1);
    s.subject = a.word(0, "a scene NAME");
}

void parseExpectText(const Args& a, Step& s) {
    a.atMost(2);
    s.subject = a.object(0);
    s.text = a.text(1);
}

void parseExpectPref(const Args& a, Step& s) {
    a.atMost(2);
    s.subject = a.word(0, "KEY VALUE");
    s.text = a.word(1, "KEY VALUE");
}

void parseExpectRows(const Args& a, Step& s) {
    a.atMost(2);
    s.subject = a.word(0, "TABLE N");
    if (!isIdentifier(s.subject)) a.fail("bad table name " + quote(s.subject));
    s.number = a.count(1, "TABLE N");
}

struct Entry {
    std::string_view name;
    Op op;
    StepParser parse;
};

const std::vector<Entry>& steps() {
    static const std::vector<Entry> table{
        {"wait", Op::Wait, parseWait},
        {"wait-scene", Op::WaitScene, parseWaitScene},
        {"tap", Op::Tap, parseObjectOnly},
        {"press", Op::Press, parseObjectOnly},
        {"release", Op::Release, parseRelease},
        {"drag", Op::Drag, parseDrag},
        {"swipe", Op::Swipe, parseSwipe},
        {"type", Op::Type, parseType},
        {"key", Op::Key, parseKey},
        {"screenshot", Op::Screenshot, parseScreenshot},
    };
    return table;
}

const std::vector<Entry>& checks() {
    static const std::vector<Entry> table{
        {"scene", Op::ExpectScene, parseExpectScene},
        {"text", Op::ExpectText, parseExpectText},
        {"active", Op::ExpectActive, parseObjectOnly},
        {"inactive", Op::ExpectInactive, parseObjectOnly},
        {"pref", Op::ExpectPref, parseExpectPref},
        {"rows", Op::ExpectRows, parseExpectRows},
    };
    return table;
}

const Entry* entryNamed(const std::vector<Entry>& table, const Token& word) {
    if (word.quoted) return nullptr;
    auto it = std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.name == word.text; });
    return it == table.end() ? nullptr : &*it;
}

Step parseLine(std::vector<Token> tokens, int lineNo) {
    const std::vector<Entry>* table = &steps();
    std::string name = tokens.front().text;
    size_t skip = 1;
    if (!tokens.front().quoted && name == "expect") {
        if (tokens.size() < 2) throw ParseError(lineNo, "expect needs a check");
        table = &checks();
        name += " " + tokens[1].text;
        skip = 2;
    }
    const Entry* e = entryNamed(*table, tokens[skip - 1]);
    if (!e)
        throw ParseError(lineNo, skip == 2 ? "unknown check " + quote(tokens[1].text)
                                           : "unknown step " + quote(tokens.front().text));
    Step step;
    step.op = e->op;
    step.line = lineNo;
    tokens.erase(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(skip));
    e->parse(Args(name, std::move(tokens), lineNo), step);
    return step;
}

}  // namespace

std::string quote(std::string_view s) {
    std::string out(1, '"');
    out.append(s).push_back('"');
    return out;
}

Key keyNamed(std::string_view name) {
    static const std::array<std::pair<std::string_view, Key>, 13> named{{
        {"space", Key::Space},   {"enter", Key::Enter}, {"return", Key::Return},
        {"escape", Key::Escape}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
        {"left", Key::Left},     {"right", Key::Right}, {"up", Key::Up},
        {"down", Key::Down},     {"tab", Key::Tab},     {"home", Key::Home},
        {"end", Key::End},
    }};
    const std::string n = lower(name);
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'a'));
    for (const auto& [word, key] : named)
        if (word == n) return key;
    return Key::Unknown;
}

Script parse(std::string_view source) {
    Script script;
    int lineNo = 0;
    size_t at = 0;
    while (at <= source.size()) {
        size_t end = source.find('\n', at);
        if (end == std::string_view::npos) end = source.size();
        ++lineNo;
        std::vector<Token> tokens = tokenize(source.substr(at, end - at), lineNo);
        if (!tokens.empty()) script.steps.push_back(parseLine(std::move(tokens), lineNo));
        at = end + 1;
    }
    return script;
}

Script load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ParseError(0, "cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

}  // namespace engine::script
