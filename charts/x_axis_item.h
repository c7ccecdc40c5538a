#pragma once
// One category label of the x axis with its three tick marks.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ondrel::charts {

class XAxisItem : public engine::Component {
public:
    ENGINE_CLONEABLE(XAxisItem)
    engine::Handle<engine::Text> label;
    engine::Handle<engine::Image> tickLeft, tickCenter, tickRight;

    void SetTickSize(float x, float y);
    void SetTickSize(engine::Vec2 size);
    void SetTickColor(engine::Color c);
    // Long labels hang from their right end, turned 45 degrees.
    void UseLongLabel(bool u, float offset);

    void remap(const engine::CloneMap& map) override;
};

}  // namespace ondrel::charts
