// Content files: a scene builds whole, whatever its content file holds; a
// file that is not a JSON object is logged as such. The first byte picks the
// scene, the rest is its file.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "core/screens/core_scenes.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/device/clock.h"
#include "engine/device/screen.h"
#include "engine/engine_systems.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs_store.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 10> kScenes = {
    "PantallaLogos",     "PantallaDeInicio",      "MenuDeOpciones",     "MenuSettings",        "Resultados",
    "SubmenuAutoestima", "SubmenuReconocimiento", "SubmenuLiteralidad", "SubmenuComunicacion", "SubmenuHabilidades",
};

// The built assets with a content folder of our own, the packaged files in it.
fs::path assetsWithOwnContent(const fs::path& root) {
    const fs::path built = ONDREL_ASSETS_DIR;
    const fs::path assets = root / "assets";
    fs::create_directories(assets / "content");
    for (const auto& entry : fs::directory_iterator(built))
        if (entry.path().filename() != "content")
            fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(built / "content"))
        fs::copy_file(entry.path(), assets / "content" / entry.path().filename());
    return assets;
}

// Lives to the end of the process: the app is never torn down at exit,
// where the engine's own statics may already be gone; only the folder goes.
fs::path& rootFolder() {
    static fs::path root = fs::temp_directory_path() / ("ondrel-fuzz-content-" + std::to_string(::getpid()));
    return root;
}

engine::App& contentApp() {
    static engine::App* app = [] {
        fs::remove_all(rootFolder());
        std::atexit([] { fs::remove_all(rootFolder()); });
        engine::Paths paths;
        paths.assets = assetsWithOwnContent(rootFolder());
        paths.data = rootFolder() / "data";
        paths.gallery = rootFolder() / "gallery";
        paths.ensureFolders();
        engine::Paths::set(paths);
        engine::Clock::install(std::make_shared<engine::FakeClock>(engine::DateTime{2026, 3, 14, 10, 30}));
        engine::Screen::setSize(1280, 720);
        engine::PrefsStore::useInMemory();
        auto* made = new engine::App;
        engine::installEngineSystems(*made);
        ondrel::registerCoreScenes(*made);
        return made;
    }();
    return *app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    engine::App& app = contentApp();
    const std::string scene = kScenes[data[0] % kScenes.size()];
    const std::string_view file = fuzz::text(data + 1, size - 1);
    std::ofstream(engine::Paths::current().assets / "content" / (scene + ".json"), std::ios::binary | std::ios::trunc)
        << file;

    engine::LogCapture log;
    app.loadSceneNow(scene);
    app.stepFrames(2);
    for (const std::string& line : log.lines())
        fuzz::check(line.find("failed to build") == std::string::npos, "a content file stopped the scene building",
                    line);
    const nlohmann::json parsed = nlohmann::json::parse(file, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        fuzz::check(log.contains("Contenido de " + scene + " no válido"), "a bad content file went unlogged", scene);
    return 0;
}
