#pragma once
// Command line of the ondrel executable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/datetime.h"

namespace ondrel {

struct Options {
    std::string scene;       // empty: the first screen
    std::string dataDir;     // empty: the desktop default
    std::string assetsDir;   // empty: the built assets
    std::string galleryDir;  // empty: the desktop default
    int width = 1280;
    int height = 720;
    bool headless = false;
    int frames = 0;                // headless: frames to run (0: one second of frames)
    std::string screenshot;        // headless: PNG of the last frame
    std::string script;            // headless: steps to run instead of a frame count
    bool layoutEveryStep = false;  // script: the layout check after every step
    bool paintEveryFrame = false;  // headless: every frame painted as a window paints it, without a display
    int explore = 0;               // random events to play (implies headless); 0: none
    std::optional<uint64_t> seed;
    std::optional<engine::DateTime> now;  // the wall clock's start; nothing: the system clock
    std::string renderer;                 // window: auto, software or accelerated; empty: $ONDREL_RENDERER, else auto
    std::string makeHistory;              // month or ten-years: write that history into --data-dir, then exit
};

inline constexpr int kLargestSide = 8192;
inline constexpr int kMostExploreSteps = 1000000;
// The latest --now: the clock runs on from its start, and a day before year
// 10000 keeps every date it stamps within four-digit years.
inline constexpr engine::DateTime kLatestNow{9999, 12, 30, 23, 59, 59};

// Parses argv. Returns the exit code to use when the program should stop
// at once (--help: 0; a refused command line: one line on stderr and 2), or
// nothing to go on. Each flag is one row of the table in options.cpp.
std::optional<int> parseOptions(int argc, char** argv, Options& out);

// The text as the terminal can show it whatever it holds: each byte of a
// control character or of broken UTF-8 as \xNN, a backslash or a double
// quote after a backslash; and the same in double quotes.
std::string printable(std::string_view text);
std::string inQuotes(std::string_view text);

// "WxH", each side 1..kLargestSide, nothing after it.
bool parseSize(std::string_view text, int& width, int& height);
// A whole number in 0..2^64-1, digits only.
std::optional<uint64_t> parseSeed(std::string_view text);
// "YYYY-MM-DDTHH:MM:SS", a real date and time of day.
std::optional<engine::DateTime> parseNow(std::string_view text);

}  // namespace ondrel
