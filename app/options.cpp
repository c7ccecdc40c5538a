#include "app/options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/renderer_choice.h"
#include "engine/storage/store_file.h"

namespace ondrel {
namespace {

// Digits only (no sign, no blanks) that fill the whole text.
template <class T>
bool wholeNumber(std::string_view text, T& out) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// A field of exactly `digits` digits at `at`, within lo..hi.
bool field(std::string_view text, size_t at, size_t digits, int lo, int hi, int& out) {
    return wholeNumber(text.substr(at, digits), out) && out >= lo && out <= hi;
}

int refuse(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return 2;
}

}  // namespace

bool parseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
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
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    engine::DateTime d;
    const bool ok = field(t, 0, 4, 1, 9999, d.year) && field(t, 5, 2, 1, 12, d.month) &&
                    field(t, 11, 2, 0, 23, d.hour) && field(t, 14, 2, 0, 59, d.minute) &&
                    field(t, 17, 2, 0, 59, d.second) && field(t, 8, 2, 1, engine::daysInMonth(d.year, d.month), d.day);
    if (!ok) return std::nullopt;
    return d;
}

std::optional<int> parseOptions(int argc, char** argv, Options& o) {
    CLI::App cli{"Ondrel: actividades de habilidades sociales y emocionales"};
    std::string size, seed, now;
    // The options that take a text: an empty one is refused, never read as unset.
    std::vector<CLI::Option*> texts;
    texts.push_back(cli.add_option("--scene", o.scene, "Start on this scene instead of the logo screen"));
    texts.push_back(cli.add_option("--data-dir", o.dataDir, "Folder of the preferences and the database"));
    texts.push_back(cli.add_option("--assets-dir", o.assetsDir, "Folder of the packaged assets"));
    texts.push_back(cli.add_option("--gallery-dir", o.galleryDir, "Folder where coloured mandalas are saved"));
    texts.push_back(cli.add_option("--size", size, "Window or frame size, WxH, at most 8192 on a side"));
    cli.add_flag("--headless", o.headless, "Run without a window or a display");
    // The counts are read here, as the texts are, so a bad one is said like any other.
    std::string framesText, exploreText;
    auto* frames = cli.add_option("--frames", framesText, "Headless: number of frames to run (default: one second)")
                       ->type_name("N");
    texts.push_back(frames);
    texts.push_back(cli.add_option("--script", o.script,
                                   "Run the steps of FILE, headless or in the window, then exit (0: every step passed, "
                                   "1: a step failed, 2: malformed); steps: app/scripts/README.md")
                        ->excludes(frames));
    auto* script = cli.get_option("--script");
    cli.add_flag("--layout-every-step", o.layoutEveryStep,
                 "Script: run the layout check (as `expect layout`) after every step")
        ->needs(script);
    texts.push_back(cli.add_option("--explore", exploreText,
                                   "Headless: play STEPS random events drawn from --seed on --scene at --size, "
                                   "checking after each what must always hold; a failure prints the steps that "
                                   "repeat it as a script")
                        ->type_name("STEPS")
                        ->excludes(frames)
                        ->excludes("--script"));
    cli.add_flag("--paint-every-frame", o.paintEveryFrame,
                 "Headless: paint every frame as the window does (only what changed, on the software renderer's "
                 "framebuffer, which keeps its pixels), on a window of SDL's dummy video driver: no display");
    texts.push_back(cli.add_option("--make-history", o.makeHistory,
                                   "month or ten-years: write a child's history into --data-dir up to the day before "
                                   "--now (default 2024-05-28), every typed text at the longest its field takes, "
                                   "then exit")
                        ->excludes("--script")
                        ->excludes("--explore"));
    texts.push_back(cli.add_option("--screenshot", o.screenshot, "Headless: save the last frame as PNG"));
    auto* seedOpt = cli.add_option("--seed", seed, "Seed every random generator and shuffle, 0..2^64-1");
    auto* nowOpt = cli.add_option("--now", now, "Start the wall clock at YYYY-MM-DDTHH:MM:SS; it runs with app time");
    texts.push_back(cli.add_option("--renderer", o.renderer,
                                   "Window renderer: auto (software when OpenGL runs on the CPU), software or "
                                   "accelerated; default: $ONDREL_RENDERER, else auto"));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    for (const CLI::Option* opt : texts)
        if (opt->count() > 0 && opt->as<std::string>().empty())
            return refuse(opt->get_name() + ": expected a value, not an empty one");
    if (!framesText.empty() && (!wholeNumber(framesText, o.frames) || o.frames < 0))
        return refuse("--frames: expected a whole number of frames, 0 or more, not \"" + framesText + "\"");
    if (!exploreText.empty() &&
        (!wholeNumber(exploreText, o.explore) || o.explore < 1 || o.explore > kMostExploreSteps))
        return refuse("--explore: expected a number of events from 1 to " + std::to_string(kMostExploreSteps) +
                      ", not \"" + exploreText + "\"");
    if (std::string why; !o.screenshot.empty() && !engine::usableOutputPath(o.screenshot, why))
        return refuse("--screenshot: " + o.screenshot + " is " + why + "; give a PNG file to write");
    if (o.paintEveryFrame && !o.headless && o.explore == 0)
        return refuse("--paint-every-frame: a window paints every frame already; give --headless or --explore");
    if (!o.makeHistory.empty() && o.makeHistory != "month" && o.makeHistory != "ten-years")
        return refuse("--make-history: expected month or ten-years, not \"" + o.makeHistory + "\"");
    if (!o.makeHistory.empty() && o.dataDir.empty())
        return refuse("--make-history: give the folder to write it in with --data-dir");
    if (!size.empty() && !parseSize(size, o.width, o.height))
        return refuse("--size: expected WxH, each side 1 to 8192, not \"" + size + "\"");
    if (!o.renderer.empty() && !engine::parseRendererMode(o.renderer))
        return refuse("--renderer: expected auto, software or accelerated, not \"" + o.renderer + "\"");
    if (seedOpt->count() > 0) {
        o.seed = parseSeed(seed);
        if (!o.seed)
            return refuse("--seed: expected a whole number from 0 to 18446744073709551615, not \"" + seed + "\"");
    }
    if (nowOpt->count() > 0) {
        o.now = parseNow(now);
        if (!o.now) return refuse("--now: expected a date and time YYYY-MM-DDTHH:MM:SS, not \"" + now + "\"");
        if (*o.now > kLatestNow)
            return refuse(
                "--now: the clock runs on from its start and must not reach year 10000; start at "
                "9999-12-30T23:59:59 at the latest, not \"" +
                now + "\"");
    }
    return std::nullopt;
}

}  // namespace ondrel
