// The copy of the app the random player tries the way out on: it starts
// from the stores as they stand, what it writes stays in its own copies,
// and one that does not end is ended.
#include "app/explore_copy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/db/sqlite.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs_store.h"
#include "engine/storage/store_check.h"
#include "engine/testing/harness.h"
#include "engine/testing/store_faults.h"
#include "engine/testing/temp_folder.h"

namespace ondrel {
namespace {

using engine::PrefsStore;

TEST(ExploreCopy, StartsFromTheStoresAndWritesOnlyItsOwnCopies) {
    engine::Harness h;
    engine::TempFolder scratch("copy");
    PrefsStore::current().setInt("comunicacion_preguntas_estrellas", 2);
    const auto data = engine::Paths::current().data;
    const auto code = inCopy(scratch.path(), 60, [data] {
        PrefsStore& prefs = PrefsStore::current();
        const int seen = prefs.getInt("comunicacion_preguntas_estrellas");
        prefs.setInt("comunicacion_preguntas_estrellas", 5);
        return seen == 2 && engine::Paths::current().data != data ? 7 : 8;
    });
    EXPECT_EQ(code, 7);
    EXPECT_EQ(PrefsStore::current().getInt("comunicacion_preguntas_estrellas"), 2);
    PrefsStore::close();  // read again from the file
    EXPECT_EQ(PrefsStore::current().getInt("comunicacion_preguntas_estrellas"), 2);
}

TEST(ExploreCopy, ACopyThatDoesNotEndIsEnded) {
    engine::Harness h;
    engine::TempFolder scratch("copy");
    const auto started = std::chrono::steady_clock::now();
    const auto code = inCopy(scratch.path(), 0.3, [] {
        std::this_thread::sleep_for(std::chrono::seconds(30));
        return 0;
    });
    EXPECT_FALSE(code.has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

// A copy made while a store's whole check reads it on its own thread: the
// copy has none of the app's other threads, so nothing they held at that
// moment may stay held in it.
TEST(ExploreCopy, ACopyMadeWhileAStoreIsCheckedEnds) {
    engine::Harness h;
    engine::TempFolder dir("copy-check");
    const auto store = dir.path() / "store.db";
    engine::fillStore(store, 20000);
    int ended = 0, verdicts = 0;
    for (int round = 0; round < 40; ++round) {
        engine::checkWholeLater(store, std::chrono::milliseconds(0));
        std::this_thread::sleep_for(std::chrono::microseconds(200 * (round % 10)));
        const auto code = inCopy(dir.path() / ("copy" + std::to_string(round)), 5, [&] {
            engine::db::Database db((dir.path() / ("own" + std::to_string(round) + ".db")).string());
            db.exec("CREATE TABLE u (x TEXT); INSERT INTO u VALUES ('hola')");
            return db.query("SELECT x FROM u").size() == 1 ? 0 : 5;
        });
        ended += code == 0;
        verdicts += engine::wholeCheckVerdict(store) == engine::Verdict::Sound;  // the app's check ran to its end
        engine::forgetWholeChecks();
    }
    EXPECT_EQ(ended, 40);
    EXPECT_EQ(verdicts, 40);
}

}  // namespace
}  // namespace ondrel
