/*
 * Turns argv into filled options or an exit code, driven by a table with one row per flag. Reading
 * takes three passes: scan pairs the arguments with table rows and stops at the first refusal, the
 * rows' readers then check the values and store them, and last the combinations of flags are
 * checked. Help is answered between the first pass and the second, so a malformed value does not
 * stop it while an unknown flag does. A refusal travels up as a string, empty when nothing is
 * wrong, and ends as one line on stderr with exit code 2.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/renderer_choice.h"
#include "engine/storage/store_file.h"
#include "engine/text/utf8.h"

namespace ondrel {
namespace {

// Digits only (no sign, no blanks) that fill the whole text.
template <class T>
bool wholeNumber(std::string_view text, T& out) {
    // from_chars takes a minus sign for signed types, so the first character has to be a digit
    // before it runs; "-640" ends here.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // A number too large for T comes back as an error code, and trailing text leaves end short:
    // "480junk" stops at the j. In that second case out already holds 480 although the result is
    // false.
    return ec == std::errc() && end == text.data() + text.size();
}

// A field of exactly `digits` digits at `at`, within lo..hi.
bool field(std::string_view text, size_t at, size_t digits, int lo, int hi, int& out) {
    // The text must reach at least to `at`, since substr throws on a start past the end; parseNow
    // checks the length first.
    return wholeNumber(text.substr(at, digits), out) && out >= lo && out <= hi;
}

// ---- the flags ---------------------------------------------------------------
//
// Each flag is one row: its name, what follows it (empty: a switch, which
// takes nothing), its help and its reader. A reader keeps the value in the
// options, or returns why it is refused (the words after "--flag: ").

using Reader = std::string (*)(std::string_view value, Options& o);

// The views point at string literals and the rows live as long as the program, so pointers to a
// row can be kept freely.
struct Flag {
    std::string_view name;
    std::string_view value;
    std::string_view help;
    Reader read;
};

// The member pointer is a template argument, which makes each instance a plain function that fits
// Reader. It checks nothing itself: takeValue has already refused an empty value.
template <std::string Options::*field>
std::string keep(std::string_view value, Options& o) {
    o.*field = value;
    return "";
}

template <bool Options::*field>
std::string turnOn(std::string_view, Options& o) {
    o.*field = true;
    return "";
}

// ", not "VALUE"", the refused value as it was given, shown safely.
std::string notValue(std::string_view value) { return ", not " + inQuotes(value); }

// parseSize writes both sides or neither, so a refused size leaves the defaults in place.
std::string readSize(std::string_view v, Options& o) {
    return parseSize(v, o.width, o.height) ? "" : "expected WxH, each side 1 to 8192" + notValue(v);
}

std::string readFrames(std::string_view v, Options& o) {
    return wholeNumber(v, o.frames) ? "" : "expected a whole number of frames, 0 or more" + notValue(v);
}

// The number lands in o.explore before its range is checked, so a refused 1000001 stays there;
// parseOptions then returns 2, and the options are not to be used.
std::string readExplore(std::string_view v, Options& o) {
    if (wholeNumber(v, o.explore) && o.explore >= 1 && o.explore <= kMostExploreSteps) return "";
    return "expected a number of events from 1 to " + std::to_string(kMostExploreSteps) + notValue(v);
}

std::string readMakeHistory(std::string_view v, Options& o) {
    if (v != "month" && v != "ten-years") return "expected month or ten-years" + notValue(v);
    o.makeHistory = v;
    return "";
}

// A regular file or a path where nothing is yet, named .png: the frame is
// written as PNG, whatever the name says.
std::string readScreenshot(std::string_view v, Options& o) {
    // The kind of path is checked before its ending, so a folder named folder.png is refused for
    // being a folder. `why` completes the sentence after "is".
    if (std::string why; !engine::usableOutputPath(std::string(v), why))
        return inQuotes(v) + " is " + why + "; give a PNG file to write";
    // The subtraction is unsigned and would wrap for a text under four characters, hence the 0.
    // "b.PNG" is cut from 1 to ".PNG", which becomes ".png" below.
    std::string ending(v.substr(v.size() < 4 ? 0 : v.size() - 4));
    // The parameter is unsigned char because tolower is undefined for the negative values that
    // bytes of accented letters can have as plain char.
    std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ending != ".png") return inQuotes(v) + " does not end in .png; the frame is saved as a PNG file";
    o.screenshot = v;
    return "";
}

std::string readSeed(std::string_view v, Options& o) {
    // The test below asks whether a seed is present, not what it is: "0" gives an optional that
    // holds 0 and is accepted.
    o.seed = parseSeed(v);
    return o.seed ? "" : "expected a whole number from 0 to 18446744073709551615" + notValue(v);
}

std::string readNow(std::string_view v, Options& o) {
    o.now = parseNow(v);
    if (!o.now) return "expected a date and time YYYY-MM-DDTHH:MM:SS" + notValue(v);
    // The limit itself passes: 9999-12-30T23:59:59 is accepted and 9999-12-31T00:00:00 is not.
    if (*o.now > kLatestNow)
        return "the clock runs on from its start and must not reach year 10000; start at 9999-12-30T23:59:59 at "
               "the latest" +
               notValue(v);
    return "";
}

std::string readRenderer(std::string_view v, Options& o) {
    // The parsed mode is used just to check the spelling; the options keep the text.
    if (!engine::parseRendererMode(std::string(v))) return "expected auto, software or accelerated" + notValue(v);
    o.renderer = v;
    return "";
}

// Help lists the rows in this order. The second column serves both there and in the refusal
// "expected WxH after it". The two tables below refer to rows by name, so a renamed flag must be
// renamed there too, or its rule silently stops matching.
const Flag kFlags[] = {
    {"--scene", "NAME", "Start on this scene instead of the logo screen", keep<&Options::scene>},
    {"--data-dir", "FOLDER", "Folder of the preferences and the database", keep<&Options::dataDir>},
    {"--assets-dir", "FOLDER", "Folder of the packaged assets", keep<&Options::assetsDir>},
    {"--gallery-dir", "FOLDER", "Folder where coloured mandalas are saved", keep<&Options::galleryDir>},
    {"--size", "WxH", "Window or frame size, at most 8192 on a side", readSize},
    {"--headless", "", "Run without a window or a display", turnOn<&Options::headless>},
    {"--frames", "N", "Headless: number of frames to run (default: one second)", readFrames},
    {"--script", "FILE",
     "Run the steps of FILE, headless or in the window, then exit (0: every step passed, 1: a step failed, "
     "2: malformed); steps: app/scripts/README.md",
     keep<&Options::script>},
    {"--layout-every-step", "", "Script: run the layout check (as `expect layout`) after every step",
     turnOn<&Options::layoutEveryStep>},
    {"--explore", "STEPS",
     "Headless: play STEPS random events drawn from --seed on --scene at --size, checking after each what must "
     "always hold; a failure prints the steps that repeat it as a script",
     readExplore},
    {"--paint-every-frame", "",
     "Headless: paint every frame as the window does (only what changed, on the software renderer's framebuffer, "
     "which keeps its pixels), on a window of SDL's dummy video driver: no display",
     turnOn<&Options::paintEveryFrame>},
    {"--make-history", "month|ten-years",
     "Write a child's history into --data-dir up to the day before --now (default 2024-05-28), every typed text "
     "at the longest its field takes, then exit",
     readMakeHistory},
    {"--screenshot", "FILE.png", "Save the last frame as PNG", readScreenshot},
    {"--seed", "N", "Seed every random generator and shuffle, 0..2^64-1", readSeed},
    {"--now", "YYYY-MM-DDTHH:MM:SS", "Start the wall clock there; it runs with app time", readNow},
    {"--renderer", "auto|software|accelerated",
     "Window renderer: auto (software when OpenGL runs on the CPU), software or accelerated; default: "
     "$ONDREL_RENDERER, else auto",
     readRenderer},
};

// Pairs of flags that do not go together.
const std::pair<std::string_view, std::string_view> kNotTogether[] = {
    {"--frames", "--script"},       {"--frames", "--explore"},       {"--script", "--explore"},
    {"--script", "--make-history"}, {"--explore", "--make-history"},
};
// A flag that needs another (or either of two), and the words of its
// refusal without it.
struct Needs {
    // An empty orNeeded means that no other flag can stand in for `needed`.
    std::string_view flag, needed, refusal, orNeeded = {};
};
const Needs kNeeds[] = {
    {"--layout-every-step", "--script", "only with --script: it checks the layout after each of its steps"},
    {"--make-history", "--data-dir", "give the folder to write it in with --data-dir"},
    {"--paint-every-frame", "--headless", "a window paints every frame already; give --headless or --explore",
     "--explore"},
};

// The name must match in full; a shortened flag finds no row and gives null.
const Flag* flagNamed(std::string_view name) {
    for (const Flag& f : kFlags)
        if (f.name == name) return &f;
    return nullptr;
}

// ---- reading the command line ------------------------------------------------

struct Given {
    // Points into kFlags; for a switch the value stays empty.
    const Flag* flag;
    std::string value;
};

// When refusal is set, given holds just the flags that came before the refused argument.
struct Scanned {
    std::vector<Given> given;  // in the order they came
    bool help = false;
    std::string refusal;  // the one line when the command line is refused

    bool has(std::string_view name) const {
        return std::any_of(given.begin(), given.end(), [&](const Given& g) { return g.flag->name == name; });
    }
};

// The value of `f` given as argv[i]'s "=VALUE" or as the next argument
// (then i moves past it), or why it is refused.
std::string takeValue(const Flag& f, int argc, char** argv, int& i, std::string& value) {
    const std::string_view arg = argv[i];
    // The first equals sign splits the argument, so a value may hold others: "--scene=a=b" gives
    // "a=b".
    const size_t eq = arg.find('=');
    if (f.value.empty()) return eq == std::string_view::npos ? "" : "takes no value" + notValue(arg.substr(eq + 1));
    // A following argument that starts with two dashes counts as the next flag, so "--scene
    // --headless" lacks its value; such a value can still be given after "=". One dash is let
    // through, which lets "--frames -1" reach the reader and be refused as a number.
    if (eq != std::string_view::npos)
        value = arg.substr(eq + 1);
    else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--"))
        value = argv[++i];
    else
        return "expected " + std::string(f.value) + " after it";
    // Catches both forms, "--size=" and an empty next argument.
    return value.empty() ? "expected a value, not an empty one" : "";
}

// The flag at argv[i] with its value; false, with the refusal, when it is
// no flag of ours, given twice or without its value.
bool scanOne(int argc, char** argv, int& i, Scanned& s) {
    const std::string_view arg = argv[i];
    // Help has no row in the table, so it is matched before the lookup. The scan goes on after it,
    // and a bad flag further along still wins: "--help --bogus" exits with 2.
    if (arg == "--help" || arg == "-h") {
        s.help = true;
        return true;
    }
    const std::string_view name = arg.substr(0, arg.find('='));
    const Flag* flag = arg.starts_with("--") ? flagNamed(name) : nullptr;
    // A repeated flag is caught before its value is taken, so a second "--data-dir" is reported as
    // given twice even with nothing after it. In the last condition `value` is declared ahead of
    // `why` because takeValue fills it while `why` is being initialised; both stay in scope for
    // the final else, which moves the value out. The name from argv goes through printable as it
    // may hold any bytes, while past the lookup it equals a table name.
    if (!flag)
        s.refusal = arg.starts_with("-") ? printable(name) + ": no such option; ondrel --help lists them"
                                         : inQuotes(arg) + ": not an option; ondrel --help lists them";
    else if (s.has(name))
        s.refusal = std::string(name) + ": given twice; give it once";
    else if (std::string value, why = takeValue(*flag, argc, argv, i, value); !why.empty())
        s.refusal = std::string(name) + ": " + why;
    else
        s.given.push_back({flag, std::move(value)});
    return s.refusal.empty();
}

Scanned scan(int argc, char** argv) {
    Scanned s;
    // argv[0] is the program. scanOne takes i by reference and moves it onto a value given as its
    // own argument, so the loop's increment then steps past it.
    for (int i = 1; i < argc; ++i)
        if (!scanOne(argc, argv, i, s)) break;
    return s;
}

// The first flag given with another it does not go with, or without one it
// needs, as its refusal; "" when none is.
std::string refusedTogether(const Scanned& s) {
    // The table's order, not the command line's, decides which flag is blamed: with --frames and
    // --script it is --script, the second of the pair.
    for (const auto& [a, b] : kNotTogether)
        if (s.has(a) && s.has(b)) return std::string(b) + ": not with " + std::string(a) + "; give one or the other";
    for (const Needs& n : kNeeds)
        if (s.has(n.flag) && !s.has(n.needed) && (n.orNeeded.empty() || !s.has(n.orNeeded)))
            return std::string(n.flag) + ": " + std::string(n.refusal);
    return "";
}

void printHelp() {
    std::printf("Ondrel: actividades de habilidades sociales y emocionales\nUsage: ondrel [OPTIONS]\n\nOptions:\n");
    std::printf("  %-40s%s\n", "-h, --help", "Print this help and exit");
    for (const Flag& f : kFlags) {
        std::string left(f.name);
        if (!f.value.empty()) left.append(" ").append(f.value);
        // A string_view promises no terminating zero, so the help is printed with its length. The
        // left column is 40 wide; a longer flag and value would run into the help.
        std::printf("  %-40s%.*s\n", left.c_str(), static_cast<int>(f.help.size()), f.help.data());
    }
}

// The line must already be free of line breaks from the command line, which printable sees to; the
// 2 is the program's exit code.
int refuse(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return 2;
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const engine::DecodedCodePoint d = engine::decodeCodePoint(text, at);
        const bool control = d.value < 0x20 || (d.value >= 0x7F && d.value < 0xA0);
        // A replacement character really present in the text takes three bytes in UTF-8, so a
        // length of one marks a byte that could not be decoded.
        const bool broken = d.value == engine::kReplacementChar && d.bytes == 1;
        if (control || broken) {
            char hex[8];
            // Without the cast a signed char would be widened with its sign, and the byte C3 would
            // print as FFFFFFC3.
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(text[at]));
            out += hex;
            // Moves one byte, not the whole code point, so a control character of two bytes has
            // its second byte escaped on the next turn.
            at += 1;
            continue;
        }
        if (text[at] == '\\' || text[at] == '"') out += '\\';
        out.append(text.substr(at, d.bytes));
        at += d.bytes;
    }
    return out;
}

std::string inQuotes(std::string_view text) {
    std::string out(1, '"');
    out += printable(text);
    out += '"';
    return out;
}

bool parseSize(std::string_view text, int& width, int& height) {
    // The split is at the first x; a second one ends up in the height, which is then no whole
    // number.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    // Read into locals so that width and height stay untouched when either side fails.
    int w = 0, h = 0;
    if (!wholeNumber(text.substr(0, x), w) || !wholeNumber(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide) return false;
    width = w;
    height = h;
    return true;
}

std::optional<uint64_t> parseSeed(std::string_view text) {
    uint64_t v = 0;
    if (!wholeNumber(text, v)) return std::nullopt;
    return v;
}

std::optional<engine::DateTime> parseNow(std::string_view t) {
    // The length comes first, as it makes the indexing and the fields below stay inside the text.
    // A trailing Z makes 20 characters and is refused here.
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    engine::DateTime d;
    // The day is read last: its upper limit needs the year and month, and && guarantees they were
    // read and in range by then. For 2023-02 the limit is 28, so day 29 fails; for 2024-02 it
    // passes.
    const bool ok = field(t, 0, 4, 1, 9999, d.year) && field(t, 5, 2, 1, 12, d.month) &&
                    field(t, 11, 2, 0, 23, d.hour) && field(t, 14, 2, 0, 59, d.minute) &&
                    field(t, 17, 2, 0, 59, d.second) && field(t, 8, 2, 1, engine::daysInMonth(d.year, d.month), d.day);
    if (!ok) return std::nullopt;
    return d;
}

// The order of the checks decides what is reported: the shape of the command line, help, single
// values, then combinations. The options can be partly filled when a code is returned.
std::optional<int> parseOptions(int argc, char** argv, Options& o) {
    const Scanned s = scan(argc, argv);
    if (!s.refusal.empty()) return refuse(s.refusal);
    if (s.help) {
        printHelp();
        return 0;
    }
    // Readers run in the order the flags were typed, and the first refusal ends the reading.
    for (const Given& g : s.given)
        if (std::string why = g.flag->read(g.value, o); !why.empty())
            return refuse(std::string(g.flag->name) + ": " + why);
    if (std::string why = refusedTogether(s); !why.empty()) return refuse(why);
    return std::nullopt;
}

}  // namespace ondrel
