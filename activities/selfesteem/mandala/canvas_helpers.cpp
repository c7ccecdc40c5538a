/*
 * Connects small interface controls to the canvas. Most find it through PaintManager::current(),
 * while AdjustBrushSize and SetNewImages rely on the painter they were given. A missing canvas is
 * logged, and the canvas action is then skipped.
 */
#include "activities/selfesteem/mandala/canvas_helpers.h"

#include "activities/selfesteem/mandala/paint_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace ondrel {

void ClearButton::start() {
    // A painter set beforehand wins over the current canvas.
    if (!painter) painter = engine::Handle<Trazalia>(PaintManager::current());
    if (!painter) engine::Log::write("No Trazalia assigned at " + object().name());
}

void ClearButton::onPointerDown(engine::PointerEvent&) {
    if (painter) painter->ClearImage(true);
}

void ClearImageButton::start() {
    engine::Handle<Trazalia> canvas(PaintManager::current());
    if (!canvas) engine::Log::write("No Trazalia assigned");
    if (auto* b = object().getComponent<engine::Button>())
        b->onClick.add([canvas] {
            // The handle is tested again at the click, since the canvas may have gone since start.
            if (canvas) canvas->ClearImage(true);
        });
}

void GetStartColor::start() {
    Trazalia* t = PaintManager::current();
    auto* img = object().getComponent<engine::Image>();
    if (!t) engine::Log::write("No Trazalia assigned at " + object().name());
    if (!t || !img) return;
    // The colour is read once, so later changes of paint do not reach this image.
    const canvas::Rgba c = t->painting.paintColor;
    img->color = engine::Color::bytes(c.r, c.g, c.b, c.a);
}

void AdjustBrushSize::start() {
    Trazalia* t = painter ? painter->getComponent<Trazalia>() : nullptr;
    if (!t) {
        engine::Log::write("No Trazalia assigned at " + object().name());
        // Without a canvas the limits keep the values they had, 1 and 64 by default.
        return;
    }
    minSize = t->brushSizeMin;
    maxSize = t->brushSizeMax;
}

void SetNewImages::start() {
    if (!painter) engine::Log::write("Trazalia not assigned");
    if (images.empty()) engine::Log::write("No mask images assigned to array");
}

void SetNewImages::NextImage() {
    // The empty check also keeps the modulo below from dividing by zero.
    if (!painter || images.empty()) return;
    // The index moves before it is used: with three images and a start at 0 the calls give 1, 2,
    // 0, so the first image comes last.
    index = (index + 1) % static_cast<int>(images.size());
    give(*painter, images[static_cast<size_t>(index)]);
}

void ToggleMode::onPointerDown(engine::PointerEvent&) {
    if (Trazalia* t = PaintManager::current())
        t->drawMode = mode;
    else
        engine::Log::write("No Trazalia assigned at " + object().name());
    auto tint = [](engine::Object* o, engine::Color c) {
        if (auto* img = o ? o->getComponent<engine::Image>() : nullptr) img->color = c;
    };
    // The tints and the size control follow the press even when no canvas was found.
    tint(&object(), elegido);
    tint(otherButton1.get(), otro);
    tint(otherButton2.get(), otro);
    // Fill, custom brushes and patterns fall outside this list and hide the size control.
    const bool tamano = mode == canvas::DrawMode::Default || mode == canvas::DrawMode::Eraser ||
                        mode == canvas::DrawMode::ShapeLines;
    if (sizeGUI1) sizeGUI1->setActive(tamano);
}

void OverrideTestForUI::HideUI() { engine::Log::write("Do your overriding HideUI() here"); }
void OverrideTestForUI::ShowUI() { engine::Log::write("Do your overriding ShowUI() here"); }

}  // namespace ondrel
