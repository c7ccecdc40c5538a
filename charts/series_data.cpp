/*
 * Appends values to a series and copies whole sets of series with fresh Data objects.
 */
#include "charts/series_data.h"

namespace ondrel::charts {

// Copying the SharedList itself would share one category list between both owners.
SeriesData::SeriesData(const SeriesData& o)
    : engine::Component(o), categories(std::make_shared<std::vector<std::string>>(o.categories.get())) {
    for (const Series& s : o.series) {
        Series copy{s.name, {}, s.show};
        for (const DataRef& d : s.data) copy.data.push_back(std::make_shared<Data>(*d));
        series.push_back(std::move(copy));
    }
}

void Series::addData(float value) { data.push_back(std::make_shared<Data>(Data{"", value, true})); }

}  // namespace ondrel::charts
