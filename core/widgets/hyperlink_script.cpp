#include "core/widgets/hyperlink_script.h"

#include "engine/core/app.h"
#include "engine/device/device.h"
#include "engine/ui/text.h"

namespace ondrel {

void hyperlinkScript::update() { delay += static_cast<float>(app().time().deltaTime); }

void hyperlinkScript::onPointerClick(engine::PointerEvent& e) {
    if (delay < kEspera) return;
    delay = 0;
    auto* label = object().getComponent<engine::Text>();
    if (!label) return;
    // The device opens only http and https addresses.
    if (auto link = label->linkAt(e.position)) engine::Device::current().openUrl(*link);
}

}  // namespace ondrel
