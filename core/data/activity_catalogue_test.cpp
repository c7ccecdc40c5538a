/*
 * Checks the catalogue's tables against each other and against literal samples. The first test
 * walks each area by its activityCount and so ties kAreaTable to the activity rows; the others
 * cover failed lookups, sample rows with their keys, and the intros. A new activity or intro needs
 * the counts here changed too.
 */
#include "core/data/activity_catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace ondrel {
namespace {

TEST(ActivityCatalogue, AreasHoldTheirActivitiesInCardOrder) {
    ASSERT_EQ(activities().size(), 28u);
    // Indexed by apartado; the five counts add up to the 28 rows asserted above.
    const int expected[] = {11, 5, 3, 5, 4};
    // Sets drop duplicates, so a stem or scene used twice leaves fewer than 28 entries at the end.
    std::set<std::string_view> stems, scenes;
    for (const auto& area : areas()) {
        SCOPED_TRACE(area.name);
        EXPECT_EQ(area.activityCount, expected[area.apartado]);
        for (int i = 0; i < area.activityCount; ++i) {
            const ActivityInfo* a = findActivity(area.apartado, i);
            // Stops the test here on a missing row, since the next lines dereference it.
            ASSERT_NE(a, nullptr) << i;
            EXPECT_TRUE(a->keyStem.starts_with(area.keyPrefix)) << a->keyStem;
            stems.insert(a->keyStem);
            scenes.insert(a->replayScene);
        }
        // The count is one past the last valid number, so a row found here means activityCount is
        // too low.
        EXPECT_EQ(findActivity(area.apartado, area.activityCount), nullptr);
    }
    EXPECT_EQ(stems.size(), 28u);
    EXPECT_EQ(scenes.size(), 28u);
}

TEST(ActivityCatalogue, LookupsOutOfRangeGiveNothing) {
    // {0, 11} and {2, 3} sit just past the last rows, 10 and 2.
    for (auto [ap, act] : {std::pair{-1, 0}, {5, 0}, {0, -1}, {0, 11}, {2, 3}})
        EXPECT_EQ(findActivity(ap, act), nullptr);
    EXPECT_EQ(findArea(5), nullptr);
    EXPECT_EQ(findArea(-1), nullptr);
    EXPECT_EQ(findIntro(0, 0), nullptr);
}

TEST(ActivityCatalogue, SampleRowsAndKeys) {
    const ActivityInfo* d = findActivity(0, 7);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->replayScene, "Autoestima_Detective");
    EXPECT_EQ(estrellasKey(d->keyStem), "autoestima_detective_estrellas");
    EXPECT_EQ(maxScoreKey(d->keyStem), "autoestima_detective_maxScore");
    EXPECT_FALSE(d->fixedPoints);
    EXPECT_TRUE(d->setsLast);
    // The three literal-language activities and the character builder leave
    // ultimaActividad to the results screen.
    int notSettingLast = 0;
    for (const auto& a : activities()) notSettingLast += a.setsLast ? 0 : 1;
    EXPECT_EQ(notSettingLast, 4);
    EXPECT_EQ(findArea(4)->submenuScene, "SubmenuHabilidades");
    EXPECT_EQ(findActivity(4, 3)->replayScene, "HabilidadesSociales_PautasSociales");
}

TEST(ActivityCatalogue, IntroScenes) {
    ASSERT_EQ(introScenes().size(), 3u);
    EXPECT_EQ(findIntro(1, 0)->scene, "Reconocimiento_IntroExpresiones");
    EXPECT_EQ(findIntro(3, 3)->scene, "Comunicacion_IntroUsoDePreguntas");
    EXPECT_EQ(findIntro(4, 0)->scene, "HabilidadesSociales_IntroContactoVisual");
    EXPECT_EQ(introShownKey(findActivity(3, 3)->keyStem), "comunicacion_preguntas_movie_already_shown");
}

}  // namespace
}  // namespace ondrel
