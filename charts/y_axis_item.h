#pragma once
// One value label of the y axis, at the lower edge of its cell.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

namespace ondrel::charts {

class YAxisItem : public engine::Component {
public:
    ENGINE_CLONEABLE(YAxisItem)
    engine::Handle<engine::Text> label;
    void remap(const engine::CloneMap& map) override;
};

}  // namespace ondrel::charts
