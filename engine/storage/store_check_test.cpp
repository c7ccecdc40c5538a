#include "engine/storage/store_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "engine/testing/store_faults.h"
#include "engine/testing/temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// How deep an open reads: the schema of a store closed cleanly; all of it
// when a run left it open (its -wal) or a read found damage (the mark).
TEST(StoreCheck, AStoreIsReadWholeOnlyWhenInDoubt) {
    TempFolder dir("check-depth");
    const fs::path file = dir.path() / "store.db";
    fillStore(file, 2000);
    std::string why;
    EXPECT_EQ(checkDepthFor(file, why), CheckDepth::Schema);
    leaveOpenAsAKilledRun(file, "INSERT INTO t (texto) VALUES ('ultima')");
    EXPECT_EQ(checkDepthFor(file, why), CheckDepth::Whole);
    EXPECT_EQ(why, "left open by a run that did not end, or open in another copy");
    db::Database(file.string()).exec("PRAGMA wal_checkpoint(TRUNCATE)");
    fs::remove(file.string() + "-wal");
    watchForDamage(file);
    damageMiddlePage(file);
    {
        db::Database db(file.string());
        EXPECT_THROW(db.query("SELECT count(*) FROM t"), db::DbError);
    }
    EXPECT_EQ(checkDepthFor(file, why), CheckDepth::Whole);
    EXPECT_EQ(why, "a read found damage in it");
    forgetDamageSeen(file);
    EXPECT_EQ(checkDepthFor(file, why), CheckDepth::Schema);
}

// The whole check on its own thread: asked a moment ahead, started at once
// when a write waits for it, and its verdict what the store holds.
TEST(StoreCheck, TheWholeCheckOnItsThreadFindsWhatTheSchemaDoesNot) {
    TempFolder dir("check-later");
    const fs::path sound = dir.path() / "sano.db", damaged = dir.path() / "danado.db";
    fillStore(sound, 20000);
    fillStore(damaged, 20000);
    damageMiddlePage(damaged);
    {
        db::Database db(damaged.string());
        EXPECT_EQ(storeDamage(db, CheckDepth::Schema), "") << "the schema alone does not show it";
    }
    for (const fs::path& f : {sound, damaged}) {
        EXPECT_EQ(awaitWholeCheck(f), Verdict::Unchecked);
        checkWholeLater(f, 1h);
        EXPECT_EQ(wholeCheckVerdict(f), Verdict::Unchecked) << "still waiting to start";
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(awaitWholeCheck(sound), Verdict::Sound);
    EXPECT_EQ(awaitWholeCheck(damaged), Verdict::Damaged);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << "the wait started the checks";
    EXPECT_EQ(wholeCheckVerdict(damaged), Verdict::Damaged);
    settleWholeCheck(damaged, Verdict::Sound);  // repaired by its open
    EXPECT_EQ(wholeCheckVerdict(damaged), Verdict::Sound);
    forgetWholeChecks();
    EXPECT_EQ(wholeCheckVerdict(sound), Verdict::Unchecked);
    // The check leaves the store as a clean end left it, or the next start
    // would read it whole.
    for (const fs::path& f : {sound, damaged}) {
        std::string why;
        EXPECT_FALSE(fs::exists(f.string() + "-wal")) << f;
        EXPECT_EQ(checkDepthFor(f, why), CheckDepth::Schema) << why;
    }
}

// A check still waiting, or reading, ends at once with the run.
TEST(StoreCheck, AWaitingCheckEndsAtOnceWithTheRun) {
    TempFolder dir("check-end");
    const fs::path file = dir.path() / "store.db";
    fillStore(file, 1000);
    checkWholeLater(file, 1h);
    const auto start = std::chrono::steady_clock::now();
    forgetWholeChecks();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

}  // namespace
}  // namespace engine
