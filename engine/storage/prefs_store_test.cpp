#include "engine/storage/prefs_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/testing/temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class PrefsFileTest : public ::testing::Test {
protected:
    TempFolder temp{"prefs"};
    fs::path folder = temp.path();
    fs::path file = folder / "prefs.db";
};

TEST(PrefsStore, TypeMismatchReadsTheCallersDefault) {
    PrefsStore s;
    s.setInt("i", 7);
    s.setFloat("f", 0.6f);
    s.setString("t", "hola");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asText;
    };
    for (const Case& c : {Case{"i", 7, -1.f, "def"}, Case{"f", -1, 0.6f, "def"}, Case{"t", -1, -1.f, "hola"},
                          Case{"absent", -1, -1.f, "def"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(s.getInt(c.key, -1), c.asInt);
        EXPECT_EQ(s.getFloat(c.key, -1.f), c.asFloat);
        EXPECT_EQ(s.getString(c.key, "def"), c.asText);
    }
    s.setString("i", "now text");  // a key can change type
    EXPECT_EQ(s.getInt("i", -1), -1);
    EXPECT_EQ(s.getString("i"), "now text");
}

TEST(PrefsStore, KeysWithSlashesAndInsertionOrder) {
    PrefsStore s;
    s.setInt("JugarJuegosDeMesa/Dibujar", 1);
    s.setInt("b", 2);
    s.setInt("a/b/c", 3);
    s.setInt("b", 4);  // overwriting keeps its place
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"JugarJuegosDeMesa/Dibujar", "b", "a/b/c"}));
    EXPECT_EQ(s.getInt("JugarJuegosDeMesa/Dibujar"), 1);
    EXPECT_EQ(s.getInt("b"), 4);
    EXPECT_EQ(s.size(), 3);
    s.deleteKey("b");
    EXPECT_FALSE(s.hasKey("b"));
    EXPECT_TRUE(s.hasKey("a/b/c"));
    s.deleteAll();
    EXPECT_EQ(s.size(), 0);
}

TEST(PrefsStore, BatchIsAllOrNothing) {
    PrefsStore s;
    s.setInt("kept", 1);
    EXPECT_THROW(s.batch([&] {
        s.setInt("kept", 2);
        s.setInt("new", 3);
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    EXPECT_EQ(s.getInt("kept"), 1);
    EXPECT_FALSE(s.hasKey("new"));

    s.batch([&] {
        s.setInt("a", 1);
        s.batch([&] { s.setString("b", "x"); });
    });
    EXPECT_EQ(s.size(), 3);
}

TEST_F(PrefsFileTest, ValuesSurviveReopening) {
    {
        PrefsStore s(file);
        EXPECT_FALSE(s.inMemory());
        s.setFloat("VolumenMusica", 0.53f);
        s.batch([&] { s.setString("Genero", "Mujer"); });
    }
    PrefsStore s(file);
    EXPECT_EQ(s.getFloat("VolumenMusica"), 0.53f);
    EXPECT_EQ(s.getString("Genero"), "Mujer");
}

TEST_F(PrefsFileTest, CorruptFileIsMovedAsideAndReplaced) {
    // Garbage bytes; then a file with a valid header followed by garbage.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            if (round == 2) out.write("SQLite format 3\0", 16);
            for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 37) & 0xff));
        }
        {
            LogCapture log;
            PrefsStore s(file);
            EXPECT_TRUE(log.contains("Preference store corrupt"));
            EXPECT_FALSE(s.inMemory());
            EXPECT_EQ(s.size(), 0);
            s.setInt("x", 1);
            EXPECT_EQ(s.getInt("x"), 1);
        }
        EXPECT_EQ(PrefsStore(file).getInt("x"), 1);  // the fresh store is a real file
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(round);
        EXPECT_TRUE(fs::exists(aside));
        fs::remove(file);
    }
}

TEST_F(PrefsFileTest, UnwritableFolderFallsBackToMemory) {
    std::ofstream(folder / "plain") << "a file, not a folder";
    LogCapture log;
    PrefsStore s(folder / "plain" / "ondrel" / "prefs.db");
    EXPECT_TRUE(log.contains("Data folder not writable: " + (folder / "plain" / "ondrel").string()));
    EXPECT_TRUE(s.inMemory());
    s.setInt("k", 5);
    EXPECT_EQ(s.getInt("k"), 5);
}

TEST_F(PrefsFileTest, ReadOnlyFolderFallsBackToMemory) {
    fs::path locked = folder / "locked";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(locked.c_str(), W_OK) == 0) {
        fs::permissions(locked, fs::perms::owner_all);
        GTEST_SKIP() << "running with privileges that ignore folder permissions";
    }
    LogCapture log;
    PrefsStore s(locked / "prefs.db");
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_TRUE(s.inMemory());
    EXPECT_TRUE(log.contains("Data folder not writable"));
}

TEST_F(PrefsFileTest, ProcessStoreOpensWhereAsked) {
    PrefsStore::openAt(file);
    PrefsStore::current().setInt("k", 9);
    PrefsStore::close();
    PrefsStore::openAt(file);
    EXPECT_EQ(PrefsStore::current().getInt("k"), 9);
    PrefsStore::useInMemory();
    EXPECT_FALSE(PrefsStore::current().hasKey("k"));
    PrefsStore::close();
}

TEST_F(PrefsFileTest, WriteIsFast) {
    PrefsStore s(file);
    std::vector<double> micros;
    for (int i = 0; i < 2000; ++i) {
        auto start = std::chrono::steady_clock::now();
        s.setInt("VolumenVoces" + std::to_string(i % 50), i);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    // The median write; a WAL checkpoint every few hundred writes takes longer.
    std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
    double median = micros[micros.size() / 2];
    RecordProperty("median_microseconds_per_write", std::to_string(median));
    EXPECT_LT(median, 200.0);  // generous for the sanitizer build; about 15 us in a release build
}

}  // namespace
}  // namespace engine
