#pragma once
// Base of the bar, line and pie items: receives the pointer's entering and
// leaving its object, and names the spots where a resting pointer shows
// each of its values.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/events.h"

namespace engine {
class Image;
}

namespace ondrel::charts {

class ChartBase;

class ChartItem : public engine::Component,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler,
                  public engine::IHoverSpots {
public:
    virtual void SetHighLight(bool highlight);
    virtual void UpdateToolTip(bool show) = 0;
    // None but the middle of its box, unless the kind names its values' spots.
    std::vector<engine::Vec2> hoverSpots() const override { return {}; }
    void onPointerEnter(engine::PointerEvent& e) override;
    void onPointerExit(engine::PointerEvent& e) override;

    engine::Handle<engine::Image> itemImage;
    // The chart that made the item.
    virtual ChartBase* chartBase() const = 0;

    void remap(const engine::CloneMap& map) override;

protected:
    // Shows the chart's tooltip exactly when `show` and tooltips are on;
    // false when the chart has no tooltip object.
    bool showTooltipObject(bool show) const;
};

}  // namespace ondrel::charts
