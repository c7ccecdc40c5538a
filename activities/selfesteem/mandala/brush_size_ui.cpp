/*
 * Ties a slider to the current canvas's brush size, in both directions at start and from slider to
 * canvas afterwards. If either is missing it logs which one and binds nothing.
 */
#include "activities/selfesteem/mandala/brush_size_ui.h"

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/paint_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"

namespace ondrel {

void BrushSizeUI::start() {
    canvas_ = engine::Handle<Trazalia>(PaintManager::current());
    engine::Slider* slider = object().getComponent<engine::Slider>();
    if (!canvas_) engine::Log::write("No Trazalia assigned at " + object().name());
    if (!slider) engine::Log::write("No slider assigned at " + object().name());
    if (!canvas_ || !slider) return;
    // The value is set before the listener is bound, so this first change is not sent back to the
    // canvas.
    slider->setValue(static_cast<float>(canvas_->painting.brushSize));
    slider->onValueChanged.bind(canvas_, [](Trazalia& t, float v) { t.SetBrushSize(static_cast<int>(v)); });
}

}  // namespace ondrel
