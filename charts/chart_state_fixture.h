#pragma once
// Test fixture: a chart kind on a screen canvas with its state set by hand
// (plot and category rects, value range, options, series), the real item
// templates, and a row that shares its width out in equal cells. Items are
// built by calling InitItems directly.
#include <string>
#include <type_traits>
#include <vector>

#include "charts/bar_chart.h"
#include "charts/chart_builder.h"
#include "charts/item_templates.h"
#include "charts/line_chart.h"
#include "charts/pie_chart.h"
#include "charts/tool_tip.h"
#include "core/widgets/ui_kit.h"
#include "engine/testing/harness.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel::charts::testing {

template <class Kind>
class ChartState {
public:
    explicit ChartState(engine::Vec2 plot = {500, 300}) {
        engine::App& app = h.app();
        engine::Object& canvas = kit::screenCanvas(app);
        root = &app.createObject("Grafica", &canvas);
        engine::rectOf(*root).sizeDelta = plot;
        options = &root->addComponent<Options>();
        data = &root->addComponent<SeriesData>();
        chart = &root->addComponent<Kind>();
        chart->options = engine::Handle<Options>(options);
        chart->seriesData = engine::Handle<SeriesData>(data);

        holder = &app.createObject("Plantillas");
        holder->setActive(false);
        if constexpr (std::is_same_v<Kind, BarChart>) addBarItemTemplates(*chart, *holder);
        if constexpr (std::is_same_v<Kind, LineChart>) addLineItemTemplates(*chart, *holder);
        if constexpr (std::is_same_v<Kind, PieChart>) addPieItemTemplates(*chart, *holder);
        engine::Object& row = app.createObject("Fila", holder);
        engine::rectOf(row).stretch();
        row.addComponent<engine::HorizontalLayoutGroup>().equalCells = true;
        chart->horizontalLayoutRectTemplate = engine::Handle<engine::Object>(&row);

        engine::Object& area = app.createObject("AreaDeGrafica", root);
        engine::rectOf(area).stretch();
        chart->chartRect = engine::Handle<engine::RectTransform>(&engine::rectOf(area));
        engine::Object& categories = app.createObject("FilaCategorias", root);
        engine::rectOf(categories).sizeDelta = {plot.x, 20};
        chart->xAxisRect = engine::Handle<engine::RectTransform>(&engine::rectOf(categories));
    }

    void range(float minRange, float maxRange, float zeroRatio) {
        chart->minRange = minRange;
        chart->maxRange = maxRange;
        chart->zeroRatio = zeroRatio;
    }
    // The reference holds until the next series is added.
    Series& series(std::string name, const std::vector<float>& values) {
        Series s;
        s.name = std::move(name);
        for (float v : values) s.addData(v);
        data->series.push_back(std::move(s));
        return data->series.back();
    }
    void categories(int n) {
        for (int i = 0; i < n; ++i) data->categories.push_back(std::to_string(i + 1));
    }
    // A tooltip object like the frame makes: inactive, with a label.
    ToolTip& tooltip() {
        engine::Object& tip = h.app().createObject("ToolTip", root);
        engine::rectOf(tip).sizeDelta = {10, 10};
        auto& t = tip.addComponent<ToolTip>();
        engine::Object& label = h.app().createObject("Texto", &tip);
        auto& text = label.addComponent<engine::Text>();
        text.wrap = false;
        t.tooltipText = engine::Handle<engine::Text>(&text);
        tip.setActive(false);
        chart->tooltip = engine::Handle<ToolTip>(&t);
        return t;
    }
    Kind& draw() {
        chart->InitItems();
        engine::LayoutGroup::applyAll(h.app());
        return *chart;
    }
    engine::RectTransform& plot() const { return *chart->chartRect; }

    engine::Harness h;
    engine::Object* root = nullptr;
    engine::Object* holder = nullptr;
    Options* options = nullptr;
    SeriesData* data = nullptr;
    Kind* chart = nullptr;
};

// A chart built the way screens build one: the real templates, a first
// frame (the Chart draws when it starts), then UpdateChart for rebuilds.
class BuiltChart {
public:
    explicit BuiltChart(ChartType type, kit::Box box = {0, 0, 640, 420})
        : parts_(addChart(kit::screenCanvas(h.app()), "Grafica", box, type)),
          chart(parts_.chart),
          options(parts_.options),
          data(parts_.data) {}

    // The reference holds until the next series is added.
    Series& series(std::string name, const std::vector<float>& values) {
        Series s;
        s.name = std::move(name);
        for (float v : values) s.addData(v);
        data.series.push_back(std::move(s));
        return data.series.back();
    }
    void categories(const std::vector<std::string>& names) {
        for (const auto& n : names) data.categories.push_back(n);
    }
    // The first frame draws; later calls rebuild. Returns the kind drawn.
    template <class Kind>
    Kind& draw() {
        if (chart.started())
            chart.UpdateChart();
        else
            h.step();
        Kind* kind = dynamic_cast<Kind*>(chart.chart.get());
        EXPECT_NE(kind, nullptr);
        return *kind;
    }
    void pointerAt(engine::Vec2 screen) {
        engine::Input::current().queuePointer({engine::PointerInput::Phase::Move, 0, screen});
        h.step();
    }

    engine::Harness h;

private:
    ChartParts parts_;

public:
    Chart& chart;
    Options& options;
    SeriesData& data;
};

// Screen corners of a rect relative to the plot's lower-left corner.
inline engine::Vec2 inPlot(const engine::RectTransform& plot, engine::Vec2 screen) {
    engine::Vec2 corners[4];
    plot.screenCorners(corners);
    return screen - corners[0];
}

}  // namespace ondrel::charts::testing
