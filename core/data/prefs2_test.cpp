/*
 * Checks on an in-memory store that GetBool accepts the int 1 alone and that SetBool writes 1 or
 * 0.
 */
#include "core/data/prefs2.h"

#include <gtest/gtest.h>

#include "engine/storage/prefs_store.h"

namespace ondrel {
namespace {

TEST(Prefs2, TrueOnlyForTheInt1) {
    engine::PrefsStore::useInMemory();
    auto& store = engine::PrefsStore::current();
    store.setInt("one", 1);
    store.setInt("zero", 0);
    store.setInt("two", 2);
    store.setInt("minus", -1);
    // A float 1 and the text "1" are stored under another type, so they read as false too.
    store.setFloat("float1", 1.f);
    store.setString("text1", "1");
    for (const char* key : {"zero", "two", "minus", "float1", "text1", "absent"})
        EXPECT_FALSE(Prefs2::GetBool(key)) << key;
    EXPECT_TRUE(Prefs2::GetBool("one"));

    Prefs2::SetBool("flag", true);
    EXPECT_EQ(store.getInt("flag", -1), 1);
    Prefs2::SetBool("flag", false);
    EXPECT_EQ(store.getInt("flag", -1), 0);
    engine::PrefsStore::close();
}

}  // namespace
}  // namespace ondrel
