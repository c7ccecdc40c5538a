#pragma once
// One horizontal grid line, at the lower edge of its cell.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
}

namespace ondrel::charts {

class HorizontalGridLine : public engine::Component {
public:
    ENGINE_CLONEABLE(HorizontalGridLine)
    engine::Handle<engine::Image> line;
    // Keeps the line's width and sets its thickness.
    void SetLineWidth(float width);
    void remap(const engine::CloneMap& map) override;
};

}  // namespace ondrel::charts
