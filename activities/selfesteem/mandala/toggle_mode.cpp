/*
 * Handles a press on a mode button: the mode goes to the canvas published at that moment, then the
 * three buttons are recoloured and the size control is shown or hidden. Without a canvas the press
 * is logged, and the buttons still change.
 */
#include "activities/selfesteem/mandala/toggle_mode.h"

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/paint_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace ondrel {

void ToggleMode::onPointerDown(engine::PointerEvent&) {
    if (Trazalia* t = PaintManager::current())
        t->drawMode = mode;
    else
        engine::Log::write("No Trazalia assigned at " + object().name());
    auto tint = [](engine::Object* o, engine::Color c) {
        // An empty handle or an object with no Image is skipped.
        if (auto* img = o ? o->getComponent<engine::Image>() : nullptr) img->color = c;
    };
    tint(&object(), elegido);
    tint(otherButton1.get(), otro);
    tint(otherButton2.get(), otro);
    const bool tamano = mode == canvas::DrawMode::Default || mode == canvas::DrawMode::Eraser ||
                        mode == canvas::DrawMode::ShapeLines;
    if (sizeGUI1) sizeGUI1->setActive(tamano);
}

}  // namespace ondrel
