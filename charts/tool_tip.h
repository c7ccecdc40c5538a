#pragma once
// The chart's tooltip: a rich-text label on a background, following the pointer.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ondrel::charts {

class ToolTip : public engine::Component {
public:
    ENGINE_CLONEABLE(ToolTip)
    engine::Handle<engine::Text> tooltipText;
    engine::Handle<engine::Image> background;
    // Shows `text` in a box sized to it.
    void show(const std::string& text);
    void remap(const engine::CloneMap& map) override;
};

}  // namespace ondrel::charts
