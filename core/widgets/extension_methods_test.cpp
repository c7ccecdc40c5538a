/*
 * Checks the angle and index wrapping of MyMath and the float searches of ExtensionMethods,
 * including ties, values outside the list and failed matches.
 */
#include "core/widgets/extension_methods.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/widgets/my_math.h"

namespace ondrel::Velmar {
namespace {

TEST(PagedMath, WrapsAnglesAndIndexes) {
    // Values beyond max shift by twice max: 100 with max 90 drops by 180 to -80, and -190 with max
    // 180 rises by 360 to 170.
    struct Case {
        float value, max, expected;
    } angles[] = {
        {0, 90, 0}, {45, 90, 45}, {100, 90, -80}, {-100, 90, 80}, {270, 180, -90}, {-190, 180, 170},
    };
    for (auto c : angles) EXPECT_FLOAT_EQ(MyMath::EnhancedRepeat(c.value, c.max), c.expected) << c.value;
    EXPECT_EQ(MyMath::Repeat(-1, 4), 3);
    EXPECT_EQ(MyMath::Repeat(4, 4), 0);
    EXPECT_EQ(MyMath::Repeat(3, 0), 0);
    EXPECT_NEAR(MyMath::AngleFromLength(0, 100), 0, 1e-4);
    EXPECT_NEAR(MyMath::AngleFromLength(100, 100), 35.26439f, 1e-3);  // atan(s / sqrt(s^2 + r^2))
    EXPECT_EQ(MyMath::AngleFromLength(30, 0), 0);
}

TEST(PagedMath, NearestSearches) {
    const std::vector<float> v{0, 45, 90, 135, 180};
    int i = -1;
    // 22.5 lies equally far from 0 and 45, so the lower index wins; 23 is just past the midpoint.
    struct Case {
        float value;
        int nearest;
    } cases[] = {{10, 0}, {22.5f, 0}, {23, 1}, {170, 4}, {-5, 0}};
    for (auto c : cases) {
        EXPECT_TRUE(ExtensionMethods::NearestAbsolute(c.value, v, i));
        EXPECT_EQ(i, c.nearest) << c.value;
    }
    EXPECT_EQ(ExtensionMethods::Nearest(50, v, Sign::Positive), 1);   // nearest below
    EXPECT_EQ(ExtensionMethods::Nearest(50, v, Sign::Negative), 2);   // nearest at or above
    EXPECT_EQ(ExtensionMethods::Nearest(-10, v, Sign::Positive), 0);  // nothing below: at or above
    EXPECT_TRUE(ExtensionMethods::isApproximately(89.5f, v, 1, i));
    EXPECT_EQ(i, 2);
    // The entry closest to 60 is 45, 15 away, so the search fails and resets i from 2 to 0.
    EXPECT_FALSE(ExtensionMethods::isApproximately(v, 60, 1, i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(ExtensionMethods::IsEqual(3, {1, 3}));
    EXPECT_TRUE(ExtensionMethods::IsDifferent(2, {1, 3}));
}

}  // namespace
}  // namespace ondrel::Velmar
