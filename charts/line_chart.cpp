/*
 * Builds the drawn parts of a line chart: one item per category, segments between neighbouring
 * items, and an optional shade per series painted pixel by pixel into a texture. Init prepares the
 * value range, and InitItems then depends on it for zeroRatio and, in the shades, for minRange and
 * maxRange. Items are made from left to right, because each one is joined to the next as soon as
 * that one has its points.
 */
#include "charts/line_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "charts/line_chart_item.h"
#include "charts/plot_geometry.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace ondrel::charts {
namespace {

struct Rgba8 {
    uint8_t r, g, b, a;
};

Rgba8 bytesOf(engine::Color c) {
    using engine::Color;
    return {Color::toByte(c.r), Color::toByte(c.g), Color::toByte(c.b), Color::toByte(c.a)};
}

void put(engine::Texture& tex, int x, int y, Rgba8 c) {
    // Pixels lie row by row with four bytes each: in a texture 10 wide, x = 3 and y = 2 start at
    // byte 92. Nothing is checked here, so callers must keep x and y inside the texture.
    uint8_t* p = tex.pixels().data() + (static_cast<size_t>(y) * tex.width() + x) * 4;
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

// Colours rows from `from` down to the last row that is at least `until`
// (rows inside the texture only).
void fillDown(engine::Texture& tex, int column, float from, float until, Rgba8 c) {
    // The start is cut to a whole row and capped at the top one: from 7.8 until 2.5 colours rows 7
    // down to 3.
    const int top = std::min(static_cast<int>(from), tex.height() - 1);
    for (int row = top; row >= 0 && static_cast<float>(row) >= until; --row) put(tex, column, row, c);
}

// The strip between series k's line and the zero line, from its first
// point to its last, in the series colour at the shade's alpha; clear
// elsewhere. Rows count from the bottom.
std::shared_ptr<engine::Texture> shadeTexture(const LineChart& chart, size_t k, engine::Vec2 plot) {
    const Series& s = chart.seriesData->series[k];
    // A size that is not finite becomes 0, as converting it to int would be undefined.
    const int w = static_cast<int>(finiteOr(plot.x, 0)), h = static_cast<int>(finiteOr(plot.y, 0));
    auto tex = std::make_shared<engine::Texture>(w, h);
    engine::Color colour = chart.options->paletteColor(static_cast<int>(k));
    // Clear pixels keep the series' red, green and blue, so smoothing along the edge of the strip
    // brings in no foreign colour.
    colour.a = 0;
    const Rgba8 clear = bytesOf(colour);
    colour.a = chart.options->plotOptions.lineChartOption.shadeTransparency;
    const Rgba8 fill = bytesOf(colour);
    for (int y = 0; y < tex->height(); ++y)
        for (int x = 0; x < tex->width(); ++x) put(*tex, x, y, clear);

    const size_t n = chart.seriesData->categories.size();
    const float W = static_cast<float>(tex->width()), H = static_cast<float>(tex->height());
    const float span = chart.maxRange - chart.minRange;
    const float c = n ? W / static_cast<float>(n) : 0;
    const float z = finiteOr(chart.zeroRatio, 0) * H;
    // Each step covers the columns from the centre of cell j to the centre of the next. With W =
    // 100 and five categories, c is 20 and j = 0 fills columns 10 to 29. A series shorter than the
    // categories ends early.
    for (size_t j = 0; j + 1 < n && j + 1 < s.data.size(); ++j) {
        const float a = s.data[j]->value, b = s.data[j + 1]->value;
        const float ya = valueRatio(chart, a) * H;
        // Rows gained per column: from 2 to 6 with a span of 10, H = 50 and c = 20 gives 4 / 10 *
        // 50 / 20 = 1. An empty span gives a flat line instead of a division by zero.
        const float slope = span > 0 && c > 0 ? finiteOr((b - a) / span * H / c, 0) : 0;
        const float t = c * (static_cast<float>(j) + 0.5f);
        const int end = std::min(static_cast<int>(c * (static_cast<float>(j) + 1.5f)), tex->width());
        for (int x = std::max(static_cast<int>(t), 0); x < end; ++x) {
            const float y = ya + slope * (static_cast<float>(x) - t);
            // One call serves each side of the zero line. With z = 20, a line at y = 30 is filled
            // by the first call, rows 30 to 20; at y = 12 the first colours nothing and the second
            // fills rows 20 to 12.
            fillDown(*tex, x, y, z, fill);
            if (y <= std::trunc(z)) fillDown(*tex, x, z, y, fill);
        }
    }
    tex->apply();
    return tex;
}

// One shade per shown series, each moved behind everything else of the plot.
void makeShades(LineChart& chart) {
    const engine::Vec2 plot = chart.plotSize();
    const auto& series = chart.seriesData->series;
    for (size_t k = 0; k < series.size(); ++k) {
        // Hidden series get no entry, so positions in itemShadeList are not series indices, while
        // k still picks the right colour.
        if (!series[k].show) continue;
        engine::Object* copy = copyOf(chart.shadeTemplate, chart.chartRect->object());
        if (!copy) return;
        // Each later shade goes behind the earlier ones, which leaves the first shown series in
        // front, in line with the order of the points.
        copy->setAsFirstSibling();
        auto* image = copy->getComponent<engine::RawImage>();
        if (!image) continue;
        image->texture = shadeTexture(chart, k, plot);
        chart.itemShadeList.emplace_back(image);
    }
}

}  // namespace

void LineChart::Init() { InitValueRange(); }

void LineChart::InitItems() {
    if (!options || !seriesData) return;
    engine::Object* row = makeItemRow(*this);
    if (!row) return;
    const auto& categories = seriesData->categories;
    const float cell = categories.empty() ? 0 : plotSize().x / static_cast<float>(categories.size());
    LineChartItem* previous = nullptr;
    for (size_t i = 0; i < categories.size(); ++i) {
        engine::Object* copy = makeItem(*this, *row);
        auto* item = copy ? copy->getComponent<LineChartItem>() : nullptr;
        if (!item) return;
        // The chart and the values must be set before UpdateItem, which reads both to make the
        // points.
        item->parentChart = engine::Handle<ChartBase>(this);
        item->category = categories[i];
        item->dataList = valuesAt(*seriesData, i);
        // Items sit at the centres of their cells: a plot 300 wide with three categories gives x =
        // 50, 150 and 250.
        item->UpdateItem((static_cast<float>(i) + 0.5f) * cell, zeroRatio);
        itemList.emplace_back(item);
        // The segments belong to the item on their left and can be made only now that this item's
        // points exist, so the last item gets none.
        if (previous) previous->UpdateLine(*item);
        previous = item;
    }
    if (options->plotOptions.lineChartOption.enableShade) makeShades(*this);
}

void LineChart::remap(const engine::CloneMap& map) {
    ChartBase::remap(map);
    shadeTemplate.remap(map);
}

}  // namespace ondrel::charts
