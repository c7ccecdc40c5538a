#include "engine/core/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "engine/testing/temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// What stands at the file's name: a regular file or one of the things that
// once held an open for ever (a FIFO with no writer, a device that reads
// without end) or read as a file (a folder).
struct Kind {
    const char* name;
    std::function<bool(const fs::path&)> make;  // false: cannot be made here
    const char* refusal;                        // "" for the regular file
};

const Kind kKinds[] = {
    {"regular file", [](const fs::path& p) { return static_cast<bool>(std::ofstream(p) << "hola"); }, ""},
    {"FIFO", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, "a FIFO, not a regular file"},
    {"zero device", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0; },
     "a device, not a regular file"},
    {"folder", [](const fs::path& p) { return fs::create_directory(p); }, "a folder, not a regular file"},
    {"link to a FIFO",
     [](const fs::path& p) {
         const fs::path fifo = p.string() + ".fifo";
         return ::mkfifo(fifo.c_str(), 0600) == 0 && ::symlink(fifo.c_str(), p.c_str()) == 0;
     },
     "a FIFO, not a regular file"},
};

// Each way a file is opened, for reading and for writing.
struct Opener {
    const char* name;
    std::function<bool(const fs::path&, std::string&)> open;  // true when it got a regular file
};

const Opener kOpeners[] = {
    {"open to read",
     [](const fs::path& p, std::string& why) {
         const int fd = openRegular(p, O_RDONLY, why);
         return fd >= 0 && ::close(fd) == 0;
     }},
    {"open to write anew",
     [](const fs::path& p, std::string& why) {
         const int fd = openRegular(p, O_WRONLY | O_CREAT | O_TRUNC, why);
         return fd >= 0 && ::close(fd) == 0;
     }},
    {"stream to read",
     [](const fs::path& p, std::string& why) {
         std::FILE* f = openRegularStream(p, "rb", why);
         return f && std::fclose(f) == 0;
     }},
    {"read whole",
     [](const fs::path& p, std::string& why) {
         std::string bytes;
         return readRegularFile(p, 1 << 20, bytes, why) && bytes == "hola";
     }},
};

// Every opener on every kind: a regular file opens, anything else is
// refused at once, saying what it is, and stays what it was.
TEST(RegularFile, EveryOtherKindIsRefusedAtOnceSayingWhatItIs) {
    for (const Kind& k : kKinds) {
        for (const Opener& o : kOpeners) {
            SCOPED_TRACE(std::string(k.name) + ", " + o.name);
            TempFolder dir("regular");
            const fs::path file = dir.path() / "archivo";
            if (!k.make(file)) {
                std::printf("  skipped %s: cannot be made here\n", k.name);
                continue;
            }
            struct stat before {};
            ASSERT_EQ(::lstat(file.c_str(), &before), 0);
            std::string why;
            const auto start = std::chrono::steady_clock::now();
            const bool opened = o.open(file, why);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "it waited";
            EXPECT_EQ(opened, !*k.refusal) << why;
            if (*k.refusal) {
                EXPECT_EQ(why, k.refusal);
            }
            struct stat after {};
            ASSERT_EQ(::lstat(file.c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
        }
    }
}

// A file opened to be written anew is cut only once it is known to be a
// regular file; a file larger than asked is refused, not read on.
TEST(RegularFile, WritesCutOnlyARegularFileAndReadsStopAtTheLimit) {
    TempFolder dir("regular-cut");
    const fs::path file = dir.path() / "archivo";
    std::ofstream(file) << std::string(5000, 'x');
    std::string bytes, why;
    EXPECT_FALSE(readRegularFile(file, 4096, bytes, why));
    EXPECT_EQ(why, "larger than 4096 bytes");
    const int fd = openRegular(file, O_WRONLY | O_TRUNC, why);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(fs::file_size(file), 0u);
    // A link is refused, not followed, when asked.
    const fs::path link = dir.path() / "enlace";
    fs::create_symlink(file, link);
    EXPECT_LT(openRegular(link, O_WRONLY | O_NOFOLLOW, why), 0);
    EXPECT_EQ(why, "a link, not a regular file");
}

}  // namespace
}  // namespace engine
