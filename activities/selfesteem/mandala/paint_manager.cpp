/*
 * Keeps one process-wide handle to the current canvas, which awake fills from the painter and a
 * later publish replaces.
 */
#include "activities/selfesteem/mandala/paint_manager.h"

#include "activities/selfesteem/canvas/trazalia.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace ondrel {
namespace {
engine::Handle<Trazalia>& publicado() {
    static engine::Handle<Trazalia> h;
    return h;
}
}  // namespace

Trazalia* PaintManager::current() { return publicado().get(); }

void PaintManager::publish(Trazalia* canvas) { publicado() = engine::Handle<Trazalia>(canvas); }

void PaintManager::awake() {
    // An empty painter is logged but still published, so it clears a canvas published earlier.
    if (!painter) engine::Log::write("No Trazalia assigned at " + object().name());
    publish(painter.get());
}

}  // namespace ondrel
