#include "core/data/database_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>

#include "core/data/lost_rows.h"
#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "engine/testing/file_text.h"
#include "engine/testing/store_faults.h"
#include "engine/testing/temp_folder.h"
#include "engine/testing/unprivileged.h"

namespace ondrel {
namespace {
namespace fs = std::filesystem;
using engine::db::Database;

// A data folder and an assets folder of the test's own.
class DatabaseFileTest : public ::testing::Test {
protected:
    engine::TempFolder folder{"dbfile"};
    fs::path root = folder.path();
    void SetUp() override {
        fs::create_directories(root / "data");
        fs::create_directories(root / "assets" / "db");
        saved = engine::Paths::current();
        engine::Paths::set({root / "data", root / "assets", root / "gallery"});
    }
    void TearDown() override { engine::Paths::set(saved); }
    fs::path packaged() const { return root / "assets" / "db" / "OndrelDB.db"; }
    std::vector<fs::path> dataFiles() const {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(root / "data")) files.push_back(e.path().filename());
        return files;
    }
    static std::vector<std::string> schemaOf(Database& db) {
        std::vector<std::string> out;
        for (const auto& r : db.query("SELECT type, name, sql FROM sqlite_master ORDER BY name"))
            out.push_back(r.getString("type") + " " + r.getString("name") + " " + r.getString("sql"));
        return out;
    }

    engine::Paths saved;
};

TEST_F(DatabaseFileTest, CopiesThePackagedFileOnce) {
    fs::copy_file(ONDREL_ASSETS_DIR "/db/OndrelDB.db", packaged());
    {
        engine::LogCapture log;
        Database db = openDatabaseFile("OndrelDB.db");
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"Database not in Persistent path", "Database written"}));
        db.insert("insert into calificacion_actividades (Actividad, Apartado, Puntaje, Fecha) values (1, 2, 3, 'x')");
    }
    EXPECT_EQ(dataFiles(), std::vector<fs::path>{"OndrelDB.db"});
    EXPECT_EQ(databasePath("OndrelDB.db"), (root / "data").string() + "/OndrelDB.db");

    engine::LogCapture log;
    Database db = openDatabaseFile("OndrelDB.db");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(db.query("select * from calificacion_actividades").size(), 1u);  // not overwritten
}

TEST_F(DatabaseFileTest, UnusablePackagedCopyFallsBackToTheSchema) {
    struct Case {
        const char* name;
        const char* bytes;  // nullptr: no packaged file
        size_t size;
    };
    const char header[] = "SQLite format 3\0garbage garbage garbage";
    const Case cases[] = {{"missing", nullptr, 0},
                          {"empty", "", 0},
                          {"not sqlite", "hello, not a database", 21},
                          {"header then garbage", header, sizeof header}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "data");
        fs::create_directories(root / "data");
        fs::remove(packaged());
        if (c.bytes) std::ofstream(packaged(), std::ios::binary).write(c.bytes, static_cast<std::streamsize>(c.size));

        engine::LogCapture log;
        Database db = openDatabaseFile("OndrelDB.db");
        EXPECT_TRUE(log.contains("Database not in Persistent path"));
        EXPECT_FALSE(log.contains("Database written"));
        EXPECT_TRUE(log.contains("Database created from the schema"));
        EXPECT_EQ(dataFiles(), std::vector<fs::path>{"OndrelDB.db"});  // no temporary left behind
        EXPECT_TRUE(isUsableDatabase(root / "data" / "OndrelDB.db"));
        EXPECT_TRUE(db.query("select * from preguntas_diarias").empty());
    }
}

int rowCount(Database& db) {
    return db.query("select count(*) AS n from calificacion_actividades").front().getInt("n");
}

// Each way an OndrelDB.db already in the data folder can be found, beside an
// earlier sound file with one row. What is no store of ours is kept aside,
// byte for byte, and made again; a store with damaged pages has what reads
// of it saved, and is kept aside as it was; what can be used is kept with
// its rows.
TEST_F(DatabaseFileTest, AFileFoundInPlaceIsCheckedAndAnUnusableOneIsMadeAgain) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> prepare;  // after a sound file with one row
        int rowsAfter;                                 // the earlier row, any row the case adds, the new one
        const char* logged;                            // the line that names what was wrong; "" when sound
        const char* noted = "";                        // when sound, the one line logged; else what was saved
    };
    std::thread unlocker;
    const Case cases[] = {
        {"empty", [](const fs::path& f) { std::ofstream(f, std::ios::trunc); }, 1, "Database unusable (empty file)"},
        {"garbage", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << std::string(4096, '\x7e'); }, 1,
         "Database unusable (not an SQLite file)"},
        // Shorter than its header says: found on the first page, without reading every page.
        // Its pages with the row are gone: nothing to save but the schema.
        {"cut in half", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, 1,
         "Database damaged (damaged pages)",
         "0 score rows and 0 diary rows saved; some score rows and some diary rows could not be read"},
        {"foreign table",
         [](const fs::path& f) {
             fs::remove(f);
             Database(f.string()).exec("CREATE TABLE notas (texto TEXT); INSERT INTO notas VALUES ('x')");
         },
         1, "Database unusable (no table calificacion_actividades)"},
        {"locked by a writer for a moment",
         [&unlocker](const fs::path& f) {
             auto writer = std::make_shared<Database>(f.string());
             writer->exec("BEGIN EXCLUSIVE; insert into calificacion_actividades (Puntaje) values (5)");
             unlocker = std::thread([writer] {
                 std::this_thread::sleep_for(std::chrono::milliseconds(300));
                 writer->exec("COMMIT");
             });
         },
         3, "", "Database read whole before use (left open by a run that did not end, or open in another copy): "},
        {"stale temporary file", [](const fs::path& f) { std::ofstream(f.string() + ".tmp-999999") << "half a copy"; },
         2, ""},
    };
    fs::copy_file(ONDREL_ASSETS_DIR "/db/OndrelDB.db", packaged());
    const fs::path target = root / "data" / "OndrelDB.db";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "data");
        fs::create_directories(root / "data");
        openDatabaseFile("OndrelDB.db")
            .insert(
                "insert into calificacion_actividades (Actividad, Apartado, Puntaje, Fecha) values (1, 2, 300, 'x')");
        c.prepare(target);
        forgetDatabaseChecks();  // found at the start of a run
        const std::string found = engine::fileText(target);

        engine::LogCapture log;
        {
            Database db = openDatabaseFile("OndrelDB.db");
            db.insert(
                "insert into calificacion_actividades (Actividad, Apartado, Puntaje, Fecha) values (1, 2, 900, 'y')");
            if (unlocker.joinable()) unlocker.join();
            EXPECT_EQ(rowCount(db), c.rowsAfter);
        }
        EXPECT_TRUE(isUsableDatabase(target));
        EXPECT_FALSE(fs::exists(target.string() + ".tmp-999999"));
        if (!*c.logged) {
            EXPECT_FALSE(fs::exists(target.string() + ".corrupt-1"));
            EXPECT_EQ(log.lines(),
                      *c.noted ? std::vector<std::string>{c.noted + target.string()} : std::vector<std::string>{});
        } else if (*c.noted) {
            EXPECT_EQ(log.lines(),
                      (std::vector<std::string>{std::string(c.logged) + ": " + target.string() +
                                                "; kept as it was in " + target.string() + ".corrupt-1; " + c.noted}));
            EXPECT_EQ(engine::fileText(target.string() + ".corrupt-1"), found);
        } else {
            EXPECT_EQ(log.lines(), (std::vector<std::string>{std::string(c.logged) + ": " + target.string() +
                                                                 " moved aside to " + target.string() + ".corrupt-1",
                                                             "Database written"}));
            EXPECT_EQ(engine::fileText(target.string() + ".corrupt-1"), found);
        }
    }
}

// The check runs at the first open of a run; later opens trust the same
// file, and a file put in its place is checked.
TEST_F(DatabaseFileTest, AFileIsCheckedOnceARunAndAgainWhenReplaced) {
    fs::copy_file(ONDREL_ASSETS_DIR "/db/OndrelDB.db", packaged());
    const fs::path target = root / "data" / "OndrelDB.db";
    openDatabaseFile("OndrelDB.db");
    const std::string garbage(4096, '\x7e');
    std::ofstream(target, std::ios::binary | std::ios::trunc) << garbage;  // the same file, damaged
    {
        engine::LogCapture log;
        EXPECT_THROW(openDatabaseFile("OndrelDB.db"), engine::db::DbError);
        EXPECT_FALSE(log.contains("Database unusable"));
        EXPECT_FALSE(fs::exists(target.string() + ".corrupt-1"));
    }
    const fs::path other = root / "data" / "other";
    std::ofstream(other, std::ios::binary) << garbage;
    fs::rename(other, target);  // another file in its place
    engine::LogCapture log;
    Database db = openDatabaseFile("OndrelDB.db");
    EXPECT_TRUE(log.contains("Database unusable (not an SQLite file)"));
    EXPECT_EQ(rowCount(db), 0);
}

// `rows` score rows, written and closed as a run that ends closes them.
void addScores(int rows) {
    Database db = openDatabaseFile("OndrelDB.db");
    engine::db::Transaction tx(db);
    auto insert = db.prepare(
        "insert into calificacion_actividades (Actividad, Apartado, Puntaje, Fecha) values (?, 2, 700, ?)");
    for (int i = 0; i < rows; ++i) insert.bind({int64_t{i % 12 + 1}, std::string("05/03/2020 04:07:09 p. m.")}).run();
    tx.commit();
}

// The first open of a run reads a database the last run closed to its
// header and schema, not its rows: the same bytes at 20,000 rows as at none.
TEST_F(DatabaseFileTest, TheFirstOpenOfARunReadsTheSameAtAnyHistory) {
    fs::copy_file(ONDREL_ASSETS_DIR "/db/OndrelDB.db", packaged());
    uint64_t bytes[2] = {};
    for (int rows : {0, 20000}) {
        fs::remove_all(root / "data");
        fs::create_directories(root / "data");
        addScores(rows);
        forgetDatabaseChecks();
        bytes[rows > 0] = engine::bytesReadBy([] { openDatabaseFile("OndrelDB.db"); });
    }
    ASSERT_GT(fs::file_size(root / "data" / "OndrelDB.db"), 512u * 1024);
    EXPECT_LT(bytes[1], bytes[0] + 64 * 1024)
        << "the open read " << bytes[1] << " bytes at 20,000 rows, " << bytes[0] << " with none";
}

// A database in doubt is read whole at the first open of the next run: left
// open by a run that ended without closing it, or damaged where a read of
// the last run found it. Its damage is found then: every row off the
// damaged page is saved in place, the file as it was kept aside, and the
// rows that could not be read are noted for the child.
TEST_F(DatabaseFileTest, ADatabaseInDoubtIsReadWholeAndItsDamageFound) {
    fs::copy_file(ONDREL_ASSETS_DIR "/db/OndrelDB.db", packaged());
    const fs::path target = root / "data" / "OndrelDB.db";
    const struct {
        const char* name;
        bool killedRun;  // else a read of the run found the damage
        const char* said;
    } cases[] = {
        {"left open by a killed run", true, "left open by a run that did not end"},
        {"damage met by a read", false, "a read found damage in it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "data");
        fs::create_directories(root / "data");
        addScores(20000);
        engine::damageMiddlePage(target);
        if (c.killedRun) {
            engine::leaveOpenAsAKilledRun(target, "insert into preguntas_diarias (Emocion) values ('Alegre')");
        } else {
            Database db = openDatabaseFile("OndrelDB.db");
            EXPECT_THROW(db.query("select count(*) from calificacion_actividades"), engine::db::DbError);
            EXPECT_TRUE(fs::exists(engine::damageMark(target)));
        }
        forgetDatabaseChecks();  // the next run
        lostTold();
        engine::LogCapture log;
        Database db = openDatabaseFile("OndrelDB.db");
        const int kept = rowCount(db);
        EXPECT_GT(kept, 19800);
        EXPECT_EQ(log.lines(), (std::vector<std::string>{
                                   "Database read whole before use (" + std::string(c.said) +
                                       (c.killedRun ? ", or open in another copy): " : "): ") + target.string(),
                                   "Database damaged (damaged pages): " + target.string() + "; kept as it was in " +
                                       target.string() + ".corrupt-1; " + std::to_string(kept) + " score rows and " +
                                       (c.killedRun ? "1" : "0") + " diary rows saved; " +
                                       std::to_string(20000 - kept) + " score rows could not be read"}));
        ASSERT_TRUE(lostToTell());
        EXPECT_EQ(lostToTell()->scores, 20000 - kept);
        EXPECT_FALSE(fs::exists(engine::damageMark(target))) << "answered";
    }
}

// A database of another version. An earlier one is brought to this version;
// one with a column more, or a newer one holding our tables and columns, is
// used as it is; a newer one without them, or damaged, is left as it is in
// one line. None is called unusable nor set aside, and no row is lost.
TEST_F(DatabaseFileTest, ADatabaseOfAnotherVersionIsNeverSetAside) {
    fs::copy_file(ONDREL_ASSETS_DIR "/db/OndrelDB.db", packaged());
    const fs::path target = root / "data" / "OndrelDB.db";
    struct Case {
        const char* name;
        const char* sql;
        bool damage;
        int versionAfter;
        bool opens;  // else refused, nothing stored
        const char* said;
    };
    const Case cases[] = {
        {"earlier, without a version", "PRAGMA user_version = 0", false, 1, true, ""},
        {"a column more", "ALTER TABLE preguntas_diarias ADD COLUMN Nota TEXT; PRAGMA user_version = 0", false, 1, true,
         ""},
        {"newer, a column more",
         "ALTER TABLE calificacion_actividades ADD COLUMN Nivel INTEGER; PRAGMA user_version = 4", false, 4, true,
         "Database written by a newer version of the app (4), used as far as this version reads it: "},
        {"newer, a table renamed", "ALTER TABLE preguntas_diarias RENAME TO diario; PRAGMA user_version = 4", false, 4,
         false, "Database written by a newer version of the app (4, no table preguntas_diarias): "},
        // Found by its whole check, and again when a write waits for it.
        {"newer, damaged", "PRAGMA user_version = 4", true, 4, true,
         "Database written by a newer version of the app (4), used as far as this version reads it: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "data");
        fs::create_directories(root / "data");
        addScores(3000);
        Database(target.string()).exec(c.sql);
        if (c.damage) engine::damageMiddlePage(target);
        forgetDatabaseChecks();
        const std::string before = engine::fileText(target);
        engine::LogCapture log;
        std::vector<std::string> opened;
        if (c.opens) {
            Database db = openDatabaseFile("OndrelDB.db");
            opened = log.lines();
            if (c.damage) {
                readyToWrite("OndrelDB.db");
                EXPECT_TRUE(
                    log.contains("Database written by a newer version of the app (4, damaged pages), used as "
                                 "far as this version reads it: "));
            } else {
                EXPECT_EQ(rowCount(db), 3000);
            }
        } else {
            EXPECT_THROW(openDatabaseFile("OndrelDB.db"), engine::db::DbError);
            opened = log.lines();
            EXPECT_EQ(engine::fileText(target), before) << "left as it is";
        }
        if (*c.said) {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0].rfind(c.said, 0), 0u) << opened[0];
        } else {
            EXPECT_TRUE(opened.empty()) << opened[0];
        }
        EXPECT_FALSE(log.contains("unusable"));
        EXPECT_FALSE(log.contains("damaged pages): " + target.string() + ";")) << "not written over";
        EXPECT_FALSE(fs::exists(target.string() + ".corrupt-1"));
        EXPECT_EQ(Database(target.string()).query("PRAGMA user_version").front().getInt("user_version"),
                  c.versionAfter);
    }
}

// Where nothing can be written (a full disk, a read-only folder), the rows
// are still read, one line says that nothing new can be kept, and a write
// fails as any failed write does (its screen tells the child). With no
// database yet, the full disk is named, not the packaged copy.
TEST_F(DatabaseFileTest, WhereNothingCanBeWrittenTheRowsAreStillShown) {
    fs::copy_file(ONDREL_ASSETS_DIR "/db/OndrelDB.db", packaged());
    for (const engine::Disk disk : {engine::Disk::Full, engine::Disk::ReadOnly}) {
        SCOPED_TRACE(disk == engine::Disk::Full ? "disk full" : "read-only folder");
        fs::remove_all(root / "data");
        fs::create_directories(root / "data");
        addScores(50);
        forgetDatabaseChecks();
        const std::optional<engine::ChildRun> run = engine::runOnDisk(disk, root / "data", [] {
            try {
                Database db = openDatabaseFile("OndrelDB.db");
                if (rowCount(db) != 50) return 1;
                try {
                    db.insert("insert into calificacion_actividades (Puntaje) values (5)");
                    return 2;
                } catch (const engine::db::DbError&) {
                    return 0;
                }
            } catch (const engine::db::DbError&) {
                return 3;
            }
        });
        if (!run) GTEST_SKIP() << "no mount namespace here";
        EXPECT_EQ(run->code, 0);
        EXPECT_TRUE(run->logged("; what it holds is shown, and nothing new can be kept"))
            << (run->log.empty() ? "(nothing said)" : run->log[0]);
        EXPECT_FALSE(run->logged("unusable"));
    }
    fs::remove_all(root / "data");
    fs::create_directories(root / "data");
    const std::optional<engine::ChildRun> run = engine::runOnDisk(engine::Disk::Full, root / "data", [] {
        try {
            openDatabaseFile("OndrelDB.db");
            return 1;
        } catch (const engine::db::DbError&) {
            return 0;
        }
    });
    ASSERT_TRUE(run);
    EXPECT_EQ(run->code, 0);
    EXPECT_TRUE(run->logged("Database could not be written: ")) << (run->log.empty() ? "" : run->log.back());
    EXPECT_TRUE(run->logged("(the disk is full); nothing new can be kept"));
    EXPECT_FALSE(run->logged("Packaged database unusable"));
}

TEST_F(DatabaseFileTest, AStaleTemporaryFileIsRemovedWhenTheDatabaseIsMissing) {
    fs::copy_file(ONDREL_ASSETS_DIR "/db/OndrelDB.db", packaged());
    std::ofstream(root / "data" / "OndrelDB.db.tmp-1") << "left by a crash";
    openDatabaseFile("OndrelDB.db");
    EXPECT_EQ(dataFiles(), std::vector<fs::path>{"OndrelDB.db"});
}

// An intact database its user cannot read (mode 000, or root's, after a
// `sudo cp` or planted) is not damage: it is never moved aside nor made
// again, and the open fails with a line that says what the parent may do,
// never with a command that hands another user's file to the app.
TEST_F(DatabaseFileTest, ADatabaseItsUserMayNotUseIsNeverMovedAside) {
    fs::copy_file(ONDREL_ASSETS_DIR "/db/OndrelDB.db", packaged());
    const fs::path data = root / "data", file = data / "OndrelDB.db";
    const struct {
        const char* name;
        uid_t owner;  // the unprivileged user, or root
        fs::perms mode;
        const char* logged;
    } cases[] = {
        {"mode 000", engine::unprivilegedUid(), fs::perms::none, "chmod 600"},
        {"owned by root", 0, static_cast<fs::perms>(0644), "check with root what it is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.owner == 0 && ::geteuid() != 0) continue;  // only root can hand a file to another user
        fs::remove_all(data);
        fs::create_directories(data);
        openDatabaseFile("OndrelDB.db")
            .insert(
                "insert into calificacion_actividades (Actividad, Apartado, Puntaje, Fecha) values (1, 2, 1000, 'x')");
        for (const fs::path& f : {data, file})
            ASSERT_EQ(::chown(f.c_str(), engine::unprivilegedUid(), engine::unprivilegedGid()), 0);
        ASSERT_EQ(::chown(file.c_str(), c.owner, static_cast<gid_t>(-1)), 0);
        fs::permissions(file, c.mode);
        forgetDatabaseChecks();
        const engine::ChildRun run = engine::runUnprivileged([] {
            try {
                openDatabaseFile("OndrelDB.db");
                return 1;
            } catch (const engine::db::DbError& e) {
                return std::string(e.what()).rfind("Database not used: ", 0) == 0 ? 0 : 2;
            }
        });
        EXPECT_EQ(run.code, 0);
        EXPECT_TRUE(run.logged("Database not used: " + file.string())) << (run.log.empty() ? "" : run.log[0]);
        EXPECT_TRUE(run.logged(c.logged));
        EXPECT_FALSE(run.logged("unusable"));
        EXPECT_FALSE(run.logged("chown"));
        EXPECT_EQ(dataFiles(), std::vector<fs::path>{"OndrelDB.db"});
        fs::permissions(file, static_cast<fs::perms>(0600));
        EXPECT_EQ(Database(file.string()).query("select * from calificacion_actividades").size(), 1u);
    }
}

TEST_F(DatabaseFileTest, AnUnwritableDataFolderIsNamedAsTheCause) {
    fs::remove_all(root / "data");
    std::ofstream(root / "data") << "a file where the data folder should be";
    engine::LogCapture log;
    EXPECT_THROW(openDatabaseFile("OndrelDB.db"), engine::db::DbError);
    EXPECT_TRUE(log.contains("Data folder not writable: " + (root / "data").string()));
    EXPECT_FALSE(log.contains("Packaged"));
}

TEST_F(DatabaseFileTest, FailureLeavesNoFileAndThrows) {
    fs::remove_all(root / "data");
    std::ofstream(root / "data") << "a file where the data folder should be";
    engine::LogCapture log;
    EXPECT_THROW(openDatabaseFile("OndrelDB.db"), engine::db::DbError);
    EXPECT_TRUE(fs::is_regular_file(root / "data"));
}

TEST_F(DatabaseFileTest, EmbeddedSchemaMatchesTheSchemaFile) {
    std::ifstream in(ONDREL_SOURCE_DIR "/assets/db/schema.sql", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    Database fromFile(":memory:"), fromConstant(":memory:"),
        packagedDb(ONDREL_ASSETS_DIR "/db/OndrelDB.db", engine::db::OpenMode::ReadOnly);
    fromFile.exec(text.str());
    fromConstant.exec(kDatabaseSchema);
    EXPECT_EQ(schemaOf(fromConstant), schemaOf(fromFile));
    EXPECT_EQ(schemaOf(packagedDb), schemaOf(fromFile));  // the build's copy is current
}

}  // namespace
}  // namespace ondrel
