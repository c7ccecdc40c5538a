/*
 * Turns script text into a list of checked steps, or throws ParseError with the number of the line
 * at fault. The text is cut into lines and each line into words and quoted texts. The first word,
 * or the one after "expect", picks a table row that holds an Op and a parser. That parser reads
 * its arguments through Args, which does the shared checks and knows the line for messages, and
 * fills in a Step. The app is not touched here, so whether a named object, scene or table exists
 * is only found out when the script runs.
 */
#include "engine/script/script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>
#include <sstream>
#include <utility>

#include "engine/storage/store_file.h"

namespace engine::script {
namespace {

// The text is stored without its quotes and with escapes resolved, so `quoted` is what tells the
// text "at" from the keyword at.
struct Token {
    std::string text;
    bool quoted = false;
};

// No '\n' here, since parse() has already split on it. '\r' counts as a space so that lines ending
// in CR LF leave nothing stuck to their last word.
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
        // A backslash at the very end of the line has nothing to escape, so it is reported as
        // unterminated text.
        if (i >= line.size()) break;
        const char e = line[i++];
        if (e != '"' && e != '\\') throw ParseError(lineNo, "bad escape \"\\" + std::string(1, e) + "\" in text");
        out += e;
    }
    throw ParseError(lineNo, "unterminated text");
}

// A '#' starts a comment, except where it begins a colour: "#FF8800FF".
bool startsComment(std::string_view line, size_t i) {
    // Only the one character after '#' decides: "# add" is a comment, while "#add" is read as a
    // word. The cast keeps bytes above 127 from reaching isxdigit as negative values.
    return line[i] == '#' && !(i + 1 < line.size() && std::isxdigit(static_cast<unsigned char>(line[i + 1])));
}

// Words and quoted texts up to the end of the line or a comment.
std::vector<Token> tokenize(std::string_view line, int lineNo) {
    std::vector<Token> tokens;
    size_t i = 0;
    for (;;) {
        while (i < line.size() && isSpace(line[i])) ++i;
        // A blank or comment-only line gives an empty list, which parse() skips.
        if (i >= line.size() || startsComment(line, i)) return tokens;
        Token t;
        if (line[i] == '"') {
            ++i;
            t.text = quotedText(line, i, lineNo);
            t.quoted = true;
            // Otherwise "a"b would silently become two arguments. A '#' may follow the quote
            // directly; the next round decides whether it starts a comment or a colour.
            if (i < line.size() && !isSpace(line[i]) && line[i] != '#')
                throw ParseError(lineNo, "expected a space after the closing quote");
        } else {
            // The first character is taken unseen, because startsComment has already ruled on a
            // '#' here. Without that step the loop below would stop at once on a colour and this
            // function would add empty words for ever. A later '#' ends the word.
            const size_t start = i++;  // a colour's own '#'
            while (i < line.size() && !isSpace(line[i]) && line[i] != '#' && line[i] != '"') ++i;
            if (i < line.size() && line[i] == '"') throw ParseError(lineNo, "stray quote in a word");
            t.text = std::string(line.substr(start, i - start));
        }
        tokens.push_back(std::move(t));
    }
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: tolower is undefined for negative values, which UTF-8
    // bytes can be when char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Letters, digits and '_' with no leading digit: "scores_2" passes, "2scores" and "my-table" do
// not.
bool isIdentifier(std::string_view s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// The arguments of one step, with the checks every step shares.
class Args {
public:
    // The tokens are the arguments alone, with the step's own name already taken off, so index 0
    // is the first argument.
    Args(std::string step, std::vector<Token> tokens, int line)
        : step_(std::move(step)), tokens_(std::move(tokens)), line_(line) {}

    const std::string& step() const { return step_; }
    size_t size() const { return tokens_.size(); }
    [[noreturn]] void fail(const std::string& message) const { throw ParseError(line_, message); }

    // Surplus arguments are refused rather than ignored, so a mistyped line does not run as
    // something shorter.
    void atMost(size_t n) const {
        if (tokens_.size() > n) fail("too many arguments to " + step_);
    }
    // The reference points into tokens_ and lasts only as long as this Args, so parsers copy what
    // they keep into the Step. `what` completes the message, as in "wait needs SECONDS".
    const Token& at(size_t i, std::string_view what) const {
        if (i >= tokens_.size()) fail(step_ + " needs " + std::string(what));
        return tokens_[i];
    }
    const std::string& word(size_t i, std::string_view what) const { return at(i, what).text; }

    std::string object(size_t i) const {
        const std::string& path = word(i, "OBJECT");
        // "Menu/Play" passes, while "/Play", "Menu/" and "Menu//Play" each hold an empty name and
        // fail. Quoted paths are accepted too, which allows names with spaces.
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

    // Any finite number, written as a plain decimal.
    double signedNumber(size_t i, std::string_view what) const {
        const std::string& s = word(i, what);
        double v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // from_chars stops at the first character it cannot use, so `end` must be the end of the
        // word: "1.5s" stops at the s and fails. It also reads "inf" and "nan", which isfinite
        // turns away.
        if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) fail("bad number " + quote(s));
        return v;
    }

    double number(size_t i, std::string_view what) const {
        const double v = signedNumber(i, what);
        if (v < 0) fail("bad number " + quote(word(i, what)));
        return v;
    }

    double seconds(size_t i, std::string_view what) const {
        const double v = number(i, what);
        // The limit itself is allowed: 86400 passes, 86401 fails.
        if (v > kLongestWait) fail("more than one day: " + quote(word(i, what)) + " seconds");
        return v;
    }

    float fraction(size_t i, std::string_view what) const {
        const double v = number(i, what);
        if (v > 1) fail("a fraction of the box is 0 to 1, not " + quote(word(i, what)));
        return static_cast<float>(v);
    }

    // An unquoted word that must be `keyword`.
    bool is(size_t i, std::string_view keyword) const {
        // A missing argument answers false instead of failing, so parsers can probe for a form
        // before they choose one.
        return i < tokens_.size() && !tokens_[i].quoted && tokens_[i].text == keyword;
    }

    double count(size_t i, std::string_view what) const {
        const std::string& s = word(i, what);
        long v = 0;
        // Whole numbers only: "3.5" stops at the point and fails. The result becomes a double
        // because Step keeps counts and seconds in the same field.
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
    s.number = a.seconds(0, "SECONDS");
}

void parseWaitScene(const Args& a, Step& s) {
    a.atMost(2);
    s.subject = a.word(0, "a scene NAME");
    s.number = a.size() > 1 ? a.seconds(1, "TIMEOUT") : kDefaultSceneTimeout;
}

// FX FY from argument i on.
Vec2 fractions(const Args& a, size_t i) { return {a.fraction(i, "FX FY"), a.fraction(i + 1, "FX FY")}; }

// tap or hover: OBJECT [at FX FY].
void parseObjectAt(const Args& a, Step& s) {
    s.subject = a.object(0);
    // Leaving `at` unset is how the runner knows to use the centre of the object.
    if (a.size() == 1) return;
    if (!a.is(1, "at")) a.fail(a.step() + " needs OBJECT or OBJECT at FX FY");
    a.atMost(4);
    s.at = fractions(a, 2);
}

void parseTapPoint(const Args& a, Step& s) {
    a.atMost(2);
    s.at = fractions(a, 0);
}

// WxH, each side 1 to kLargestSide.
void parseResize(const Args& a, Step& s) {
    a.atMost(1);
    const std::string& size = a.word(0, "a size WxH");
    // Splits at the first 'x': "1280x720" gives 1280 and 720. In "10x20x30" the second side is
    // "20x30", which is not a whole number, so it fails.
    const size_t x = size.find('x');
    int w = 0, h = 0;
    // Too large a number for int shows up in `ec`, so it is refused like any other bad side.
    auto side = [](std::string_view t, int& out) {
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        return !t.empty() && ec == std::errc() && end == t.data() + t.size() && out >= 1 && out <= kLargestSide;
    };
    if (x == std::string::npos || !side(std::string_view(size).substr(0, x), w) ||
        !side(std::string_view(size).substr(x + 1), h))
        a.fail("resize needs WxH, each side 1 to " + std::to_string(kLargestSide) + ", not " + quote(size));
    s.width = w;
    s.height = h;
}

void parseTapText(const Args& a, Step& s) {
    a.atMost(1);
    s.text = a.text(0);
}

void parseRelease(const Args& a, Step&) { a.atMost(0); }

// The optional SECONDS at argument i, the last one.
double dragSeconds(const Args& a, size_t i) {
    // The last argument's place differs by form, so the limit on their number is set here: with i
    // = 3, a fifth argument fails.
    a.atMost(i + 1);
    return a.size() > i ? a.seconds(i, "SECONDS") : kDefaultDragSeconds;
}

// drag OBJECT to OBJECT | at FX FY to FX FY | by DX DY, then [SECONDS].
void parseDrag(const Args& a, Step& s) {
    constexpr std::string_view forms = "OBJECT to OBJECT, OBJECT at FX FY to FX FY or OBJECT by DX DY";
    s.subject = a.object(0);
    if (a.is(1, "at")) {
        // parseLine has already set Op::Drag from the table. The "at" and "by" forms replace it,
        // since the runner handles the three forms apart.
        s.op = Op::DragAt;
        s.at = fractions(a, 2);
        // In "drag Map at 0.1 0.2 to 0.8 0.9 2" the words count from 0 at Map: "at" is 1, its
        // fractions 2 and 3, "to" is 4, its fractions 5 and 6, and the seconds 7.
        if (!a.is(4, "to")) a.fail("drag needs " + std::string(forms));
        s.to = fractions(a, 5);
        s.number = dragSeconds(a, 7);
    } else if (a.is(1, "by")) {
        s.op = Op::DragBy;
        // The only signed arguments: a move may go left or up, so "by -40 0" is valid where a
        // fraction or a time below zero is not.
        s.to = {static_cast<float>(a.signedNumber(2, "DX DY")), static_cast<float>(a.signedNumber(3, "DX DY"))};
        s.number = dragSeconds(a, 4);
    } else {
        if (!a.is(1, "to") || a.size() < 3) a.fail("drag needs " + std::string(forms));
        s.target = a.object(2);
        s.number = dragSeconds(a, 3);
    }
}

void parseSwipe(const Args& a, Step& s) {
    a.atMost(2);
    const std::string dir = lower(a.word(0, "left or right"));
    if (dir != "left" && dir != "right") a.fail("swipe goes left or right, not " + quote(a.word(0, "")));
    // The sign multiplies the runner's swipe distance, so it must be -1 or 1.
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
    // keyNamed answers Unknown instead of throwing, so the error with its line number is raised
    // here.
    s.key = keyNamed(name);
    if (s.key == Key::Unknown) a.fail("unknown key " + quote(name));
}

void parseScreenshot(const Args& a, Step& s) {
    a.atMost(1);
    s.subject = a.word(0, "a FILE.png");
    // The length test refuses a bare ".png", which is four characters. Case is ignored for the
    // ending only; the name is kept as written.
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

// #RRGGBBAA, hex digits in either case.
Rgba parseColour(const std::string& s, const Args& a) {
    const auto digits = std::string_view(s).substr(1);
    const bool hex = std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c); });
    if (s.size() != 9 || s[0] != '#' || !hex) a.fail("expect colour needs #RRGGBBAA, not " + quote(s));
    uint8_t channel[4];
    // Channel i is the two digits from 1 + 2i: "#FF8800FF" gives 255, 136, 0, 255. The digits were
    // checked above, so the result of from_chars needs no test.
    for (int i = 0; i < 4; ++i) std::from_chars(s.data() + 1 + 2 * i, s.data() + 3 + 2 * i, channel[i], 16);
    return {channel[0], channel[1], channel[2], channel[3]};
}

void parseExpectColour(const Args& a, Step& s) {
    a.atMost(2);
    s.subject = a.object(0);
    s.colour = parseColour(a.word(1, "#RRGGBBAA"), a);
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

void parseNothing(const Args& a, Step&) { a.atMost(0); }

struct Entry {
    std::string_view name;
    Op op;
    StepParser parse;
};

// One row per step name. A new step needs a row here, an Op, and a case in ScriptRunner::perform.
// Rows may share a parser when their arguments have the same form.
const std::vector<Entry>& steps() {
    static const std::vector<Entry> table{
        {"wait", Op::Wait, parseWait},
        {"wait-scene", Op::WaitScene, parseWaitScene},
        {"wait-rest", Op::WaitRest, parseWait},
        {"tap", Op::Tap, parseObjectAt},
        {"tap-text", Op::TapText, parseTapText},
        {"tap-point", Op::TapPoint, parseTapPoint},
        {"hover", Op::Hover, parseObjectAt},
        {"press", Op::Press, parseObjectOnly},
        {"release", Op::Release, parseRelease},
        {"drag", Op::Drag, parseDrag},
        {"swipe", Op::Swipe, parseSwipe},
        {"type", Op::Type, parseType},
        {"key", Op::Key, parseKey},
        {"screenshot", Op::Screenshot, parseScreenshot},
        {"resize", Op::Resize, parseResize},
    };
    return table;
}

// The names that may follow "expect". Their Ops must stay at or after Op::ExpectScene, because
// Step::isCheck compares against it.
const std::vector<Entry>& checks() {
    static const std::vector<Entry> table{
        {"scene", Op::ExpectScene, parseExpectScene},
        {"text", Op::ExpectText, parseExpectText},
        {"text-contains", Op::ExpectTextContains, parseExpectText},
        {"colour", Op::ExpectColour, parseExpectColour},
        {"active", Op::ExpectActive, parseObjectOnly},
        {"inactive", Op::ExpectInactive, parseObjectOnly},
        {"pref", Op::ExpectPref, parseExpectPref},
        {"rows", Op::ExpectRows, parseExpectRows},
        {"layout", Op::ExpectLayout, parseNothing},
        {"layout-hover", Op::ExpectLayoutHover, parseNothing},
        {"way-out", Op::ExpectWayOut, parseNothing},
    };
    return table;
}

// The pointer stays good because both tables are static and do not change once built. A quoted
// word names no step, so "tap" in quotes is unknown.
const Entry* entryNamed(const std::vector<Entry>& table, const Token& word) {
    if (word.quoted) return nullptr;
    auto it = std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.name == word.text; });
    return it == table.end() ? nullptr : &*it;
}

// Needs at least one token, which parse() sees to.
Step parseLine(std::vector<Token> tokens, int lineNo) {
    const std::vector<Entry>* table = &steps();
    std::string name = tokens.front().text;
    size_t skip = 1;
    if (!tokens.front().quoted && name == "expect") {
        if (tokens.size() < 2) throw ParseError(lineNo, "expect needs a check");
        table = &checks();
        // The two words together become the step's name in messages, as in "too many arguments to
        // expect scene".
        name += " " + tokens[1].text;
        skip = 2;
    }
    // skip - 1 is the place of the word looked up: 0 for a step, 1 for a check after "expect".
    const Entry* e = entryNamed(*table, tokens[skip - 1]);
    if (!e)
        throw ParseError(lineNo, skip == 2 ? "unknown check " + quote(tokens[1].text)
                                           : "unknown step " + quote(tokens.front().text));
    Step step;
    // Op and line go in before the parser runs, so that a parser may replace the Op, as parseDrag
    // does.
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
        {"space", Key::Space},
        {"enter", Key::Enter},
        {"return", Key::Return},
        {"escape", Key::Escape},
        {"backspace", Key::Backspace},
        {"delete", Key::Delete},
        {"left", Key::Left},
        {"right", Key::Right},
        {"up", Key::Up},
        {"down", Key::Down},
        {"tab", Key::Tab},
        {"home", Key::Home},
        {"end", Key::End},
    }};
    const std::string n = lower(name);
    // Counts on Key::A to Key::Z having consecutive values: "c" is Key::A + 2. Names are matched
    // in lower case, so "C" and "ENTER" work too.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'a'));
    for (const auto& [word, key] : named)
        if (word == n) return key;
    return Key::Unknown;
}

Script parse(std::string_view source) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (source.starts_with(bom)) source.remove_prefix(bom.size());
    Script script;
    int lineNo = 0;
    size_t at = 0;
    // `<=` lets the last line through even when it is empty. `at` moves one past each newline, and
    // past size() after the last line, which ends the loop.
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
    std::error_code ec;
    // With `ec` a failed lookup does not throw; it answers false, and the read below then reports
    // the reason.
    if (std::filesystem::is_directory(file, ec)) throw ParseError(0, file.string() + " is a folder, not a script");
    // No real script comes near this size; a device read as a script would never end.
    constexpr size_t kLargestScript = size_t{4} << 20;
    std::string text, why;
    if (!readRegularFile(file, kLargestScript, text, why))
        throw ParseError(0, "cannot read " + file.string() + ": " + why);
    Script script = parse(text);
    // Only load() refuses a script without steps; parse() returns it empty.
    if (script.steps.empty()) throw ParseError(0, "no steps in " + file.string());
    return script;
}

}  // namespace engine::script
