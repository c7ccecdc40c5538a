/*
 * Registers the two switches by name so they can be run without a direct call; both end in
 * setHitTesting, which does nothing without an Image.
 */
#include "core/widgets/fader_script.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace ondrel {

void FaderScript::namedHandlers(Handlers& h) {
    h.add("ActivarRaycast", [this] { ActivarRaycast(); });
    h.add("DesactivarRaycast", [this] { DesactivarRaycast(); });
}

void FaderScript::ActivarRaycast() { setHitTesting(true); }
void FaderScript::DesactivarRaycast() { setHitTesting(false); }

void FaderScript::setHitTesting(bool on) {
    if (auto* img = object().getComponent<engine::Image>()) img->raycastTarget = on;
}

}  // namespace ondrel
