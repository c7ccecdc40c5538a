/*
 * Makes a click on the object's button clear the canvas that was current at start.
 */
#include "activities/selfesteem/mandala/clear_image_button.h"

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/paint_manager.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace ondrel {

void ClearImageButton::start() {
    engine::Handle<Trazalia> canvas(PaintManager::current());
    if (!canvas) engine::Log::write("No Trazalia assigned");
    // An object without a Button gets no binding, and nothing is logged about it.
    if (auto* b = object().getComponent<engine::Button>())
        b->onClick.bind(canvas, [](Trazalia& t) { t.ClearImage(true); });
}

}  // namespace ondrel
