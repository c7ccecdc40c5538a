/*
 * Sends start, ToggleDialog and CloseDialog through show, so the window, the background, open_ and
 * the stage change together.
 */
#include "activities/selfesteem/mandala/custom_brush_dialog.h"

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/paint_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace ondrel {

void CustomBrushDialog::start() {
    const Trazalia* t = PaintManager::current();
    if (!t) engine::Log::write("No Trazalia assigned at " + object().name());
    // A missing canvas is treated like one without brushes. The return keeps show from running
    // after the destroy.
    if (!t || t->customBrushes.empty()) {
        object().destroy();
        return;
    }
    show(false);
}

void CustomBrushDialog::ToggleDialog() { show(!open_); }
void CustomBrushDialog::CloseDialog() { show(false); }

void CustomBrushDialog::show(bool open) {
    // Runs even when open_ keeps its value, so a repeated close also ends a waiting one.
    endStage(estado_);
    open_ = open;
    if (window) window->setActive(open);
    if (modalBackground) {
        modalBackground->layer = open ? kModalLayer : kIgnoredLayer;
        modalBackground->setActive(open);
    }
}

}  // namespace ondrel
