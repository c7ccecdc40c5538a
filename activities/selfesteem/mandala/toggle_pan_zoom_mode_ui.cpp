/*
 * At start, binds the toggle's value change straight to SetPanZoomMode on the current canvas. The
 * canvas is looked up just this once, so it must be published before start runs; an object with no
 * toggle is logged and binds nothing.
 */
#include "activities/selfesteem/mandala/toggle_pan_zoom_mode_ui.h"

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/paint_manager.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/toggle.h"

namespace ondrel {

void TogglePanZoomModeUI::start() {
    engine::Handle<Trazalia> canvas(PaintManager::current());
    if (!canvas) engine::Log::write("No Trazalia assigned at " + object().name());
    auto* t = object().getComponent<engine::Toggle>();
    if (!t) {
        engine::Log::write("No toggle at " + object().name());
        return;
    }
    t->onValueChanged.bind(canvas, &Trazalia::SetPanZoomMode);
}

}  // namespace ondrel
