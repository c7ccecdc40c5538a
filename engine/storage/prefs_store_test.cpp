#include "engine/storage/prefs_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/core/log.h"
#include "engine/testing/file_text.h"
#include "engine/testing/store_faults.h"
#include "engine/testing/temp_folder.h"
#include "engine/testing/unprivileged.h"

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

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Each way a prefs.db already in the folder can be found. The store must end
// up in the file (never silently in memory), keep what a sound file held,
// and move aside what it cannot use.
TEST_F(PrefsFileTest, EveryFileFoundAtOpenEndsAsAUsableFileStore) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> prepare;  // after a store wrote estrellas = 3
        bool keepsEarlier;
        bool movedAside;
        const char* logged;  // "" when nothing must be logged
    };
    std::unique_ptr<PrefsStore> other;  // a second copy of the app
    const Case cases[] = {
        {"empty", [](const fs::path& f) { writeBytes(f, ""); }, false, false,
         "Preference store was an empty file, now a new store"},
        {"another program's tables",
         [](const fs::path& f) {
             fs::remove(f);
             db::Database db(f.string());
             db.exec("CREATE TABLE notas (texto TEXT); INSERT INTO notas VALUES ('de otra app')");
         },
         false, false, "Preference store held only other tables (notas), kept"},
        {"garbage", [](const fs::path& f) { writeBytes(f, std::string(3000, '\x5a')); }, false, true,
         "Preference store corrupt (not an SQLite file)"},
        // Shorter than its header says: found on the first page, without reading every page.
        {"cut in half", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, false, true,
         "Preference store corrupt (damaged pages)"},
        {"foreign table",
         [](const fs::path& f) {
             fs::remove(f);
             db::Database db(f.string());
             db.exec("CREATE TABLE prefs (k TEXT, v TEXT); INSERT INTO prefs VALUES ('a', 'b')");
         },
         false, true, "Preference store corrupt (its prefs table has other columns)"},
        // A log file beside the store: another copy has it open, or a run ended without closing it.
        {"locked by a second copy", [&other](const fs::path& f) { other = std::make_unique<PrefsStore>(f); }, true,
         false, ""},
        {"stale log and index files",
         [](const fs::path& f) {
             writeBytes(fs::path(f.string() + "-wal"), std::string(5000, '\x33'));
             writeBytes(fs::path(f.string() + "-shm"), std::string(32768, '\x44'));
         },
         true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        PrefsStore(file).setInt("estrellas", 3);
        c.prepare(file);

        LogCapture log;
        {
            PrefsStore s(file);
            EXPECT_FALSE(s.inMemory());
            EXPECT_EQ(s.getInt("estrellas", -1), c.keepsEarlier ? 3 : -1);
            s.setInt("nueva", 1);
        }
        if (*c.logged)
            EXPECT_TRUE(log.contains(c.logged)) << (log.lines().empty() ? "" : log.lines()[0]);
        else
            EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
        EXPECT_EQ(fs::exists(file.string() + ".corrupt-1"), c.movedAside);
        other.reset();
        EXPECT_EQ(PrefsStore(file).getInt("nueva"), 1) << "the write reached the file";
        if (std::string(c.name) == "another program's tables") {
            EXPECT_EQ(db::Database(file.string()).query("SELECT texto FROM notas").front().getString("texto"),
                      "de otra app");
        }
    }
}

TEST_F(PrefsFileTest, TwoCopiesShareTheFile) {
    PrefsStore first(file), second(file);
    ASSERT_FALSE(second.inMemory());
    first.setInt("autoestima_yo_soy_estrellas", 1);
    EXPECT_EQ(second.getInt("autoestima_yo_soy_estrellas"), 1);
    // A read-then-write in a batch waits for the other copy's batch.
    second.batch(
        [&] { second.setInt("autoestima_yo_soy_estrellas", second.getInt("autoestima_yo_soy_estrellas") + 1); });
    first.batch([&] { first.setInt("autoestima_yo_soy_estrellas", first.getInt("autoestima_yo_soy_estrellas") + 1); });
    EXPECT_EQ(PrefsStore(file).getInt("autoestima_yo_soy_estrellas"), 3);
}

TEST_F(PrefsFileTest, EachFallBackToMemoryNamesItsCause) {
    struct Case {
        const char* name;
        std::function<fs::path()> prepare;  // returns the store's file
        std::string logged;
    };
    std::optional<db::Database> holder;  // another program keeping the file locked
    const Case cases[] = {
        {"a folder in place of the file",
         [&] {
             fs::create_directories(file);
             return file;
         },
         "Preference store is a folder, not a file: " + file.string()},
        {"locked past the wait",
         [&] {
             holder.emplace(file.string());
             holder->exec("PRAGMA locking_mode=EXCLUSIVE; CREATE TABLE t (x); INSERT INTO t VALUES (1)");
             return file;
         },
         "Preference store locked by another program: " + file.string()},
        {"data folder is a file",
         [&] {
             std::ofstream(folder / "plain") << "a file";
             return folder / "plain" / "prefs.db";
         },
         "Data folder not writable: " + (folder / "plain").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path target = c.prepare();
        LogCapture log;
        PrefsStore s(target);
        EXPECT_TRUE(s.inMemory());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].rfind(c.logged, 0), 0u) << log.lines()[0];
        EXPECT_FALSE(log.contains("corrupt"));
        holder.reset();
    }
}

// A store its user may not use (no access, another owner, a link out of the
// folder) is not damage: it stays as it is, the log says what to run, and the
// run keeps its preferences in memory. Run as an unprivileged user, since
// root reads everything.
TEST_F(PrefsFileTest, AStoreItsUserMayNotUseIsLeftUntouchedAndTheRunGoesOnInMemory) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string logged;
        bool command = true;  // a command to run is proposed
        bool needsRoot = false;
    };
    const fs::path data = folder / "data", outside = folder / "fuera";
    const uid_t user = unprivilegedUid();
    const gid_t group = unprivilegedGid();
    const Case cases[] = {
        {"mode 000", [&] { fs::permissions(data / "prefs.db", fs::perms::none); },
         "mode 0000): to give it back, run: chmod 600"},
        // It may be the child's after a sudo cp, or planted: no command hands it to the app.
        {"owned by root",
         [&] {
             ASSERT_EQ(::chown((data / "prefs.db").c_str(), 0, 0), 0);
             fs::permissions(data / "prefs.db", static_cast<fs::perms>(0666));
         },
         "belongs to another user (owner root, mode 0666), not to nobody: the app leaves it as it is and stores "
         "nothing in it; check with root what it is",
         false, true},
        {"planted by another account",
         [&] {
             ASSERT_EQ(::chown((data / "prefs.db").c_str(), 4321, 4321), 0);
             fs::permissions(data / "prefs.db", static_cast<fs::perms>(0666));
         },
         "belongs to another user (owner 4321, mode 0666), not to nobody: the app leaves it as it is", false, true},
        {"a link out of the folder",
         [&] {
             fs::rename(data / "prefs.db", outside / "prefs.db");
             fs::create_symlink(outside / "prefs.db", data / "prefs.db");
         },
         "outside the data folder: the app leaves both as they are", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && ::geteuid() != 0) continue;  // only root can hand a file to another user
        for (const fs::path& f : {data, outside}) {
            fs::remove_all(f);
            fs::create_directories(f);
        }
        PrefsStore(data / "prefs.db").setInt("autoestima_yo_soy_estrellas", 3);
        for (const fs::path& f : {data, outside, data / "prefs.db"}) ASSERT_EQ(::chown(f.c_str(), user, group), 0);
        fs::permissions(data, fs::perms::owner_all);
        c.prepare();
        const fs::path real = fs::canonical(data / "prefs.db");
        const std::string before = fileText(real);
        const ChildRun run = runUnprivileged([&] {
            PrefsStore s(data / "prefs.db");
            s.setInt("autoestima_yo_soy_estrellas", 4);
            return s.inMemory() && s.getInt("autoestima_yo_soy_estrellas") == 4 ? 0 : 1;
        });
        EXPECT_EQ(run.code, 0) << "not in memory";
        ASSERT_EQ(run.log.size(), 1u);
        EXPECT_EQ(run.log[0].rfind("Preference store not used: " + (data / "prefs.db").string(), 0), 0u) << run.log[0];
        EXPECT_NE(run.log[0].find(c.logged), std::string::npos) << run.log[0];
        EXPECT_EQ(run.log[0].find("run: ") != std::string::npos, c.command) << run.log[0];
        EXPECT_FALSE(fs::exists(data / "prefs.db.corrupt-1"));
        EXPECT_EQ(fileText(real), before) << "the store was touched";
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

// Where nothing can be written (a full disk, a read-only folder), what the
// store holds is still read, and one line says that nothing new is kept;
// the run's writes live in memory and the file stays as it was.
TEST_F(PrefsFileTest, WhereNothingCanBeWrittenWhatIsStoredIsStillRead) {
    const struct {
        const char* name;
        Disk disk;
        bool damaged;  // a page of other keys damaged as well: the keys that read
        const char* said;
    } cases[] = {
        {"disk full", Disk::Full, false, "Preference store cannot be written: "},
        {"read-only folder", Disk::ReadOnly, false, "Preference store not used: "},
        {"read-only folder, a page damaged", Disk::ReadOnly, true, "Preference store not used: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        {
            PrefsStore s(file);
            s.setString("Nombre", "Ximena");
            s.setInt("autoestima_yo_soy_estrellas", 3);
            s.batch([&] {
                for (int i = 0; i < 400; ++i) s.setInt("zz/" + std::to_string(i), i);
            });
        }
        if (c.damaged) damagePage(file, pagesOf(file, "prefs", "leaf").back().page);
        const std::string before = fileText(file);
        const std::optional<ChildRun> run = runOnDisk(c.disk, folder, [&] {
            PrefsStore s(file);
            const bool shown = s.getString("Nombre") == "Ximena" && s.getInt("autoestima_yo_soy_estrellas") == 3;
            s.getInt("zz/399");  // on the damaged page: reads as absent, never throws
            s.setInt("autoestima_yo_soy_estrellas", 4);
            return shown && s.inMemory() && s.getInt("autoestima_yo_soy_estrellas") == 4 ? 0 : 1;
        });
        if (!run) GTEST_SKIP() << "no mount namespace here";
        EXPECT_EQ(run->code, 0) << "what is stored is not what the run read";
        ASSERT_EQ(run->log.size(), 1u) << run->log.back();
        EXPECT_EQ(run->log[0].rfind(c.said, 0), 0u) << run->log[0];
        EXPECT_NE(run->log[0].find("what prefs.db holds is read, and nothing new is kept"), std::string::npos)
            << run->log[0];
        EXPECT_FALSE(run->logged("corrupt"));
        EXPECT_EQ(fileText(file), before);
    }
}

// A keyed page of the store damaged on disk, found at the next open, in
// doubt or not: every key off the damaged page is saved in place, with its
// value; a copy of the store as it was is kept aside; the open says that
// keys were lost, for the child to be told.
TEST_F(PrefsFileTest, ADamagedStoreKeepsEveryKeyOffItsDamagedPage) {
    for (const bool leftOpen : {false, true}) {
        SCOPED_TRACE(leftOpen ? "left open by a killed run" : "closed cleanly");
        fs::remove_all(folder);
        fs::create_directories(folder);
        {
            PrefsStore s(file);
            s.batch([&] {
                for (int i = 0; i < 400; ++i) s.setString("clave/" + std::to_string(i), "valor " + std::to_string(i));
            });
        }
        const auto leaves = pagesOf(file, "prefs", "leaf");
        ASSERT_GE(leaves.size(), 3u);
        const PageOf hit = leaves[leaves.size() / 2];
        damagePage(file, hit.page);
        if (leftOpen) leaveOpenAsAKilledRun(file, "SELECT 1");
        const std::string damaged = fileText(file);

        LogCapture log;
        PrefsStore s(file);
        EXPECT_FALSE(s.inMemory());
        EXPECT_EQ(s.size(), 400 - hit.cells);
        EXPECT_EQ(s.getString("clave/0"), "valor 0");
        EXPECT_EQ(s.getString("clave/99"), "valor 99");
        ASSERT_TRUE(s.repaired());
        EXPECT_TRUE(s.repaired()->missed);
        EXPECT_EQ(s.repaired()->kept, 400 - hit.cells);
        EXPECT_TRUE(log.contains("Preference store damaged: " + file.string() + "; kept as it was in " + file.string() +
                                 ".corrupt-1; " + std::to_string(400 - hit.cells) +
                                 " keys saved, the keys on its damaged pages could not be read"))
            << log.lines()[0];
        EXPECT_EQ(fileText(file.string() + ".corrupt-1"), damaged);
        s.setInt("nueva", 1);
        EXPECT_EQ(PrefsStore(file).getInt("nueva"), 1) << "the saved store is the one in use";
    }
}

// A store of another version. An earlier one is brought to this version; a
// newer one, or one with a column more, is used as far as it holds our
// columns; a newer one this version cannot read, damaged or not, is left
// as it is, byte for byte, in one line. None is called corrupt nor set aside.
TEST_F(PrefsFileTest, AStoreOfAnotherVersionIsNeverCalledCorruptNorSetAside) {
    struct Case {
        const char* name;
        const char* sql;  // run on a store holding Nombre = Ximena
        bool damage;      // a page damaged on disk as well
        int versionAfter;
        bool used;  // the file is the store in use, Nombre read from it
        const char* said;
    };
    const Case cases[] = {
        {"earlier, without a version", "PRAGMA user_version = 0", false, 1, true, ""},
        {"a column more", "ALTER TABLE prefs ADD COLUMN extra TEXT; PRAGMA user_version = 0", false, 1, true, ""},
        {"newer, a column more", "ALTER TABLE prefs ADD COLUMN extra TEXT; PRAGMA user_version = 7", false, 7, true,
         "Preference store written by a newer version of the app (7), used as far as this version reads it"},
        {"newer, our columns gone",
         "CREATE TABLE p2 (k TEXT PRIMARY KEY, v) WITHOUT ROWID; INSERT INTO p2 SELECT key, value FROM prefs; "
         "DROP TABLE prefs; ALTER TABLE p2 RENAME TO prefs; PRAGMA user_version = 7",
         false, 7, false, "Preference store written by a newer version of the app (7, its prefs table is not one"},
        {"newer, damaged", "PRAGMA user_version = 7", true, 7, false,
         "Preference store written by a newer version of the app (7) has damaged pages: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        {
            PrefsStore s(file);
            s.batch([&] {
                s.setString("Nombre", "Ximena");
                for (int i = 0; i < 300; ++i) s.setInt("clave/" + std::to_string(i), i);
            });
        }
        db::Database(file.string()).exec(c.sql);
        if (c.damage) damagePage(file, pagesOf(file, "prefs", "leaf").back().page);
        const std::string before = fileText(file);
        LogCapture log;
        {
            PrefsStore s(file);
            EXPECT_EQ(s.inMemory(), !c.used);
            if (!c.damage) {
                EXPECT_EQ(s.getString("Nombre"), c.used ? "Ximena" : "");
            } else {
                EXPECT_EQ(s.getString("Nombre"), "Ximena") << "the keys that read are used this run";
            }
            s.setInt("nueva", 1);
        }
        if (*c.said)
            EXPECT_TRUE(log.contains(c.said)) << (log.lines().empty() ? "(nothing said)" : log.lines()[0]);
        else
            EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
        EXPECT_LE(log.lines().size(), 1u);
        EXPECT_FALSE(log.contains("corrupt"));
        EXPECT_FALSE(fs::exists(file.string() + ".corrupt-1"));
        EXPECT_EQ(db::Database(file.string()).query("PRAGMA user_version").front().getInt("user_version"),
                  c.versionAfter);
        if (c.used) {
            EXPECT_EQ(PrefsStore(file).getInt("nueva"), 1);
        } else {
            EXPECT_EQ(fileText(file), before) << "left as it is";
        }
    }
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
