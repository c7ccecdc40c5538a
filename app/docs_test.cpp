// The guides in docs/ name real files: every path they quote in backticks
// that starts with a folder of the repository exists, so the guides cannot
// drift from the tree silently.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#ifndef ONDREL_SOURCE_DIR
#define ONDREL_SOURCE_DIR "."
#endif

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kRepoFolders = {"activities", "app",   "assets", "bench",   "charts",  "core",  "diary",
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

}  // namespace
