#include "engine/storage/store_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/store_faults.h"
#include "engine/testing/temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// A preference store of `keys` keys, closed as a run that ends closes it.
void fill(const fs::path& file, int keys) {
    PrefsStore s(file);
    s.batch([&] {
        for (int i = 0; i < keys; ++i)
            s.setString("clave/" + std::to_string(i), "un valor de prueba " + std::to_string(i));
    });
}

// A store in doubt is read whole before it is used: left open by a run that
// ended without closing it, or damaged where a read of the last run found
// it. Its damage is found then, and it is moved aside and made again.
TEST(StoreCheck, AStoreInDoubtIsReadWholeAndItsDamageFound) {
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
        TempFolder dir("check-doubt");
        const fs::path file = dir.path() / "prefs.db";
        fill(file, 5000);
        damageMiddlePage(file);
        if (c.killedRun) {
            leaveOpenAsAKilledRun(file, "INSERT INTO prefs VALUES ('ultima', 99999, 0, 1)");
        } else {
            db::Database db(file.string());
            EXPECT_THROW(db.query("SELECT count(*) FROM prefs"), db::DbError);
            EXPECT_TRUE(fs::exists(damageMark(file)));
        }
        LogCapture log;
        PrefsStore s(file);
        EXPECT_TRUE(log.contains("Preference store read whole before use (" + std::string(c.said)));
        EXPECT_TRUE(log.contains("Preference store corrupt (damaged pages): " + file.string() + " moved aside"));
        EXPECT_FALSE(s.inMemory());
        EXPECT_EQ(s.size(), 0);
        EXPECT_TRUE(fs::exists(file.string() + ".corrupt-1"));
        EXPECT_FALSE(fs::exists(damageMark(file))) << "answered";
    }
}

// A store read whole and found sound is trusted again on its schema alone.
TEST(StoreCheck, ASoundStoreReadWholeIsNotReadWholeAgain) {
    TempFolder dir("check-sound");
    const fs::path file = dir.path() / "prefs.db";
    fill(file, 10);
    leaveOpenAsAKilledRun(file, "INSERT INTO prefs VALUES ('ultima', 99999, 0, 1)");
    std::ofstream(damageMark(file)) << "";
    {
        LogCapture log;
        PrefsStore s(file);
        EXPECT_TRUE(log.contains("Preference store read whole before use"));
        EXPECT_EQ(s.getInt("ultima"), 1) << "the killed run's write is kept";
        EXPECT_FALSE(fs::exists(damageMark(file)));
    }
    LogCapture log;
    PrefsStore s(file);
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
    EXPECT_EQ(s.size(), 11);
}

}  // namespace
}  // namespace engine
