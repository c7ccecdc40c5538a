#include "activities/selfesteem/canvas/fresh_pages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ondrel::canvas {
namespace {

// Small and large (pages of their own) alike: the bytes held stay, and a
// new size holds only the value asked for.
TEST(FreshPages, ReservedTheBytesStayAndAssignedTheyAreTheValue) {
    for (const size_t count : {size_t{100}, size_t{3} << 20}) {
        Bytes b = {1, 2, 3};
        ReserveFresh(b, count);
        EXPECT_GE(b.capacity(), count);
        EXPECT_EQ(b, (Bytes{1, 2, 3}));
        AssignFresh(b, count, 255);
        ASSERT_EQ(b.size(), count);
        EXPECT_TRUE(std::all_of(b.begin(), b.end(), [](uint8_t v) { return v == 255; }));
        AssignFresh(b, 10, 0);
        EXPECT_EQ(b, Bytes(10, 0));
    }
}

}  // namespace
}  // namespace ondrel::canvas
