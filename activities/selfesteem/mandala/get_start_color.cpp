/*
 * Gives the image on its own object the canvas's paint colour once, at start; a later change of
 * that colour does not reach it.
 */
#include "activities/selfesteem/mandala/get_start_color.h"

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/paint_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace ondrel {

void GetStartColor::start() {
    Trazalia* t = PaintManager::current();
    auto* img = object().getComponent<engine::Image>();
    if (!t) engine::Log::write("No Trazalia assigned at " + object().name());
    // A missing canvas has been logged; a missing image ends here without a line.
    if (!t || !img) return;
    const canvas::Rgba c = t->painting.paintColor;
    img->color = engine::Color::bytes(c.r, c.g, c.b, c.a);
}

}  // namespace ondrel
