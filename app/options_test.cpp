/*
 * Runs the parser on made-up command lines and compares the exit code, the text on stderr and the
 * filled options. Each case goes through one helper that builds argv and captures the output. The
 * tests move from accepted values to refused values, then to exact refusal lines, and end with
 * screenshot paths on real files in a temporary folder. Along the way they pin the contract that a
 * refusal is one line and the code 2.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/testing/temp_folder.h"

namespace {

// Exit code (nothing: go on), and what went to stderr.
struct Parsed {
    // Compared directly with a number in the tests: an empty optional is unequal to any int, so a
    // parse that goes on fails an expectation of 2.
    std::optional<int> code;
    std::string err;
    ondrel::Options o;
};

// Takes the arguments without the program name. The strings have to outlive the call only, since
// the options keep their own copies.
Parsed parse(std::vector<const char*> args) {
    // The scan starts at index 1, so without this entry the first argument would be skipped.
    args.insert(args.begin(), "ondrel");
    std::vector<char*> argv;
    // The cast just fits main's signature; the parser reads the arguments and does not write to
    // them.
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    Parsed p;
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    p.code = ondrel::parseOptions(static_cast<int>(argv.size()), argv.data(), p.o);
    ::testing::internal::GetCapturedStdout();
    // Stdout is captured as well, and dropped, so the text of --help stays out of the test's own
    // output.
    p.err = ::testing::internal::GetCapturedStderr();
    return p;
}

TEST(Options, SizeSeedAndNowAreReadWhole) {
    const Parsed p = parse({"--size", "8192x600", "--seed", "18446744073709551615", "--now", "2024-02-29T21:05:09"});
    ASSERT_FALSE(p.code) << p.err;
    EXPECT_EQ(p.o.width, 8192);
    EXPECT_EQ(p.o.height, 600);
    // 2^64-1, the largest value the seed's type can hold; the refused list has the number after
    // it.
    EXPECT_EQ(p.o.seed, 18446744073709551615ull);
    EXPECT_EQ(p.o.now, (engine::DateTime{2024, 2, 29, 21, 5, 9}));
    // The seed is optional, so this also tells a given 0 from no seed at all.
    EXPECT_EQ(parse({"--seed", "0"}).o.seed, 0u);
    EXPECT_EQ(parse({"--now", "9999-12-30T23:59:59"}).o.now, ondrel::kLatestNow);  // a day before year 10000
    EXPECT_EQ(parse({"--renderer", "software"}).o.renderer, "software");
    EXPECT_EQ(parse({"--headless", "--frames", "0"}).o.frames, 0);
    EXPECT_EQ(parse({"--headless", "--frames", "90"}).o.frames, 90);
    // The upper bound itself is allowed; 1000001 is among the refused values.
    EXPECT_EQ(parse({"--explore", "1000000"}).o.explore, 1000000);
    EXPECT_TRUE(parse({"--headless", "--script", "s.txt", "--layout-every-step"}).o.layoutEveryStep);
    EXPECT_TRUE(parse({"--headless", "--paint-every-frame"}).o.paintEveryFrame);
    // --explore stands in for --headless here, while the next line gives neither and is refused.
    EXPECT_TRUE(parse({"--explore", "5", "--paint-every-frame"}).o.paintEveryFrame);
    EXPECT_EQ(parse({"--paint-every-frame"}).code, 2) << "a window paints every frame already";
    EXPECT_EQ(parse({"--make-history", "ten-years", "--data-dir", "d"}).o.makeHistory, "ten-years");
    EXPECT_EQ(parse({"--make-history", "month"}).code, 2) << "a history needs its folder";
}

TEST(Options, ABadValueOfAnyFlagIsRefusedWithOneLineAndTwo) {
    // A row is a flag and its value, in that order, because the loop looks for the flag at the
    // start of the message. Several rows sit right beside a limit: 8193 is one over the largest
    // side, 18446744073709551616 is 2^64, and hour 24 is one past the last. 46341 squared exceeds
    // the largest 32-bit int, yet the limit on a side already refuses it.
    const std::vector<std::vector<const char*>> refused = {
        {"--size", "640x480junk"},
        {"--size", "8193x100"},
        {"--size", "46341x46341"},
        {"--size", "0x480"},
        {"--size", "640"},
        {"--size", "-640x480"},
        {"--size", " 640x480"},
        {"--seed", "-1"},
        {"--seed", "18446744073709551616"},
        {"--seed", "12abc"},
        {"--seed", "+5"},
        {"--now", "2024-02-30T08:00:00"},
        {"--now", "2023-02-29T08:00:00"},
        {"--now", "2024-05-10 08:00:00"},
        {"--now", "2024-05-10T24:00:00"},
        {"--now", "2024-05-10T08:00:00Z"},
        {"--now", "2024-5-10T08:00:00"},
        {"--renderer", "gpu"},
        {"--make-history", "decade"},
        {"--now", "9999-12-31T00:00:00"},
        {"--now", "9999-12-31T23:59:59"},  // the clock would reach year 10000
        // An empty value is refused like any bad one, never read as unset.
        {"--data-dir", ""},
        {"--screenshot", ""},
        {"--size", ""},
        {"--scene", ""},
        {"--renderer", ""},
        {"--gallery-dir", ""},
        {"--assets-dir", ""},
        {"--seed", ""},
        {"--now", ""},
        {"--frames", ""},
        {"--explore", ""},
        // The counts are refused in the same words and with the same code.
        {"--frames", "-1"},
        {"--frames", "1.5"},
        {"--frames", "many"},
        {"--frames", "99999999999"},
        {"--explore", "0"},
        {"--explore", "1000001"},
        {"--explore", "+5"},
        {"--make-history", ""},
    };
    for (const auto& args : refused) {
        SCOPED_TRACE(std::string(args[0]) + " " + args[1]);
        const Parsed p = parse(args);
        EXPECT_EQ(p.code, 2);
        // Counting line breaks keeps the message to a single line without fixing its wording,
        // which the next test does.
        EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err;
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // check.
        EXPECT_EQ(p.err.rfind(args[0], 0), 0u) << p.err;
    }
}

// The command line itself refused, each in one line of the app's own
// words, the value shown as the terminal can show it, and exit code 2.
TEST(Options, EveryRefusalOfTheCommandLineIsOneLineAndTwo) {
    // The arguments and the exact line they must give, without its line break. In the pairs of
    // conflicting flags the blamed one follows the parser's table: "--explore 5 --frames 5" blames
    // --explore, though it was typed first. The lone byte C3 does not start with a dash, so it is
    // refused as a stray argument, in quotes.
    const std::pair<std::vector<const char*>, std::string> refused[] = {
        {{"--data-dir", "a", "--data-dir", "b"}, "--data-dir: given twice; give it once"},
        {{"--headless", "--headless"}, "--headless: given twice; give it once"},
        {{"--bogus"}, "--bogus: no such option; ondrel --help lists them"},
        {{"-x"}, "-x: no such option; ondrel --help lists them"},
        {{"--bogus=1"}, "--bogus: no such option; ondrel --help lists them"},
        {{"extra"}, "\"extra\": not an option; ondrel --help lists them"},
        {{"--size"}, "--size: expected WxH after it"},
        {{"--scene", "--headless"}, "--scene: expected NAME after it"},
        {{"--size="}, "--size: expected a value, not an empty one"},
        {{"--headless=yes"}, "--headless: takes no value, not \"yes\""},
        {{"--frames", "5", "--script", "s.txt"}, "--script: not with --frames; give one or the other"},
        {{"--explore", "5", "--frames", "5"}, "--explore: not with --frames; give one or the other"},
        {{"--make-history", "month", "--explore", "5", "--data-dir", "d"},
         "--make-history: not with --explore; give one or the other"},
        {{"--headless", "--layout-every-step"},
         "--layout-every-step: only with --script: it checks the layout after each of its steps"},
        {{"--screenshot", "shot.jpg"},
         "--screenshot: \"shot.jpg\" does not end in .png; the frame is saved as a PNG file"},
        {{"--screenshot", "shot"}, "--screenshot: \"shot\" does not end in .png; the frame is saved as a PNG file"},
        // Broken UTF-8 and control characters are escaped; accents are shown.
        {{"--size", "\xff\x1b[2J640x480"}, "--size: expected WxH, each side 1 to 8192, not \"\\xFF\\x1B[2J640x480\""},
        {{"--size", "año"}, "--size: expected WxH, each side 1 to 8192, not \"año\""},
        {{"--renderer", "\"gpu\\"}, "--renderer: expected auto, software or accelerated, not \"\\\"gpu\\\\\""},
        {{"\xc3"}, "\"\\xC3\": not an option; ondrel --help lists them"},
    };
    for (const auto& [args, line] : refused) {
        SCOPED_TRACE(line);
        const Parsed p = parse(args);
        EXPECT_EQ(p.code, 2);
        // Full equality also rules out a second line.
        EXPECT_EQ(p.err, line + "\n");
    }
    // The ending is compared in lower case, so .PNG passes. No code means the parser lets the run
    // go on.
    for (const char* shot : {"a.png", "b.PNG"}) EXPECT_FALSE(parse({"--screenshot", shot}).code) << shot;
    EXPECT_EQ(parse({"--size=640x480"}).o.width, 640);
    // Help comes after another flag and still ends with 0; its text goes to stdout, so stderr must
    // stay empty.
    const Parsed help = parse({"--scene", "Logo", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.err, "");
}

// --screenshot writes a regular file or a path where nothing is yet; a
// FIFO, a device, a link or a folder there is refused before the run and
// left as it is.
TEST(Options, AScreenshotOverAnythingButARegularFileIsRefused) {
    namespace fs = std::filesystem;
    engine::TempFolder dir("options-shot");
    // The names all end in .png, so a refusal can't come from the ending and must come from what
    // is at the path.
    const fs::path fifo = dir.path() / "fifo.png", link = dir.path() / "link.png", device = dir.path() / "null.png",
                   file = dir.path() / "old.png", folder = dir.path() / "folder.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The target is created on the next line. By the time of the parse the link leads to a regular
    // file, and it is still refused for being a link.
    fs::create_symlink(file, link);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything is parsed.
    std::ofstream(file) << "png";
    fs::create_directory(folder);
    // The device joins the list only if it could be made, so the test also runs without root.
    std::vector<fs::path> refused = {fifo, link, folder};
    // A device node of our own (never one under /dev): only root may make one.
    if (::mknod(device.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0) refused.push_back(device);
    for (const fs::path& p : refused) {
        SCOPED_TRACE(p.string());
        const Parsed r = parse({"--headless", "--screenshot", p.c_str()});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // The words after the path set this apart from the refusal of a wrong ending, which
        // continues with "does not end in .png".
        EXPECT_EQ(r.err.rfind("--screenshot: \"" + p.string() + "\" is ", 0), 0u) << r.err;
    }
    // lstat looks at the link itself; stat would follow it and report the file behind it.
    struct stat st {};
    EXPECT_TRUE(::lstat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    EXPECT_TRUE(::lstat(link.c_str(), &st) == 0 && S_ISLNK(st.st_mode));
    // The two accepted cases: a regular file that exists already and a path with nothing there.
    for (const fs::path& p : {file, dir.path() / "new.png"}) EXPECT_FALSE(parse({"--screenshot", p.c_str()}).code) << p;
}

}  // namespace
