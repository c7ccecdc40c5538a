#pragma once
// The pie itself: slices on a shared ring picture, labels with leader
// lines, and the slice under the pointer enlarged.
#include <memory>
#include <vector>

#include "charts/chart_base.h"
#include "charts/chart_item.h"

namespace engine {
class Texture;
}

namespace ondrel::charts {

class PieChartItem : public ChartItem {
public:
    ENGINE_CLONEABLE(PieChartItem)
    engine::Handle<engine::Object> circleTemplate;
    engine::Handle<engine::Object> labelTemplate;
    engine::Handle<engine::Object> labelLineTemplate;
    engine::Handle<engine::RectTransform> rectTransform;
    std::vector<DataRef> dataList;
    engine::Handle<ChartBase> parentChart;
    int currCircle = -1;
    std::vector<engine::Handle<engine::Image>> circleList;
    std::vector<engine::Handle<engine::Text>> labelList;
    std::vector<engine::Handle<engine::Image>> lineList;
    // The ring picture shared by all slices; it goes with the drawing.
    std::shared_ptr<engine::Texture> circleSprite;

    void UpdateItem(float size);
    int FindCurrentCircle() const;
    void UpdateToolTip(bool show) override;
    // The middle of each shown slice, halfway across the ring and at its rim.
    std::vector<engine::Vec2> hoverSpots() const override;
    ChartBase* chartBase() const override { return parentChart.get(); }

    void onPointerEnter(engine::PointerEvent& e) override;
    void onPointerExit(engine::PointerEvent& e) override;
    void update() override;
    bool resting() const override { return !hovering_; }
    void remap(const engine::CloneMap& map) override;

private:
    bool isShown(size_t k) const;
    void makeSlices(float sum);
    float makeLabels(float size);
    void spreadLabels(float size);
    void placeLeaderLines(float size);
    void setSliceScale(int k, float scale);
    // The shown slice under the pointer, or -1 when the pointer is off the ring.
    int sliceUnderPointer() const;
    // Enlarges the slice under the pointer and shows its value in the tooltip.
    void follow();
    bool hovering_ = false;

    // Per entry: the fill fraction (0 when not shown) and the middle direction.
    std::vector<float> fills_;
    std::vector<engine::Vec2> directions_;
};

}  // namespace ondrel::charts
