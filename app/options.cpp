#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace ondrel {

std::optional<int> parseOptions(int argc, char** argv, Options& o) {
    CLI::App cli{"Ondrel: actividades de habilidades sociales y emocionales"};
    std::string size;
    uint64_t seed = 0;
    cli.add_option("--scene", o.scene, "Start on this scene instead of the logo screen");
    cli.add_option("--data-dir", o.dataDir, "Folder of the preferences and the database");
    cli.add_option("--assets-dir", o.assetsDir, "Folder of the packaged assets");
    cli.add_option("--gallery-dir", o.galleryDir, "Folder where coloured mandalas are saved");
    cli.add_option("--size", size, "Window or frame size, WxH")->check([](const std::string& s) {
        int w = 0, h = 0;
        return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 ? "" : "expected WxH";
    });
    auto* headless = cli.add_flag("--headless", o.headless, "Run without a window or a display");
    auto* frames =
        cli.add_option("--frames", o.frames, "Headless: number of frames to run (default: one second)")->check(CLI::NonNegativeNumber);
    cli.add_option("--script", o.script, "Headless: run the steps of FILE, then exit (0: every step passed)")
        ->needs(headless)
        ->excludes(frames);
    cli.add_option("--screenshot", o.screenshot, "Headless: save the last frame as PNG");
    auto* seedOpt = cli.add_option("--seed", seed, "Seed every random generator and shuffle");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &o.width, &o.height);
    if (seedOpt->count() > 0) o.seed = seed;
    return std::nullopt;
}

}  // namespace ondrel
