#include "engine/core/kept_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

struct Thing {
    size_t bytes;
};
size_t bytesOf(const Thing& t) { return t.bytes; }

// At a load that would pass the limit, those nobody else holds go, the
// least recently asked for first; those in use stay whatever their size; a
// stored null (a missing file) is remembered.
TEST(KeptCache, LetsGoOfTheLeastRecentlyAskedForThatNobodyHolds) {
    KeptCache<Thing> cache{100, bytesOf};
    auto put = [&cache](const std::string& key, size_t bytes) {
        auto t = std::make_shared<Thing>(Thing{bytes});
        cache.put(key, t);
        return t;
    };
    auto kept = [&cache](const std::string& key) { return cache.find(key).has_value(); };
    const auto held = put("en uso", 500);
    put("a", 40);
    put("b", 40);
    EXPECT_TRUE(kept("a"));  // now asked for after "b"
    put("c", 40);
    EXPECT_FALSE(kept("b"));
    for (const char* key : {"a", "c", "en uso"}) EXPECT_TRUE(kept(key)) << key;
    EXPECT_EQ(cache.unusedBytes(), 80u) << "within the limit once the new one is let go";
    EXPECT_EQ(cache.find("en uso").value(), held);

    cache.put("falta", nullptr);
    ASSERT_TRUE(kept("falta"));
    EXPECT_EQ(*cache.find("falta"), nullptr);
    EXPECT_FALSE(kept("nunca"));
}

}  // namespace
}  // namespace engine
