// Includes point down. Each rule names a folder and the folders its files
// (tests too) may not include: the engine knows nothing of the app and its
// own sub-folders form floors; the core uses no activity, diary, chart,
// profile or report, and inside it the activity kit -> screens -> widgets ->
// data; charts use
// only the core's widgets and data; no area includes another area's files.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifndef ONDREL_SOURCE_DIR
#define ONDREL_SOURCE_DIR "."
#endif

namespace {

namespace fs = std::filesystem;

struct Rule {
    std::string folder;                  // files under this folder...
    std::vector<std::string> forbidden;  // ...include nothing that starts with these
    std::string testsMay = "";           // except their tests, which may include this
};

const char* const kAreas[] = {"recognition", "selfesteem", "literal", "communication", "social"};

// The engine's floors, lowest first: a sub-folder includes its own floor
// and the floors below, never one above; its tests may also use the
// harness (engine/testing). The renderer draws what the frame builder
// (frame) walks from the world and the UI, through the app, so it stands
// below both.
const std::vector<std::vector<std::string>> kEngineFloors = {
    {"core", "db", "time"},
    {"storage"},
    {"device", "text", "audio"},
    {"input", "render"},
    {"ui"},
    {"world"},
    {"anim", "frame"},
    {"script"},
    {"testing"},
};

std::vector<std::string> includesOf(const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
    std::vector<std::string> found;
    std::ifstream in(file);
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, include)) found.push_back(m[1]);
    return found;
}

std::vector<std::string> areasOtherThan(const std::string& area) {
    std::vector<std::string> others;
    for (const char* a : kAreas)
        if (area != a) others.push_back(std::string("activities/") + a + "/");
    return others;
}

std::vector<Rule> engineRules() {
    std::vector<Rule> rules;
    for (size_t f = 0; f < kEngineFloors.size(); ++f) {
        std::vector<std::string> above;
        for (size_t g = f + 1; g < kEngineFloors.size(); ++g)
            for (const std::string& d : kEngineFloors[g]) above.push_back("engine/" + d + "/");
        for (const std::string& d : kEngineFloors[f]) rules.push_back({"engine/" + d, above, "engine/testing/"});
    }
    return rules;
}

std::vector<Rule> rules() {
    std::vector<Rule> r = {
        {"engine", {"app/", "core/", "activities/", "charts/", "diary/", "reports/", "profile/"}},
        {"core", {"app/", "activities/", "charts/", "diary/", "profile/", "reports/"}},
        {"core/screens", {"core/actividad/"}},
        {"core/widgets", {"core/actividad/", "core/screens/"}},
        {"core/data", {"core/actividad/", "core/widgets/", "core/screens/"}},
        {"charts", {"app/", "activities/", "core/actividad/", "core/screens/", "diary/", "profile/", "reports/"}},
    };
    for (const char* area : kAreas) r.push_back({std::string("activities/") + area, areasOtherThan(area)});
    for (Rule& e : engineRules()) r.push_back(std::move(e));
    return r;
}

// Every include of a file under `r.folder` that the rule forbids, as
// "file includes header".
std::vector<std::string> breaches(const fs::path& root, const Rule& r, int& files) {
    std::vector<std::string> found;
    if (!fs::is_directory(root / r.folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(root / r.folder)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        ++files;
        const bool test = entry.path().filename().string().ends_with("_test.cpp");
        for (const std::string& inc : includesOf(entry.path()))
            for (const std::string& bad : r.forbidden)
                if (inc.rfind(bad, 0) == 0 && !(test && !r.testsMay.empty() && inc.rfind(r.testsMay, 0) == 0))
                    found.push_back(fs::relative(entry.path(), root).string() + " includes " + inc);
    }
    return found;
}

TEST(Layering, IncludesPointDown) {
    const fs::path root = ONDREL_SOURCE_DIR;
    int files = 0;
    for (const Rule& r : rules())
        for (const std::string& b : breaches(root, r, files)) ADD_FAILURE() << b;
    EXPECT_GT(files, 100);
}

// Every engine sub-folder is on a floor, so a new one cannot slip past the
// rules.
TEST(Layering, EveryEngineFolderHasAFloor) {
    const fs::path root = ONDREL_SOURCE_DIR;
    for (const auto& entry : fs::directory_iterator(root / "engine")) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        bool placed = false;
        for (const auto& floor : kEngineFloors)
            for (const std::string& d : floor) placed = placed || d == name;
        EXPECT_TRUE(placed) << "engine/" << name;
    }
}

}  // namespace
