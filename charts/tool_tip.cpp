#include "charts/tool_tip.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel::charts {

void ToolTip::remap(const engine::CloneMap& map) {
    tooltipText.remap(map);
    background.remap(map);
}

}  // namespace ondrel::charts
