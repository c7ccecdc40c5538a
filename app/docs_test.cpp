// The guides in docs/ name real files: every path they quote in backticks
// that starts with a folder of the repository exists, so the guides cannot
// drift from the tree silently.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/activity_catalogue.h"

#ifndef ONDREL_SOURCE_DIR
#define ONDREL_SOURCE_DIR "."
#endif

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kRepoFolders = {"activities", "app",    "assets",  "bench",   "charts",  "core",  "diary",
                                            "docs",       "engine", "profile", "reports", "scripts", "tests", "tools"};

// A quoted span that names a repository path: only path characters, and a
// first part that is one of the repository's folders (or a file at its root).
bool namesRepoPath(const std::string& s) {
    static const std::regex pathLike(R"(^[A-Za-z0-9_.\-/]+$)");
    if (!std::regex_match(s, pathLike)) return false;
    const std::string first = s.substr(0, s.find('/'));
    if (s.find('/') == std::string::npos) return s == "README.md" || s == "CMakeLists.txt";
    return kRepoFolders.count(first) > 0;
}

TEST(Docs, EveryPathTheGuidesNameExists) {
    const fs::path root = ONDREL_SOURCE_DIR;
    const fs::path docs = root / "docs";
    ASSERT_TRUE(fs::is_directory(docs));
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(docs)) {
        if (entry.path().extension() != ".md") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        static const std::regex quoted("`([^`\\n]+)`");
        for (auto it = std::sregex_iterator(all.begin(), all.end(), quoted); it != std::sregex_iterator(); ++it) {
            const std::string span = (*it)[1];
            if (!namesRepoPath(span)) continue;
            ++checked;
            EXPECT_TRUE(fs::exists(root / span)) << entry.path().filename() << " names " << span;
        }
    }
    EXPECT_GT(checked, 20);
}

TEST(Docs, TheReadmeLinksEveryGuide) {
    const fs::path root = ONDREL_SOURCE_DIR;
    std::ifstream in(root / "README.md");
    std::stringstream readme;
    readme << in.rdbuf();
    for (const auto& entry : fs::directory_iterator(root / "docs")) {
        if (entry.path().extension() != ".md") continue;
        EXPECT_NE(readme.str().find("docs/" + entry.path().filename().string()), std::string::npos)
            << entry.path().filename();
    }
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether a source of `room` (tests aside) names `scene` in quotes or
// defines the builder that some registration pairs with it.
bool roomBuilds(const fs::path& root, const std::string& room, const std::string& scene) {
    std::string builder;
    const std::regex registration("registerScene\\(\\s*\"" + scene + "\"\\s*,\\s*(\\w+)");
    std::vector<std::string> sources;
    for (const char* folder : {"activities", "profile"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            if (name.ends_with("_test.cpp")) continue;
            const std::string text = readAll(entry.path());
            std::smatch m;
            if (builder.empty() && std::regex_search(text, m, registration)) builder = m[1];
            if (fs::relative(entry.path(), root).string().rfind(room + "/", 0) == 0) sources.push_back(text);
        }
    for (const std::string& text : sources) {
        if (text.find("\"" + scene + "\"") != std::string::npos) return true;
        if (!builder.empty() && text.find("void " + builder + "(engine::App") != std::string::npos) return true;
    }
    return false;
}

// The guide's table of the activities is the catalogue's, row for row, and
// each room builds its scene.
TEST(Docs, TheActivityTableIsTheCatalogue) {
    const fs::path root = ONDREL_SOURCE_DIR;
    const std::string guide = readAll(root / "docs" / "adding-an-activity.md");
    static const std::regex row(R"(\| (\d+) \| (\d+) \| `([^`]+)` \| `([^`]+)` \|)");
    std::vector<std::smatch> rows;
    for (auto it = std::sregex_iterator(guide.begin(), guide.end(), row); it != std::sregex_iterator(); ++it)
        rows.push_back(*it);
    const auto catalogue = ondrel::activities();
    ASSERT_EQ(rows.size(), catalogue.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const ondrel::ActivityInfo& a = catalogue[i];
        const std::string scene = rows[i][3], room = rows[i][4];
        EXPECT_EQ(std::stoi(rows[i][1]), a.apartado) << scene;
        EXPECT_EQ(std::stoi(rows[i][2]), a.actividad) << scene;
        EXPECT_EQ(scene, a.replayScene);
        EXPECT_TRUE(fs::is_directory(root / room)) << room;
        EXPECT_TRUE(roomBuilds(root, room, scene)) << room << " does not build " << scene;
    }
}

}  // namespace
