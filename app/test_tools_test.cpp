// The tools that write invented data (a history, the random player's
// taps) never write it into a child's folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "app/spawn.h"
#include "engine/testing/file_text.h"
#include "engine/testing/temp_folder.h"

#ifndef ONDREL_BINARY
#define ONDREL_BINARY "ondrel"
#endif

namespace ondrel {
namespace {

// Every file of a folder with its mode and bytes.
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec)) {
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().string()] = std::to_string(static_cast<int>(e.status().permissions())) + ":" +
                                 std::string(std::istreambuf_iterator<char>(in), {});
    }
    out[folder.string()] = std::to_string(static_cast<int>(std::filesystem::status(folder, ec).permissions()));
    return out;
}

// The test tools never write what they invent into a child's folder: a
// history is refused, in one line and with 2, by a folder that holds a
// store (a child's data, a history already, what a run left aside) and by
// the app's own data folder, which is left as it was, modes too; the
// random player reads the folder it is given and plays on a copy.
TEST(TestTools, NeverWriteIntoAChildsFolder) {
    namespace fs = std::filesystem;
    engine::TempFolder folder("tools");
    const fs::path child = folder.path() / "nina", own = folder.path() / "xdg" / "ondrel", out = folder.path() / "out";
    const std::string binary = ONDREL_BINARY;
    ASSERT_EQ(spawnProgram(binary, {"--headless", "--frames", "3", "--data-dir", child.string()}, out), 0);
    fs::permissions(child, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    const struct {
        const char* name;
        fs::path folder;
        std::function<void(const fs::path&)> prepare;
        const char* said;
    } cases[] = {
        {"a child's folder", child, [](const fs::path&) {}, " holds a store ("},
        {"a store set aside only", folder.path() / "aparte",
         [](const fs::path& f) {
             fs::create_directories(f);
             std::ofstream(f / "OndrelDB.db.corrupt-1") << "lo de antes";
         },
         " holds a store (OndrelDB.db.corrupt-1)"},
        {"the app's own data folder, empty", own, [](const fs::path& f) { fs::create_directories(f); },
         " is the app's own data folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(c.folder);
        const auto before = snapshot(c.folder);
        const int code = spawnProgram("/usr/bin/env",
                                      {"XDG_DATA_HOME=" + (folder.path() / "xdg").string(), binary, "--make-history",
                                       "month", "--data-dir", c.folder.string()},
                                      out);
        const std::string said = engine::fileText(out);
        EXPECT_EQ(code, 2) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(snapshot(c.folder), before) << "changed";
    }
    const auto before = snapshot(child);
    EXPECT_EQ(spawnProgram(binary,
                           {"--explore", "12", "--scene", "MenuDeOpciones", "--seed", "3", "--data-dir", child.string(),
                            "--gallery-dir", (folder.path() / "galeria").string()},
                           out),
              0)
        << engine::fileText(out);
    const auto after = snapshot(child);
    EXPECT_EQ(after, before) << "the random player wrote into the folder it was given";
}

}  // namespace
}  // namespace ondrel
