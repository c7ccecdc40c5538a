// Includes point down: the engine knows nothing of the app, the core uses no
// activity, the core's data uses none of its widgets or screens, and no area
// includes another area's files.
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
    for (const char* a : {"recognition", "selfesteem", "literal", "communication", "social"})
        if (area != a) others.push_back(std::string("activities/") + a + "/");
    return others;
}

TEST(Layering, IncludesPointDown) {
    const fs::path root = ONDREL_SOURCE_DIR;
    std::vector<Rule> rules = {
        {"engine", {"app/", "core/", "activities/", "charts/", "diary/", "reports/", "profile/"}},
        {"core", {"app/", "activities/", "profile/", "reports/"}},
        {"core/data", {"core/widgets/", "core/screens/"}},
    };
    for (const char* area : {"recognition", "selfesteem", "literal", "communication", "social"})
        rules.push_back({std::string("activities/") + area, areasOtherThan(area)});
    int files = 0;
    for (const Rule& r : rules) {
        if (!fs::is_directory(root / r.folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / r.folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            ++files;
            for (const std::string& inc : includesOf(entry.path()))
                for (const std::string& bad : r.forbidden)
                    EXPECT_NE(inc.rfind(bad, 0), 0u)
                        << fs::relative(entry.path(), root).string() << " includes " << inc;
        }
    }
    EXPECT_GT(files, 100);
}

}  // namespace
