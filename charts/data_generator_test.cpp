/*
 * Checks the generator against a real SeriesData on an object inside an engine harness. The
 * category tests cover the names, the times and which lists are shared; the value tests cover
 * naming, ranges, replacement and regeneration in place. Most tests call the generating methods
 * directly through the Generator fixture, while the last one builds a scene so that awake does the
 * work.
 */
#include "charts/data_generator.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/testing/harness.h"

namespace ondrel::charts {
namespace {

using Kind = DataGenerator::CategoryType;

// Puts the data and the generator on one object and links them by handle, as a scene would. Both
// raw pointers refer to components inside the app of h, so they are valid only while the fixture
// lives.
struct Generator {
    Generator() {
        engine::Object& o = h.app().createObject("Datos");
        data = &o.addComponent<SeriesData>();
        gen = &o.addComponent<DataGenerator>();
        gen->seriesData = engine::Handle<SeriesData>(data);
    }
    engine::Harness h;
    SeriesData* data;
    DataGenerator* gen;
};

TEST(DataGeneratorCategories, EachKindGivesItsNamesOrItsTimesOfDay) {
    struct Case {
        Kind kind;
        size_t count;
        std::vector<std::pair<size_t, std::string>> samples;
    } cases[] = {
        {Kind::Week, 7, {{0, "Monday"}, {6, "Sunday"}}},
        {Kind::Week_short, 8, {{0, "Mon"}, {6, "Sun"}, {7, "PH"}}},
        {Kind::Month, 12, {{0, "Jan"}, {11, "Dec"}}},
        {Kind::Time_15, 96, {{0, "00:00"}, {1, "00:15"}, {2, "00:30"}, {3, "00:45"}, {4, "01:00"}, {95, "23:45"}}},
        {Kind::Time_30, 48, {{0, "00:00"}, {1, "00:30"}, {2, "01:00"}, {47, "23:30"}}},
        {Kind::Time_60, 24, {{0, "00:00"}, {1, "01:00"}, {13, "13:00"}, {23, "23:00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // A new fixture for each case keeps categories left by one kind from passing for the
        // result of the next.
        Generator g;
        g.gen->cateType = c.kind;
        g.gen->GenerateCategories();
        // A wrong count must end the test here, because the samples below index up to the last
        // expected entry, such as 95 for the quarter hours.
        ASSERT_EQ(g.data->categories.size(), c.count);
        for (const auto& [i, name] : c.samples) EXPECT_EQ(g.data->categories[i], name);
    }
}

TEST(DataGeneratorCategories, NamedKindsAndCustomHandOverTheVeryListTimesAreMadeAnew) {
    Generator a, b;
    a.gen->cateType = b.gen->cateType = Kind::Week;
    a.gen->GenerateCategories();
    b.gen->GenerateCategories();
    EXPECT_TRUE(a.data->categories.sameListAs(b.data->categories));
    EXPECT_TRUE(a.data->categories.sameListAs(DataGenerator::NamesOfWeekdays()));
    a.data->categories[0] = "Lunes";  // a change to one chart's categories shows in the other
    EXPECT_EQ(b.data->categories[0], "Lunes");
    // The weekday list is static and outlives this test, so the name is put back for whatever
    // reads the list later in the same process.
    a.data->categories[0] = "Monday";

    a.gen->cateType = Kind::Custom;
    a.gen->customCategory.push_back("Uno");
    a.gen->GenerateCategories();
    EXPECT_TRUE(a.data->categories.sameListAs(a.gen->customCategory));

    // Both generators use the same kind, so the two lists have equal contents and only their
    // identity can differ.
    a.gen->cateType = b.gen->cateType = Kind::Time_60;
    a.gen->GenerateCategories();
    b.gen->GenerateCategories();
    EXPECT_FALSE(a.data->categories.sameListAs(b.data->categories));
}

TEST(DataGeneratorValues, EachSeriesIsNamedWithTwoDigitsAndHoldsOneValueInRangePerCategory) {
    Generator g;
    g.gen->cateType = Kind::Month;
    // Ten is the smallest count that shows both the padded "01" and a number that fills two digits
    // by itself.
    g.gen->numberOfSeries = 10;
    g.gen->minValue = -2;
    g.gen->maxValue = 8;
    g.gen->GenerateCategories();
    // A leftover series makes the size check meaningful: appending would give 11 series instead of
    // 10.
    g.data->series.push_back(Series{"Vieja", {}, true});
    g.gen->GenerateRandomData();
    ASSERT_EQ(g.data->series.size(), 10u);  // the old list is replaced
    EXPECT_EQ(g.data->series[0].name, "Series01");
    EXPECT_EQ(g.data->series[9].name, "Series10");
    bool varied = false;
    for (const Series& s : g.data->series) {
        ASSERT_EQ(s.data.size(), 12u);
        EXPECT_TRUE(s.show);
        for (const DataRef& d : s.data) {
            EXPECT_GE(d->value, -2);
            EXPECT_LE(d->value, 8);
            EXPECT_TRUE(d->show);
            // Compares with the first value of the same series, so one differing value anywhere is
            // enough to show that the values are not constant.
            varied |= d->value != s.data[0]->value;
        }
    }
    EXPECT_TRUE(varied);

    g.gen->seriesBaseName = "Serie";
    g.gen->numberOfSeries = 1;
    g.gen->minValue = g.gen->maxValue = 3;  // both ends included
    g.gen->GenerateRandomData();
    ASSERT_EQ(g.data->series.size(), 1u);
    EXPECT_EQ(g.data->series[0].name, "Serie01");
    EXPECT_EQ(g.data->series[0].data[5]->value, 3);

    // With zero series the loop never runs, yet the old list is still replaced, which leaves it
    // empty.
    g.gen->numberOfSeries = 0;
    g.gen->GenerateRandomData();
    EXPECT_TRUE(g.data->series.empty());
}

TEST(DataGeneratorValues, RegeneratingChangesOnlyTheValues) {
    Generator g;
    g.gen->RegenerateRandomData();  // before any data: nothing happens
    EXPECT_TRUE(g.data->series.empty());

    g.gen->numberOfSeries = 2;
    g.gen->minValue = 0;
    // The wide range makes it very unlikely that a new draw repeats the old value.
    g.gen->maxValue = 1000;
    g.gen->GenerateCategories();
    g.gen->GenerateRandomData();
    g.data->series[1].show = false;
    g.data->series[0].data[2]->show = false;
    // Holds on to the first value object, so the later comparison tells a changed value from a
    // replaced object.
    const DataRef kept = g.data->series[0].data[0];
    std::vector<float> before;
    for (const Series& s : g.data->series)
        for (const DataRef& d : s.data) before.push_back(d->value);

    g.gen->RegenerateRandomData();
    // The index i walks the values in the same order in which before was filled, so each value is
    // compared with its own predecessor.
    size_t changed = 0, i = 0;
    for (const Series& s : g.data->series)
        for (const DataRef& d : s.data) changed += d->value != before[i++];
    // Two series over seven weekdays give 14 values, so at least 8 must differ. Asking for all 14
    // could fail on a chance repeat.
    EXPECT_GT(changed, before.size() / 2);
    EXPECT_EQ(g.data->series[0].data[0], kept);  // the same value objects, so a drawn chart sees them
    EXPECT_EQ(g.data->series[0].name, "Series01");
    EXPECT_FALSE(g.data->series[1].show);
    EXPECT_FALSE(g.data->series[0].data[2]->show);
    EXPECT_EQ(g.data->categories.size(), 7u);
}

TEST(DataGeneratorValues, GenerateOnCreationFillsTheDataWhenTheSceneIsBuilt) {
    engine::Harness h;
    SeriesData* data = nullptr;
    // The fields are set after addComponent, so this also relies on awake running only once the
    // builder has set them. The pointer is captured by reference because the component does not
    // exist until the scene is loaded.
    h.app().registerScene("Generador", [&data](engine::App& app) {
        engine::Object& o = app.createObject("Datos");
        data = &o.addComponent<SeriesData>();
        auto& gen = o.addComponent<DataGenerator>();
        gen.seriesData = engine::Handle<SeriesData>(data);
        gen.cateType = Kind::Week_short;
        gen.numberOfSeries = 3;
        gen.maxValue = 5;
        gen.generateOnCreation = true;
    });
    h.load("Generador");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->categories.size(), 8u);
    ASSERT_EQ(data->series.size(), 3u);
    // Eight values per series show that awake made the categories before the values; in the other
    // order the series would be empty.
    EXPECT_EQ(data->series[2].data.size(), 8u);
}

}  // namespace
}  // namespace ondrel::charts
