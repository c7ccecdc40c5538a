/*
 * Draws a pie as copies of one ring picture, each filled by its share and turned to its start,
 * then sets labels around it and joins them to their slices. UpdateItem drives the build:
 * makeSlices records a share and a middle direction per entry, and labels, leader lines and hit
 * testing work from those. These lists run parallel to the series, so a hidden entry keeps its
 * place with a share of 0. After that, pointer events and the frame update go through follow,
 * which grows the slice under the pointer and fills the tooltip.
 */
#include "charts/pie_chart_item.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "charts/chart_helper.h"
#include "charts/plot_geometry.h"
#include "charts/tool_tip.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel::charts {
namespace {

using engine::Vec2;

constexpr float kPi = 3.14159f;
constexpr float kHoverScale = 1.05f;

// Largest a with a * a <= v (v >= 0).
int64_t floorSqrt(int64_t v) {
    // The double root can be off by one for large v, so the two loops settle the result in exact
    // integers.
    auto a = static_cast<int64_t>(std::sqrt(static_cast<double>(v)));
    while (a * a > v) --a;
    while ((a + 1) * (a + 1) <= v) ++a;
    return a;
}

// Smallest a >= 0 with a * a >= v.
int64_t ceilSqrt(int64_t v) {
    // Rows that pass above or below the hole arrive with a negative v. A result of 0 makes their
    // two spans meet at the centre column.
    if (v <= 0) return 0;
    int64_t a = floorSqrt(v);
    return a * a == v ? a : a + 1;
}

// The ring picture: opaque white where the squared distance of a pixel
// from the centre (whole numbers) lies within r^2..R^2, clear white
// elsewhere. Built row by row from the two spans each row keeps.
std::shared_ptr<engine::Texture> ringTexture(float size, float outerSize, float innerSize) {
    // Two texels per unit of size, at most 1000 a side: a size of 150.7 gives 300. The size must
    // be finite, which UpdateItem sees to.
    const int n = static_cast<int>(std::clamp(2 * std::trunc(size), 0.f, 1000.f));
    auto tex = std::make_shared<engine::Texture>(n, n);
    const int64_t h = n / 2;
    const auto outer = static_cast<int64_t>(std::clamp(outerSize, 0.f, 1.f) * static_cast<float>(h));
    const auto inner = static_cast<int64_t>(std::clamp(innerSize, 0.f, 1.f) * static_cast<float>(h));
    // Buffers follow the texture's real width, not n, and the row loop leaves any rows from n
    // upward clear.
    const int w = tex->width();
    std::vector<uint8_t> clearRow(static_cast<size_t>(w) * 4, 255), solidRow(static_cast<size_t>(w) * 4, 255);
    // Only alpha is zeroed. Clear pixels stay white, so filtering across the edge mixes in no dark
    // colour.
    for (int i = 0; i < w; ++i) clearRow[static_cast<size_t>(i) * 4 + 3] = 0;
    // Both ends are inclusive and cut to the row. With n = 10 and an outer radius of 5, the middle
    // row's right span ends at column 10 and is cut to 9.
    auto copySpan = [&](uint8_t* row, int64_t from, int64_t to) {
        from = std::max<int64_t>(from, 0);
        to = std::min<int64_t>(to, w - 1);
        if (from <= to) std::memcpy(row + from * 4, solidRow.data(), static_cast<size_t>(to - from + 1) * 4);
    };
    for (int y = 0; y < tex->height(); ++y) {
        uint8_t* row = tex->pixels().data() + static_cast<size_t>(y) * w * 4;
        std::memcpy(row, clearRow.data(), clearRow.size());
        if (y >= n) continue;
        const int64_t dy2 = (y - h) * (y - h);
        if (dy2 > outer * outer) continue;
        const int64_t maxDx = floorSqrt(outer * outer - dy2);
        // With h = 5, outer 5 and inner 2, row 4 has dy2 = 1, so maxDx = 4 and minDx = 2: columns
        // 1 to 3 and 7 to 9 turn solid.
        const int64_t minDx = ceilSqrt(inner * inner - dy2);
        if (minDx > maxDx) continue;
        copySpan(row, h - maxDx, h - minDx);
        copySpan(row, h + minDx, h + maxDx);
    }
    tex->apply();
    return tex;
}

// The label's text: the series name and the slice's share in percent, once:
// a name that already shows its share ("Alegría: 15 (48.4%)") stands alone.
std::string labelText(const std::string& name, float fill) {
    if (name.find('%') != std::string::npos) return name;
    return name + ": " + engine::formatF(fill * 100.f, 2, engine::Culture::EsMX) + "%";
}

// Angle of v clockwise from the top, 0..360 (0 for a zero vector).
float clockwiseFromTop(Vec2 v) {
    // acos covers only 0 to 180, so vectors pointing left are mirrored: (-1, 0) gives 90 and then
    // 270. The clamp keeps a quotient rounded just past 1 from turning into NaN.
    const float len = v.length();
    if (!(len > 0)) return 0;
    const float angle = std::acos(std::clamp(v.y / len, -1.f, 1.f)) * 180.f / std::numbers::pi_v<float>;
    return v.x < 0 ? 360 - angle : angle;
}

void moveTo(const engine::Handle<engine::Text>& label, Vec2 p) {
    if (!label) return;
    engine::rectOf(label->object()).anchoredPosition = p;
}

float heightOf(const engine::Handle<engine::Text>& label) {
    return label ? engine::rectOf(label->object()).size().y : 0;
}

// A y beyond the circle gives 0 instead of the root of a negative number.
float circleX(float radius, float y) { return std::sqrt(std::max(0.f, radius * radius - y * y)); }

// Top down: a label that reaches into the one above slides down along the
// label circle (side +1 right, -1 left). The right side's pass ends once the
// bound drops below the circle's foot, the left side's when it reaches it.
void pushDown(const std::vector<engine::Handle<engine::Text>>& list, float radius, float side) {
    // bound is the height of the last label placed. With radius 100 and labels 20 high at 50 and
    // 40, the first stays; the second is not below 30, so it moves to y 30 and x 95.4 on its side.
    float bound = 9999;
    for (const auto& label : list) {
        const Vec2 p = positionOf(label);
        const float h = heightOf(label);
        if (p.y < bound - h) {
            bound = p.y;
            continue;
        }
        bound -= h;
        // Labels not yet reached stay where they are, and pushUp then makes room from below.
        if (side > 0 ? bound < -radius : bound <= -radius) return;
        moveTo(label, {side * circleX(radius, bound), bound});
    }
}

// Bottom up: labels pushed back upward, each ending half a distance further out.
void pushUp(const std::vector<engine::Handle<engine::Text>>& list, float radius, float side, float step) {
    float bound = -9999;
    for (const auto& label : list) {
        const Vec2 p = positionOf(label);
        const float h = heightOf(label);
        if (p.y > bound + h) {
            bound = p.y;
            // Even a label with enough room moves outward by step, so moved and unmoved labels
            // keep the same distance from the pie.
            moveTo(label, {p.x + side * step, bound});
            continue;
        }
        bound += h;
        // Past the top of the circle the rest keep the places pushDown left them.
        if (bound > radius) return;
        moveTo(label, {side * (circleX(radius, bound) + step), bound});
    }
}

}  // namespace

// Both the series' flag and the value's own flag must be set. The chart and its series are read
// unchecked, so callers need both in place, as UpdateItem ensures before it starts.
bool PieChartItem::isShown(size_t k) const {
    const ChartBase* chart = parentChart.get();
    const auto& series = chart->seriesData->series;
    return k < series.size() && k < dataList.size() && series[k].show && dataList[k]->show;
}

// Expects a fresh item, since the slice and label lists are appended to without being cleared. The
// order of the steps matters: labels read the shares and directions from makeSlices, spreading
// needs the size that makeLabels returns, and leader lines end at the labels' final places.
void PieChartItem::UpdateItem(float size) {
    ChartBase* chart = parentChart.get();
    if (!chart || !chart->options || !chart->seriesData || !rectTransform) return;
    size = std::max(0.f, finiteOr(size, 0));
    rectTransform->setSize({size, size});

    float sum = 0;
    for (size_t k = 0; k < dataList.size(); ++k)
        if (isShown(k)) sum += dataList[k]->value;
    // Written as a negation so that a NaN sum stops here too. The rectangle keeps its size, but no
    // slices are made.
    if (!(sum > 0) || !std::isfinite(sum)) return;

    const Options& o = *chart->options;
    circleSprite = ringTexture(size, o.plotOptions.pieChartOption.outerSize, o.plotOptions.pieChartOption.innerSize);
    makeSlices(sum);
    if (!o.label.enable) return;
    size = makeLabels(size);
    if (o.label.bestFit) rectTransform->setSize({size, size});
    spreadLabels(size);
    placeLeaderLines(size);
}

void PieChartItem::makeSlices(float sum) {
    const Options& o = *parentChart->options;
    float turned = 0;
    for (size_t k = 0; k < dataList.size(); ++k) {
        engine::Object* slice = copyOf(circleTemplate, object());
        if (!slice) return;
        auto* image = slice->getComponent<engine::Image>();
        const bool shown = isShown(k);
        float fill = 0;
        Vec2 d;
        if (shown && image) {
            // Values 3 and 1 give shares of 0.75 and 0.25.
            fill = std::clamp(dataList[k]->value / sum, 0.f, 1.f);
            image->texture = circleSprite;
            image->color = o.paletteColor(static_cast<int>(k));
            image->fillAmount = fill;
            slice->transform.localRotationZ = -turned;  // clockwise
            // Turns the slice's middle from clockwise-from-top into the usual counterclockwise
            // angle. For shares 0.75 and 0.25 the first middle is 90 - 135 = -45 degrees, lower
            // right, and the second is 90 - 315 = -225, upper left.
            const float a = (90 - (turned + fill * 180)) / 180 * kPi;
            d = {std::cos(a), std::sin(a)};
            engine::rectOf(*slice).anchoredPosition += d * o.plotOptions.pieChartOption.itemDistance;
            turned += fill * 360;
        }
        slice->setActive(shown);
        // Hidden entries are recorded as well, with share 0 and a zero direction, so index k means
        // the same series in each list.
        circleList.emplace_back(image);
        fills_.push_back(fill);
        directions_.push_back(d);
    }
}

// Makes a label and a leader line per entry; returns the pie size after
// shrinking it so that each label fits in the plot.
float PieChartItem::makeLabels(float size) {
    ChartBase& chart = *parentChart;
    const Options& o = *chart.options;
    const Options::Label& style = o.label;
    const Vec2 plot = chart.plotSize();
    const auto& series = chart.seriesData->series;
    for (size_t k = 0; k < directions_.size(); ++k) {
        engine::Object* line = copyOf(labelLineTemplate, chart.chartRect->object());
        engine::Object* copy = copyOf(labelTemplate, chart.chartRect->object());
        auto* text = copy ? copy->getComponent<engine::Text>() : nullptr;
        if (!line || !text) return size;
        const Vec2 d = directions_[k];
        auto& r = engine::rectOf(*copy);
        r.pivot = d.x > 0 ? Vec2{0, 0.5f} : Vec2{1, 0.5f};  // extends away from the pie
        text->text = labelText(k < series.size() ? series[k].name : "", fills_[k]);
        text->bold = Helper::IsBoldFont(o.fontOr(style.font));
        text->fontSize = style.fontSize;
        text->color = style.fontColor;
        text->outline = style.displayOutline;
        text->outlineColor = style.outlineColor;
        const Vec2 s{text->preferredWidth(), style.fontSize * 1.2f};
        r.setSize(s);
        // Measured from the pie's centre: size 200, outer size 1 and distance 30 put the label 130
        // out.
        r.anchoredPosition = d * (size * o.plotOptions.pieChartOption.outerSize * 0.5f + style.distance);
        // Slices of one percent or less get no visible label or line, but their entries are still
        // added to keep the indexes aligned.
        const bool active = isShown(k) && fills_[k] > 0.01f;
        line->setActive(active);
        copy->setActive(active);
        lineList.emplace_back(line->getComponent<engine::Image>());
        labelList.emplace_back(text);

        const Vec2 p = r.anchoredPosition;
        // The label's full width counts because its pivot is on the side facing the pie.
        const float over = std::max(std::fabs(p.x) + s.x - plot.x / 2, std::fabs(p.y) + s.y - plot.y / 2);
        // A label sits half the pie's size from the centre, so pulling it in by 10 takes 20 off
        // the size. The smaller size carries over to later labels; earlier ones are moved again in
        // spreadLabels.
        if (size > 5 && over > 0) size = std::max(0.f, size - 2 * over);
    }
    return size;
}

void PieChartItem::spreadLabels(float size) {
    const Options& o = *parentChart->options;
    const float edge = size * o.plotOptions.pieChartOption.outerSize * 0.5f;
    // With size 200, outer size 1 and distance 30 the circle has radius 115, and the upward pass
    // adds the other 15.
    const float radius = edge + o.label.distance * 0.5f;
    std::vector<engine::Handle<engine::Text>> right, left;
    for (size_t k = 0; k < labelList.size(); ++k) {
        if (!isShown(k)) continue;
        moveTo(labelList[k], directions_[k] * radius);
        (directions_[k].x > 0 ? right : left).push_back(labelList[k]);
    }
    // Slices run clockwise from the top, so the right side is already listed top down while the
    // left side is listed bottom up. Each pass depends on its own order, hence the reversals
    // between them.
    std::reverse(left.begin(), left.end());  // top down
    const float step = o.label.distance * 0.5f;
    pushDown(right, radius, 1);
    std::reverse(right.begin(), right.end());
    pushUp(right, radius, 1, step);
    pushDown(left, radius, -1);
    std::reverse(left.begin(), left.end());
    pushUp(left, radius, -1, step);
}

void PieChartItem::placeLeaderLines(float size) {
    const Options& o = *parentChart->options;
    const float edge = size * o.plotOptions.pieChartOption.outerSize * 0.5f;
    for (size_t k = 0; k < lineList.size() && k < labelList.size(); ++k) {
        if (!lineList[k]) continue;
        engine::Object& line = lineList[k]->object();
        // Without leader lines the copies stay hidden.
        if (!o.label.displayLine) {
            line.setActive(false);
            continue;
        }
        if (!isShown(k)) continue;
        lineList[k]->color = o.paletteColor(static_cast<int>(k));
        // Runs from the slice's middle on the pie's edge to the label's pivot, so the labels must
        // already be in place.
        stretchBetween(engine::rectOf(line), directions_[k] * edge, positionOf(labelList[k]), o.label.lineWidth);
    }
}

// Compares the pointer's angle, as a part of a full turn, with the running sum of shares: shares
// 0.75 and 0.25 with a turn of 0.8 give slice 1. Distance is ignored and 0 is also the fallback,
// so sliceUnderPointer checks the radius before and the share after.
int PieChartItem::FindCurrentCircle() const {
    if (!rectTransform) return 0;
    Vec2 local;
    if (!rectTransform->screenToLocal(engine::Input::current().lastPointerPosition, local)) return 0;
    const float turn = clockwiseFromTop(local - rectTransform->rect().center()) / 360;
    float total = 0;
    for (size_t k = 0; k < fills_.size(); ++k) {
        total += fills_[k];
        if (turn < total) return static_cast<int>(k);
    }
    return 0;
}

void PieChartItem::setSliceScale(int k, float scale) {
    // An index of -1 is ignored, which lets follow pass currCircle even when no slice is grown.
    if (k < 0 || k >= static_cast<int>(circleList.size()) || !circleList[k]) return;
    auto& t = circleList[k]->object().transform;
    // Scale 1 resets outright while other factors multiply, so a slice must be reset before it
    // grows again.
    t.localScale = scale == 1 ? engine::Vec3{1, 1, 1} : t.localScale * scale;
}

// Only shows or hides the box; follow has written its text beforehand.
void PieChartItem::UpdateToolTip(bool show) { showTooltipObject(show); }

std::vector<Vec2> PieChartItem::hoverSpots() const {
    std::vector<Vec2> out;
    const ChartBase* chart = parentChart.get();
    if (!rectTransform || !chart || !chart->options) return out;
    const engine::Rect r = rectTransform->rect();
    const auto& pie = chart->options->plotOptions.pieChartOption;
    // A square of 200 with outer size 1 and inner size 0.5 has radii 100 and 50, so each slice
    // offers spots at 75 and 95 along its middle.
    const float outer = std::min(r.w, r.h) * 0.5f * pie.outerSize, inner = outer * std::clamp(pie.innerSize, 0.f, 1.f);
    const engine::Affine2 toScreen = rectTransform->localToScreen();
    for (size_t k = 0; k < fills_.size() && k < directions_.size(); ++k)
        if (fills_[k] > 0)
            for (float radius : {(inner + outer) / 2, outer * 0.95f})
                out.push_back(toScreen.apply(r.center() + directions_[k] * radius));
    return out;
}

int PieChartItem::sliceUnderPointer() const {
    ChartBase* chart = parentChart.get();
    if (!rectTransform || !chart || !chart->options) return -1;
    Vec2 local;
    if (!rectTransform->screenToLocal(engine::Input::current().lastPointerPosition, local)) return -1;
    const engine::Rect r = rectTransform->rect();
    const auto& pie = chart->options->plotOptions.pieChartOption;
    const float outer = std::min(r.w, r.h) * 0.5f * pie.outerSize, inner = outer * std::clamp(pie.innerSize, 0.f, 1.f);
    const float d = (local - r.center()).length();
    if (!(d <= outer) || d < inner) return -1;
    const int k = FindCurrentCircle();
    // A share of 0 is refused, which also rejects the fallback index 0 when the first series is
    // hidden.
    return k < static_cast<int>(fills_.size()) && fills_[static_cast<size_t>(k)] > 0 ? k : -1;
}

// The square behind the pie takes no highlight: the slice grows instead.
void PieChartItem::follow() {
    const int c = hovering_ ? sliceUnderPointer() : -1;
    // Nothing changes while the pointer stays on one slice, so calling this each frame does not
    // scale the slice again.
    if (c == currCircle) return;
    setSliceScale(currCircle, 1);
    currCircle = c;
    setSliceScale(currCircle, kHoverScale);
    ChartBase* chart = parentChart.get();
    if (chart && c >= 0)
        if (ToolTip* tip = chart->tooltip.get(); tip && tip->tooltipText && chart->seriesData) {
            const auto& series = chart->seriesData->series;
            const size_t k = static_cast<size_t>(c);
            tip->show(labelText(k < series.size() ? series[k].name : "", fills_[k]));
        }
    UpdateToolTip(c >= 0);
}

void PieChartItem::onPointerEnter(engine::PointerEvent&) {
    hovering_ = true;
    follow();
}

void PieChartItem::onPointerExit(engine::PointerEvent&) {
    // With the flag cleared, follow finds no slice, so it resets the grown one and hides the
    // tooltip.
    hovering_ = false;
    follow();
}

void PieChartItem::update() {
    // Entering is reported for the whole square, so moves from slice to slice inside it are picked
    // up here.
    if (hovering_) follow();
}

void PieChartItem::remap(const engine::CloneMap& map) {
    ChartItem::remap(map);
    circleTemplate.remap(map);
    labelTemplate.remap(map);
    labelLineTemplate.remap(map);
    rectTransform.remap(map);
    parentChart.remap(map);
}

}  // namespace ondrel::charts
