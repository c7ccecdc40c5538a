// The guides in docs/ name real files: every path they quote in backticks
// that starts with a folder of the repository exists, so the guides cannot
// drift from the tree silently. Every command the README and the guides
// show runs as written.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/spawn.h"
#include "core/data/activity_catalogue.h"
#include "engine/testing/temp_folder.h"

#ifndef ONDREL_SOURCE_DIR
#define ONDREL_SOURCE_DIR "."
#endif
#ifndef ONDREL_BINARY
#define ONDREL_BINARY "ondrel"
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

// ---- the commands they show ----------------------------------------------

// One command of a guide's indented block, its continued lines joined.
struct GuideCommand {
    std::string where;  // "README.md:150"
    std::string line;
};
void PrintTo(const GuideCommand& c, std::ostream* os) { *os << c.where << ": " << c.line; }

// The words of a command, as the shell splits them (quotes kept together,
// a trailing comment dropped).
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (char c : line) {
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                word += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            inWord = true;
        } else if (c == ' ') {
            if (inWord) out.push_back(word);
            word.clear();
            inWord = false;
        } else if (c == '#' && !inWord) {
            break;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) out.push_back(word);
    return out;
}

bool isAssignment(const std::string& w) { return std::regex_match(w, std::regex(R"([A-Z_]+=.*)")); }

// The program a command starts: its first word after the variables it sets.
std::string programOf(const std::string& line) {
    for (const std::string& w : words(line))
        if (!isAssignment(w)) return w;
    return {};
}

// A line of a block that runs something of the tree, or the app itself:
// not the C++ or the scene data the guides quote.
bool isCommand(const std::string& line) {
    static const std::regex program(R"(^(scripts|build|tools)/.*|^ondrel$|^cmake$)");
    return std::regex_match(programOf(line), program);
}

std::vector<GuideCommand> guideCommands() {
    const fs::path root = ONDREL_SOURCE_DIR;
    std::vector<fs::path> files{root / "README.md"};
    for (const auto& entry : fs::directory_iterator(root / "docs"))
        if (entry.path().extension() == ".md") files.push_back(entry.path());
    std::vector<GuideCommand> out;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::string text, previous = "";
        int number = 0, first = 0;
        std::string joined;
        bool inBlock = false;
        while (std::getline(in, text)) {
            ++number;
            const bool indented = text.rfind("    ", 0) == 0 && text.size() > 4;
            inBlock = indented && (inBlock || previous.empty());
            previous = text;
            if (!inBlock) continue;
            std::string part = text.substr(text.find_first_not_of(' '));
            if (joined.empty()) first = number;
            const bool continued = !part.empty() && part.back() == '\\';
            if (continued) part.pop_back();
            joined += part;
            if (continued) continue;
            if (isCommand(joined)) out.push_back({file.filename().string() + ":" + std::to_string(first), joined});
            joined.clear();
        }
    }
    return out;
}

// Commands of the app and of the build's programs run here; the others
// (the test, stress and benchmark suites, the voice tools) build or install.
bool runsHere(const GuideCommand& c) {
    const std::string p = programOf(c.line);
    return p == "scripts/run" || (p.rfind("build/", 0) == 0);
}

// A command names a program of the tree (or cmake) and nothing a reader
// must fill in: no "[--quick]", "NAME", "FILE" or "...".
TEST(Docs, EveryCommandTheGuidesShowCanBeTypedAsItStands) {
    const fs::path root = ONDREL_SOURCE_DIR;
    const auto commands = guideCommands();
    ASSERT_GT(commands.size(), 10u);
    static const std::regex placeholder(R"(\[|\.\.\.|\b(NAME|FILE|N|WxH|LABEL|PATH|STEPS)\b)");
    for (const GuideCommand& c : commands) {
        SCOPED_TRACE(c.where + ": " + c.line);
        std::string typed;
        for (const std::string& w : words(c.line)) typed += w + " ";
        EXPECT_FALSE(std::regex_search(typed, placeholder)) << "a placeholder";
        const std::string p = programOf(c.line);
        if (p == "cmake") continue;
        if (p.rfind("build/", 0) == 0) continue;  // made by the build, run below
        EXPECT_TRUE(fs::exists(root / p) &&
                    (fs::status(root / p).permissions() & fs::perms::owner_exec) != fs::perms::none)
            << p << " is no program of the tree";
    }
}

class GuideCommandRuns : public ::testing::TestWithParam<GuideCommand> {};

// A word of a guide's command as it runs here: /tmp/... in the test's
// folder, the build's files in this build's folder, the tree's files found
// from anywhere.
std::string runHere(const std::string& w, const fs::path& folder) {
    static const std::regex inBuild(R"(^build/[a-z]+/(.*))");
    const fs::path root = ONDREL_SOURCE_DIR;
    std::smatch m;
    if (w.rfind("/tmp/", 0) == 0) return (folder / w.substr(5)).string();
    if (std::regex_match(w, m, inBuild)) return (fs::path(ONDREL_BINARY).parent_path() / m[1].str()).string();
    if (w.find('/') != std::string::npos && fs::exists(root / w)) return (root / w).string();
    return w;
}

// The app's command as scripts/run ends it (the build is this tree's),
// headless, with every folder of its own, so nothing reaches the child's
// own: a command without a data or gallery folder gets one. It runs in a
// folder of its own, so what a script saves by a relative name stays out of
// the tree.
TEST_P(GuideCommandRuns, RunsAsWritten) {
    const GuideCommand& c = GetParam();
    engine::TempFolder folder("guide");
    std::vector<std::string> args{"-C", folder.path().string(), "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    std::vector<std::string> shots;
    bool program = false, app = false, hasData = false, hasGallery = false, tests = false;
    std::string previous;
    for (const std::string& word : words(c.line)) {
        if (!program && !isAssignment(word)) {
            program = true;
            const std::string w = word == "scripts/run" ? ONDREL_BINARY : runHere(word, folder.path());
            app = fs::path(w).filename() == "ondrel";
            tests = fs::path(w).filename() == "ondrel_tests";
            args.push_back(tests ? fs::read_symlink("/proc/self/exe").string() : w);
            if (app) args.push_back("--headless");
            continue;
        }
        const std::string w = runHere(word, folder.path());
        hasData |= w == "--data-dir";
        hasGallery |= w == "--gallery-dir";
        if (previous == "--screenshot") shots.push_back(w);
        if (!(app && w == "--headless")) args.push_back(w);
        previous = w;
    }
    if (app && !hasData) args.insert(args.end(), {"--data-dir", (folder.path() / "datos").string()});
    if (app && !hasGallery) args.insert(args.end(), {"--gallery-dir", (folder.path() / "galeria").string()});
    if (tests) args.push_back("--gtest_list_tests");  // the filter names tests; they run on their own
    const fs::path out = folder.path() / "out.txt";
    const int code = ondrel::spawnProgram("/usr/bin/env", args, out);
    const std::string said = readAll(out);
    EXPECT_EQ(code, 0) << c.where << ": " << c.line << "\n" << said;
    for (const std::string& shot : shots) EXPECT_TRUE(fs::exists(shot)) << shot;
    if (tests) {
        EXPECT_TRUE(std::regex_search(said, std::regex("\n  \\w"))) << "the filter names no test\n" << said;
    }
}

std::vector<GuideCommand> commandsRunHere() {
    std::vector<GuideCommand> out;
    for (const GuideCommand& c : guideCommands())
        if (runsHere(c)) out.push_back(c);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Guides, GuideCommandRuns, ::testing::ValuesIn(commandsRunHere()),
                         [](const ::testing::TestParamInfo<GuideCommand>& info) {
                             std::string name = info.param.where;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
