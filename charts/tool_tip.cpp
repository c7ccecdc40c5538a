#include "charts/tool_tip.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel::charts {

// The text's margins in the box, as the template insets it.
constexpr float kMargenX = 16, kMargenY = 6;

void ToolTip::show(const std::string& text) {
    engine::Text* t = tooltipText.get();
    if (!t) return;
    t->text = text;
    engine::rectOf(object()).setSize({t->preferredWidth() + kMargenX, t->preferredHeight() + kMargenY});
}

void ToolTip::remap(const engine::CloneMap& map) {
    tooltipText.remap(map);
    background.remap(map);
}

}  // namespace ondrel::charts
