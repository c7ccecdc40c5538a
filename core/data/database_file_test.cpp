#include "core/data/database_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "engine/testing/temp_folder.h"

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
    Database fromFile(":memory:"), fromConstant(":memory:"), packagedDb(ONDREL_ASSETS_DIR "/db/OndrelDB.db",
                                                                          engine::db::OpenMode::ReadOnly);
    fromFile.exec(text.str());
    fromConstant.exec(kDatabaseSchema);
    EXPECT_EQ(schemaOf(fromConstant), schemaOf(fromFile));
    EXPECT_EQ(schemaOf(packagedDb), schemaOf(fromFile));  // the build's copy is current
}

}  // namespace
}  // namespace ondrel
