#include "engine/storage/store_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/testing/temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// An atomic write renames over a regular file only: a FIFO, a link or a
// device node in its place (of our own making, never one under /dev) stays
// what it was, and no temporary file is left.
TEST(WriteFileAtomically, NeverReplacesAnythingButARegularFile) {
    TempFolder dir("atomic");
    const fs::path fifo = dir.path() / "fifo.png", link = dir.path() / "link.png", device = dir.path() / "full.png",
                   aim = dir.path() / "aim.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(aim) << "old";
    fs::create_symlink(aim, link);
    std::vector<fs::path> nodes = {fifo, link};
    if (::mknod(device.c_str(), S_IFCHR | 0600, ::makedev(1, 7)) == 0) nodes.push_back(device);
    for (const fs::path& node : nodes) {
        SCOPED_TRACE(node.string());
        struct stat before {
        }, after{};
        ASSERT_EQ(::lstat(node.c_str(), &before), 0);
        std::string why;
        EXPECT_FALSE(writeFileAtomically(node, "png bytes", why, FileAccess::Ordinary));
        EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
        ASSERT_EQ(::lstat(node.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    std::ifstream in(aim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old") << "written through the link";
    std::string why;
    EXPECT_TRUE(writeFileAtomically(aim, "new", why, FileAccess::Ordinary)) << why;
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(dir.path())) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    std::vector<fs::path> want = {"aim.png", "fifo.png", "link.png"};
    if (nodes.size() == 3) want.insert(want.begin() + 2, "full.png");
    EXPECT_EQ(left, want);
}

}  // namespace
}  // namespace engine
