/*
 * Fills a SeriesData with category names of the chosen kind and with random values, so a chart has
 * something to draw. Values depend on categories: GenerateRandomData makes one value per category
 * present when it runs, so GenerateCategories has to come first, and awake keeps that order.
 * Without a seriesData the generating methods change nothing.
 */
#include "charts/data_generator.h"

#include <cstdio>

#include "engine/core/random.h"

namespace ondrel::charts {
namespace {

SharedList<std::string> listOf(std::initializer_list<const char*> names) {
    SharedList<std::string> list;
    for (const char* n : names) list.push_back(n);
    return list;
}

// "hh:mm" every `minutes` from 00:00 through the day.
SharedList<std::string> timesEvery(int minutes) {
    SharedList<std::string> list;
    char buf[16];
    // The end is exclusive, so "24:00" is never listed: a step of 15 stops after t = 1425,
    // "23:45", with 96 entries. The step must be above zero or the loop would not advance.
    for (int t = 0; t < 24 * 60; t += minutes) {
        std::snprintf(buf, sizeof buf, "%02d:%02d", t / 60, t % 60);
        list.push_back(buf);
    }
    return list;
}

float randomValue(float lo, float hi) { return engine::Random::forClass("DataGenerator").uniformFloat(lo, hi); }

}  // namespace

const SharedList<std::string>& DataGenerator::NamesOfWeekdays() {
    static const SharedList<std::string> list = listOf(
        {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"});
    return list;
}

const SharedList<std::string>& DataGenerator::NamesOfWeekdays_Short() {
    // Has eight entries, not seven, so this kind gives each series one value more than the long
    // weekday names do.
    static const SharedList<std::string> list = listOf({"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "PH"});
    return list;
}

const SharedList<std::string>& DataGenerator::NamesOfMonths() {
    static const SharedList<std::string> list = listOf(
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
    return list;
}

void DataGenerator::awake() {
    if (!generateOnCreation) return;
    GenerateCategories();
    GenerateRandomData();
}

void DataGenerator::GenerateCategories() {
    if (!seriesData) return;
    SharedList<std::string>& out = seriesData->categories;
    switch (cateType) {
        case CategoryType::Week:
            // This hands over the static list itself, not a copy, so writing to an element of
            // categories changes it for every chart using this kind.
            out = NamesOfWeekdays();
            break;
        case CategoryType::Week_short:
            out = NamesOfWeekdays_Short();
            break;
        case CategoryType::Month:
            out = NamesOfMonths();
            break;
        case CategoryType::Time_15:
            out = timesEvery(15);
            break;
        case CategoryType::Time_30:
            out = timesEvery(30);
            break;
        case CategoryType::Time_60:
            out = timesEvery(60);
            break;
        case CategoryType::Custom:
            out = customCategory;
            break;
    }
}

void DataGenerator::GenerateRandomData() {
    if (!seriesData) return;
    seriesData->series = {};
    char number[16];
    for (int i = 1; i <= numberOfSeries; ++i) {
        // Pads to at least two digits: 1 gives "01", 10 gives "10" and 100 gives "100".
        std::snprintf(number, sizeof number, "%02d", i);
        Series s;
        s.name = seriesBaseName + number;
        for (size_t c = 0; c < seriesData->categories.size(); ++c) s.addData(randomValue(minValue, maxValue));
        seriesData->series.push_back(std::move(s));
    }
}

void DataGenerator::RegenerateRandomData() {
    if (!seriesData) return;
    // Writes into the existing value objects, so the number of values, the names and the show
    // flags stay as they are.
    for (Series& s : seriesData->series)
        for (const DataRef& d : s.data)
            if (d) d->value = randomValue(minValue, maxValue);
}

}  // namespace ondrel::charts
