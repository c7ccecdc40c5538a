#pragma once
// Demo data: category names of a chosen kind and random values, so a chart
// can be shown without real data. It never rebuilds a chart by itself.
#include <memory>
#include <string>
#include <vector>

#include "charts/series_data.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace ondrel::charts {

class DataGenerator : public engine::Component {
public:
    enum class CategoryType { Week = 0, Week_short = 1, Month = 2, Time_15 = 3, Time_30 = 4, Time_60 = 5, Custom = 6 };

    // Shared by every generator: the very same lists.
    static const SharedList<std::string>& NamesOfWeekdays();
    static const SharedList<std::string>& NamesOfWeekdays_Short();
    static const SharedList<std::string>& NamesOfMonths();

    engine::Handle<SeriesData> seriesData;
    float minValue = 0;
    float maxValue = 0;
    CategoryType cateType = CategoryType::Week;
    SharedList<std::string> customCategory;
    int numberOfSeries = 1;
    std::string seriesBaseName = "Series";
    bool generateOnCreation = false;

    void GenerateCategories();
    void GenerateRandomData();
    void RegenerateRandomData();

    void awake() override;
};

}  // namespace ondrel::charts
