/*
 * Clears the canvas as soon as the pointer goes down, without waiting for a click. A painter set
 * beforehand is kept; without any canvas a press does nothing.
 */
#include "activities/selfesteem/mandala/clear_button.h"

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/paint_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace ondrel {

void ClearButton::start() {
    if (!painter) painter = engine::Handle<Trazalia>(PaintManager::current());
    if (!painter) engine::Log::write("No Trazalia assigned at " + object().name());
}

void ClearButton::onPointerDown(engine::PointerEvent&) {
    if (painter) painter->ClearImage(true);
}

}  // namespace ondrel
