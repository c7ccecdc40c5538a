// Every script of the project (under activities/*/*/scripts/, app/scripts/
// and reports/scripts/) played once by the real `ondrel` painting every
// frame as the window does (--paint-every-frame): each frame repainted
// where it changed on the software renderer's framebuffer, which a headless
// run, painting only the frames a step reads, never does. Each plays by the
// command in its header, on fresh folders; one CTest entry each, so they
// run in parallel. With ONDREL_SCRIPTS_IN_WINDOW=1 and a display (Xvfb)
// they play in the real window instead (docs/testing.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/spawn.h"
#include "core/data/first_run_prefs.h"
#include "core/data/profile_keys.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/file_text.h"
#include "reports/report_fixture.h"

#ifndef ONDREL_BINARY
#define ONDREL_BINARY "ondrel"
#endif
#ifndef ONDREL_SOURCE_DIR
#define ONDREL_SOURCE_DIR "."
#endif

namespace ondrel {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = ONDREL_SOURCE_DIR;

// From the source root, in a stable order.
std::vector<std::string> everyScript() {
    std::vector<fs::path> folders{kSource / "app" / "scripts", kSource / "reports" / "scripts"};
    for (const auto& area : fs::directory_iterator(kSource / "activities"))
        if (area.is_directory())
            for (const auto& activity : fs::directory_iterator(area.path()))
                if (fs::is_directory(activity.path() / "scripts")) folders.push_back(activity.path() / "scripts");
    std::vector<std::string> out;
    for (const fs::path& folder : folders)
        for (const auto& f : fs::recursive_directory_iterator(folder))
            if (f.path().extension() == ".txt") out.push_back(fs::relative(f.path(), kSource).string());
    std::sort(out.begin(), out.end());
    return out;
}

// The arguments of the command in the script's header ("#   ondrel
// --headless ...", a line ending in "\" going on on the next), up to the
// folders and the script that end it, which the test gives; nothing when
// the header has no command.
std::optional<std::vector<std::string>> headerArguments(const std::string& script) {
    std::ifstream in(kSource / script);
    std::string command;
    for (std::string line; std::getline(in, line) && line.starts_with("#");) {
        const size_t at = command.empty() ? line.find("ondrel --headless") : line.find_first_not_of("# ");
        if (at == std::string::npos) continue;
        command += line.substr(at);
        if (!command.ends_with("\\")) break;
        command.pop_back();
    }
    if (command.empty()) return std::nullopt;
    for (const char* folders : {" --data-dir", " --gallery-dir", " --script"})
        command = command.substr(0, command.find(folders));
    std::istringstream words(command);
    std::vector<std::string> args;
    for (std::string w; words >> w;)
        if (w != "ondrel" && w != "--headless") args.push_back(w);
    return args;
}

// The scripts that start where another one ends play it first, on the
// same folder.
const std::pair<const char*, const char*> kAfter[] = {
    {"reports/scripts/diario_resultados.txt", "app/scripts/diario_entrada.txt"}};

bool inWindow() {
    const char* v = std::getenv("ONDREL_SCRIPTS_IN_WINDOW");
    return v && std::string_view(v) == "1";
}

class PaintedEveryFrame : public ReportFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // The exit code of `script` played on the harness's folders.
    int play(const std::string& script, const fs::path& out) {
        std::optional<std::vector<std::string>> args = headerArguments(script);
        if (!args) {
            ADD_FAILURE() << script << ": no command in its header";
            return -1;
        }
        if (!inWindow()) args->insert(args->end(), {"--headless", "--paint-every-frame"});
        args->insert(args->end(), {"--data-dir", h.paths().data.string(), "--gallery-dir", h.paths().gallery.string(),
                                   "--script", (kSource / script).string()});
        return spawnProgram(ONDREL_BINARY, *args, out);
    }
    void prepareFolder(const std::string& script);
};

// The folder a script's header asks for, past the first-run defaults (a
// run that starts past the logo screen writes them where they are missing).
void PaintedEveryFrame::prepareFolder(const std::string& script) {
    setUpAllPrefs();
    if (script == "reports/scripts/perfil.txt") storeAnasProfile();
    if (script == "activities/selfesteem/habla_contigo/scripts/habla_contigo_mujer.txt")
        engine::PrefsStore::current().setString(std::string(profile_keys::kGenero), "Mujer");
    engine::PrefsStore::close();  // the run opens the folder's stores itself
}

TEST_P(PaintedEveryFrame, PlaysToItsEnd) {
    const std::string& script = GetParam();
    const fs::path out = h.paths().data.parent_path() / "out.txt";
    prepareFolder(script);
    for (const auto& [after, first] : kAfter) {
        if (script != after) continue;
        ASSERT_EQ(play(first, out), 0) << first << ":\n" << engine::fileText(out);
    }
    EXPECT_EQ(play(script, out), 0) << engine::fileText(out);
}

INSTANTIATE_TEST_SUITE_P(EveryScript, PaintedEveryFrame, ::testing::ValuesIn(everyScript()), [](const auto& info) {
    std::string n = fs::path(info.param).replace_extension().string();
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

}  // namespace
}  // namespace ondrel
