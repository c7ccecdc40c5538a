/*
 * Takes its brush limits from the painter's Trazalia once, at start; without one it logs the
 * object's name and keeps its present limits.
 */
#include "activities/selfesteem/mandala/adjust_brush_size.h"

#include "activities/selfesteem/canvas/trazalia.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace ondrel {

void AdjustBrushSize::start() {
    Trazalia* t = painter ? painter->getComponent<Trazalia>() : nullptr;
    if (!t) {
        engine::Log::write("No Trazalia assigned at " + object().name());
        return;
    }
    minSize = t->brushSizeMin;
    maxSize = t->brushSizeMax;
}

}  // namespace ondrel
