#include "core/data/lost_rows.h"

#include <gtest/gtest.h>

#include "engine/testing/temp_folder.h"

namespace ondrel {
namespace {

// Losses noted by each repair add up until the child is told, in words
// that say how many of what.
TEST(LostRows, AddUpUntilToldInPlainWords) {
    engine::TempFolder folder("lost", true);
    EXPECT_FALSE(lostToTell());
    noteLost({});
    EXPECT_FALSE(lostToTell()) << "nothing lost, nothing noted";
    noteLost({1, 0, 0, false});
    noteLost({2, 1, 3, false});
    ASSERT_TRUE(lostToTell());
    EXPECT_EQ(lostToTell()->scores, 3);
    EXPECT_EQ(lostNotice(*lostToTell()), "Se perdieron 3 puntajes, 1 registro del diario y 3 datos de tu perfil.");
    lostTold();
    EXPECT_FALSE(lostToTell());
    const struct {
        LostRows lost;
        const char* said;
    } cases[] = {
        {{1, 0, 0, false}, "Se perdió 1 puntaje."},
        {{0, 2, 0, false}, "Se perdieron 2 registros del diario."},
        {{0, 0, 1, true}, "Se perdió 1 dato de tu perfil y quizá algo más."},
        {{0, 0, 0, true}, "Se perdió algo de lo que guardaste."},
    };
    for (const auto& c : cases) EXPECT_EQ(lostNotice(c.lost), c.said);
}

}  // namespace
}  // namespace ondrel
