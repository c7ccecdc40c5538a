#pragma once
// A script that drives a headless run: one step a line, `#` starts a
// comment (but not a colour, #RRGGBBAA), texts in double quotes (UTF-8,
// with \" and \\ escaped).
//
//   wait SECONDS                     wait-scene NAME [TIMEOUT]
//   tap OBJECT [at FX FY]            tap-text "text"
//   tap-point FX FY                  resize WxH
//   hover OBJECT [at FX FY]
//   press OBJECT                     release
//   drag OBJECT to OBJECT [SECONDS]  drag OBJECT at FX FY to FX FY [SECONDS]
//   drag OBJECT by DX DY [SECONDS]   swipe left|right [OBJECT]
//   type OBJECT "text"               key NAME
//   screenshot FILE.png
//   expect scene NAME                expect text OBJECT "text"
//   expect text-contains OBJECT "text"
//   expect colour OBJECT #RRGGBBAA
//   expect active OBJECT             expect inactive OBJECT
//   expect pref KEY VALUE            expect rows TABLE N
//   expect layout                    expect way-out
//   expect layout-hover
//
// OBJECT is a name, or a path of names "a/b/c" where each name is a child
// of the one before it. FX FY are fractions (0..1) of the object's box on
// screen from its top left (for tap-point, of the screen); DX DY are
// reference pixels, x right and y down.
// Times are at most one day. A UTF-8 byte-order mark before the first line
// is skipped. A whole script is checked before it runs: the first malformed
// line throws ParseError with its line number.
#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine::script {

// A text in double quotes, for messages.
std::string quote(std::string_view s);

enum class Op {
    Wait,
    WaitScene,
    WaitRest,
    Tap,
    TapText,
    TapPoint,
    Hover,
    Press,
    Release,
    Drag,
    DragAt,
    DragBy,
    Swipe,
    Type,
    Key,
    Screenshot,
    Resize,
    ExpectScene,
    ExpectText,
    ExpectTextContains,
    ExpectColour,
    ExpectActive,
    ExpectInactive,
    ExpectPref,
    ExpectRows,
    ExpectLayout,
    ExpectLayoutHover,
    ExpectWayOut,
};

inline constexpr double kDefaultSceneTimeout = 30;  // seconds of app time
inline constexpr double kDefaultDragSeconds = 0.5;
inline constexpr double kLongestWait = 24 * 60 * 60;  // seconds: longer is a typo
inline constexpr int kLargestSide = 8192;             // pixels of a resized screen

// A colour as the script writes it: #RRGGBBAA.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    auto operator<=>(const Rgba&) const = default;
};

struct Step {
    Op op = Op::Wait;
    int line = 0;
    // The OBJECT of object steps (the start of a drag, empty for a swipe
    // without one), or the scene NAME, FILE, pref KEY or TABLE.
    std::string subject;
    std::string target;  // where a drag ends
    // Tap or drag at: where in the object's box it starts (fractions from
    // the top left). DragAt: where it ends, the same way; DragBy: the move
    // in reference pixels, x right and y down.
    std::optional<Vec2> at;
    Vec2 to;
    Rgba colour;        // expect colour
    std::string text;   // typed or expected text; a pref's VALUE
    double number = 0;  // seconds, timeout, or row count
    engine::Key key = engine::Key::Unknown;
    int direction = 0;          // swipe: -1 left, +1 right
    int width = 0, height = 0;  // resize

    bool isCheck() const { return op >= Op::ExpectScene; }
};

struct Script {
    std::vector<Step> steps;
};

class ParseError : public std::runtime_error {
public:
    // Line 0: the script as a whole (a file that cannot be read).
    ParseError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

Script parse(std::string_view source);
// A folder, an unreadable file or one without a single step is refused
// (ParseError with line 0).
Script load(const std::filesystem::path& file);

// The names `key` takes, lower case: a..z, space, enter, return, escape,
// backspace, delete, left, right, up, down, tab, home, end.
engine::Key keyNamed(std::string_view name);

}  // namespace engine::script
