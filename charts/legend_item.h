#pragma once
// One legend entry: a colour swatch and the series name on a button; a
// click flips the series and rebuilds the chart.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ondrel::charts {

class ChartBase;

class LegendItem : public engine::Component {
public:
    ENGINE_CLONEABLE(LegendItem)
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Button> button;
    int linkedIndex = 0;
    engine::Handle<ChartBase> parentChart;

    void SetRectSize(engine::Vec2 size);
    void SetIconSize(engine::Vec2 size);
    void SetStatus(bool isOn);
    void OnClickLegendItem();

    void awake() override;
    void remap(const engine::CloneMap& map) override;
};

}  // namespace ondrel::charts
