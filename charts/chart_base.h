#pragma once
// The frame of every chart: tooltip, titles, legend, axis titles, category
// labels and plot area, placed edge by edge in the chart's own rect; the
// value axis and the items are further steps that the chart kinds fill.
//
// All placed rects have their pivot in the middle; positions grow right
// and up, in screen units.
#include <string>
#include <vector>

#include "charts/options.h"
#include "charts/series_data.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/events.h"

namespace engine {
class Object;
class RectTransform;
class Image;
class Text;
}  // namespace engine

namespace ondrel::charts {

class Chart;
class ToolTip;
class LegendItem;
class XAxisItem;
class YAxisItem;
class HorizontalGridLine;

class ChartBase : public engine::Component {
public:
    using ObjectRef = engine::Handle<engine::Object>;
    // A title's box is its measured width times this (see addTitle).
    static constexpr float kTitleRoom = 1.05f;

    ObjectRef horizontalLayoutRectTemplate;
    ObjectRef verticalLayoutRectTemplate;
    ObjectRef blankRectTemplate;
    ObjectRef verticalLegendRectTemplate;
    ObjectRef horizontalLegendRectTemplate;
    ObjectRef itemTemplate;
    ObjectRef legendItemTemplate;
    ObjectRef toolTipTemplate;
    ObjectRef titleTemplate;
    ObjectRef xAxisItemTemplate;
    ObjectRef yAxisItemTemplate;
    ObjectRef horizontalGridLineTemplate;
    ObjectRef thresholdLineTemplate;

    engine::Handle<Options> options;
    engine::Handle<SeriesData> seriesData;
    engine::Handle<Chart> controller;

    float top = 0, bottom = 0, left = 0, right = 0;
    bool useLongLabel = false;
    int numberOfSteps = 1;
    float stepSize = 0;
    float minRange = 0, maxRange = 0;
    float zeroLine = 0;
    float zeroRatio = 0;
    std::string format = "N0";

    engine::Handle<engine::RectTransform> chartRect;
    engine::Handle<engine::RectTransform> itemRect;
    engine::Handle<engine::RectTransform> xAxisRect;
    engine::Handle<engine::RectTransform> yAxisRect;
    engine::Handle<engine::RectTransform> horizontalGridRect;
    engine::Handle<engine::RectTransform> legendRect;
    engine::Handle<ToolTip> tooltip;
    // With `fixedFrame`: the layer of the titles and the value axis that
    // stays put while the chart scrolls, and the backing of the axis column.
    engine::Handle<engine::RectTransform> frameRect;
    engine::Handle<engine::RectTransform> frameBacking;

    std::vector<engine::Handle<XAxisItem>> xAxisItemList;
    std::vector<engine::Handle<YAxisItem>> yAxisItemList;
    std::vector<engine::Handle<HorizontalGridLine>> horizontalGridItemList;
    std::vector<engine::Handle<LegendItem>> legendList;

    // The build steps, in the order UpdateChart runs them.
    virtual void Init() {}
    virtual void InitToolTip();
    virtual void InitMainTitle();
    virtual void InitSubTitle();
    virtual void InitLegend();
    virtual void InitYAxisTitle();
    virtual void InitYAxisLabel();
    virtual void InitXAxisTitle();
    virtual void InitXAxisLabel();
    virtual void InitChartRect();
    virtual void InitHorizontalGridLine();
    virtual void InitItems() {}
    virtual void InitHorizontalThresholdLine();

    void UpdateChart();
    void UpdateTooltip();
    void UpdateLegend(int index);
    // Moves the tooltip into the part of the chart seen: the chart's rect,
    // within the nearest mask above it (a scrolled month's view), and right
    // of `cover` (the fixed axis column) when there is one.
    static void keepInside(engine::RectTransform& tip, const engine::RectTransform& chart,
                           const engine::RectTransform* cover = nullptr);
    // Moves the fixed frame back by how far the scroll view round the chart
    // has moved it, so the titles and the value axis stay put on screen.
    void followScroll();

    // Whether the chart is a pie (no value axis); read from the controller.
    bool isPie() const;
    // Plot area size in screen units (0, 0 before InitChartRect).
    engine::Vec2 plotSize() const;
    // Offset from the chart's centre of the middle of the part seen at rest,
    // between the given margins.
    float shownCentre(float leftMargin, float rightMargin) const;

    void remap(const engine::CloneMap& map) override;

protected:
    // The value-axis step that bar and line charts run as their Init:
    // range, step, label format, zero line and zero ratio.
    void InitValueRange();
    // Copies a template under `parent` (active) and returns the copy.
    engine::Object& copyTemplate(const ObjectRef& tpl, engine::Object& parent);
    // Sets text, colour, font and size of a label from the options and
    // returns its measured size (text width, font size x 1.2).
    engine::Vec2 setLabel(engine::Text& label, const std::string& text, Color color, const ChartFont& font,
                          int fontSize) const;

private:
    engine::Vec2 chartSize() const;
    // The fixed frame's layer (first) and its backing; the object the titles
    // and the value column go into: that layer, or the chart itself.
    void InitFixedFrame();
    engine::Object& frameParent();
    // The axis column's backing from the chart's left edge to the plot, and
    // the value axis's line along the plot's left edge.
    void finishFixedFrame();
    // How far the scroll view's content has moved left of the view's edge,
    // in the chart's units (0 outside a scroll view).
    float scrolledBy() const;
    // Decimals of the value labels: none for steps of 1 or more, else
    // enough to reach the step's first significant digit.
    int labelDecimals() const;
    // A copy of the title template with that text, placed by the caller;
    // `size` receives its measured size.
    engine::Object& addTitle(const std::string& text, Color color, const ChartFont& font, int fontSize,
                             engine::Vec2& size);
    void addLegendEntry(int index, const Series& series);
    void addCategoryLabel(int index, bool turned);
    // The x-axis title and label row take `height` off the value column's foot.
    void shortenValueColumn(float height);
};

}  // namespace ondrel::charts
