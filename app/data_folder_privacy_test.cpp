// The child's data folder is private to its user: the folder 0700 and the
// stores with their side files 0600 whatever the umask, wider modes found
// at start narrowed with one line, the gallery left with the ordinary modes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/runner.h"
#include "core/data/calificacion_data_service.h"
#include "engine/core/log.h"
#include "engine/db/sqlite.h"
#include "engine/storage/prefs_store.h"
#include "engine/storage/store_file.h"
#include "engine/testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class Umask {
public:
    explicit Umask(mode_t m) : old_(::umask(m)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

class EnvVar {
public:
    EnvVar(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

int modeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

void write(const fs::path& p, const std::string& bytes, int mode) {
    std::ofstream(p, std::ios::binary) << bytes;
    fs::permissions(p, static_cast<fs::perms>(mode));
}

void folder(const fs::path& p, int mode) {
    fs::create_directories(p);
    fs::permissions(p, static_cast<fs::perms>(mode));
}

struct Caso {
    const char* nombre;
    mode_t umask;
    const char* dataDir;  // under the test's folder; empty: the XDG default
    std::function<void(const fs::path& root)> antes;
    std::vector<std::pair<std::string, int>> modos;  // paths under the test's folder
    bool narrowed;
    const char* said = "";  // in the line that says what was narrowed
};

TEST(DataFolderPrivacy, ModesOfTheFolderAndItsStoresAfterARun) {
    const std::vector<Caso> casos = {
        {"fresh default folder",
         022,
         "",
         nullptr,
         {{"xdg", 0755}, {"xdg/ondrel", 0700}, {"xdg/ondrel/prefs.db", 0600}, {"xdg/ondrel/OndrelDB.db", 0600}},
         false},
        {"existing wide folder",
         022,
         "datos",
         [](const fs::path& r) { folder(r / "datos", 0777); },
         {{"datos", 0700}, {"datos/prefs.db", 0600}, {"datos/OndrelDB.db", 0600}},
         true},
        {"existing files",
         022,
         "datos",
         [](const fs::path& r) {
             folder(r / "datos", 0755);
             write(r / "datos/prefs.db", "", 0666);
             write(r / "datos/OndrelDB.db", "", 0644);  // empty: moved aside and made again
             write(r / "datos/prefs.db.corrupt-1", "x", 0644);
         },
         {{"datos", 0700},
          {"datos/prefs.db", 0600},
          {"datos/OndrelDB.db", 0600},
          {"datos/OndrelDB.db.corrupt-1", 0600},
          {"datos/prefs.db.corrupt-1", 0600}},
         true},
        // Whatever else it holds, a wide folder is narrowed (others could rename the stores and plant
        // their own); the files that are not ours keep their modes.
        {"a world-writable folder holding another file",
         022,
         "abierta",
         [](const fs::path& r) {
             folder(r / "abierta", 0777);
             write(r / "abierta/notas.txt", "mías", 0666);
         },
         {{"abierta", 0700}, {"abierta/notas.txt", 0666}, {"abierta/prefs.db", 0600}},
         true,
         "abierta 0777 -> 0700"},
        // A store that is a link to a file of the folder: its target takes the store's modes.
        {"a store linked within the folder",
         022,
         "enlazada",
         [](const fs::path& r) {
             folder(r / "enlazada", 0700);
             folder(r / "enlazada/guardado", 0700);
             write(r / "enlazada/guardado/preferencias", "", 0644);
             fs::create_symlink("guardado/preferencias", r / "enlazada/prefs.db");
         },
         {{"enlazada/guardado/preferencias", 0600}, {"enlazada/prefs.db", 0600}},
         true,
         "guardado/preferencias) 0644 -> 0600"},
        // A sticky folder is shared on purpose (like /tmp): others cannot rename what is in it, and
        // it keeps its modes; the stores do not.
        {"a sticky --data-dir shared with other files",
         022,
         "compartida",
         [](const fs::path& r) {
             folder(r / "compartida", 01777);
             write(r / "compartida/prefs.db", "", 0644);
             write(r / "compartida/notas.txt", "mías", 0644);
         },
         {{"compartida", 01777},
          {"compartida/prefs.db", 0600},
          {"compartida/OndrelDB.db", 0600},
          {"compartida/notas.txt", 0644}},
         true},
        {"a user's --data-dir",
         022,
         "mia/ondrel",
         [](const fs::path& r) { folder(r / "mia", 0755); },
         {{"mia", 0755}, {"mia/ondrel", 0700}, {"mia/ondrel/prefs.db", 0600}, {"mia/ondrel/OndrelDB.db", 0600}},
         false},
        {"umask 000",
         0,
         "datos",
         nullptr,
         {{"datos", 0700}, {"datos/prefs.db", 0600}, {"datos/OndrelDB.db", 0600}},
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        engine::TempFolder t("privacy");
        const fs::path& root = t.path();
        fs::permissions(root, fs::perms::owner_all);  // nothing below it is reached by others meanwhile
        if (c.antes) c.antes(root);
        EnvVar xdg("XDG_DATA_HOME", (root / "xdg").string());
        engine::LogCapture log;
        {
            Umask u(c.umask);
            ondrel::Options o;
            o.headless = true;
            o.frames = 120;
            if (*c.dataDir) o.dataDir = (root / c.dataDir).string();
            o.galleryDir = (root / "galeria").string();
            ASSERT_EQ(ondrel::run(o), 0);
        }
        for (const auto& [path, mode] : c.modos) EXPECT_EQ(modeOf(root / path), mode) << path;
        EXPECT_EQ(modeOf(root / "galeria"), static_cast<int>(0777 & ~c.umask));  // the gallery's ordinary modes
        int lines = 0;
        for (const std::string& l : log.lines())
            if (l.rfind("Data folder made private to its user: ", 0) == 0) {
                ++lines;
                EXPECT_NE(l.find(c.said), std::string::npos) << l;
            }
        EXPECT_EQ(lines, c.narrowed ? 1 : 0);
    }
}

// While the stores are open their side files exist; under umask 000 every
// one of them is 0600.
TEST(DataFolderPrivacy, SideFilesOfTheStoresUnderUmaskZero) {
    engine::TempFolder t("privacy-side", true);
    const fs::path& d = t.path();
    Umask u(0);
    write(d / "OndrelDB.db", "not a database", 0644);
    {
        engine::PrefsStore prefs(d / "prefs.db");
        prefs.setInt("clave", 1);
        ondrel::Calificacion_DataService scores("OndrelDB.db");
        scores.Insertar(1, 1, 500, "01/01/2020 10:00:00 a. m.");
        for (const char* f : {"prefs.db", "prefs.db-wal", "prefs.db-shm", "OndrelDB.db", "OndrelDB.db-wal",
                              "OndrelDB.db-shm", "OndrelDB.db.corrupt-1"})
            EXPECT_EQ(modeOf(d / f), 0600) << f;
    }
    engine::createPrivateFile(d / "otro.db");
    {
        engine::db::Database db((d / "otro.db").string());
        db.exec("PRAGMA journal_mode=PERSIST; CREATE TABLE t (x)");
    }
    EXPECT_EQ(modeOf(d / "otro.db-journal"), 0600);
    std::string why;
    ASSERT_TRUE(engine::writeFileSynced(d / "OndrelDB.db.tmp-1", "bytes", why));
    EXPECT_EQ(modeOf(d / "OndrelDB.db.tmp-1"), 0600);
}

TEST(DataFolderPrivacy, StoreFileNames) {
    for (const char* n :
         {"prefs.db", "prefs.db-wal", "OndrelDB.db-journal", "OndrelDB.db.corrupt-3", "OndrelDB.db.tmp-42"})
        EXPECT_TRUE(engine::isStoreFileName(n)) << n;
    for (const char* n : {"notas.txt", "db", ".dbx", "foto.png", ".write-probe-12"})
        EXPECT_FALSE(engine::isStoreFileName(n)) << n;
}

}  // namespace
