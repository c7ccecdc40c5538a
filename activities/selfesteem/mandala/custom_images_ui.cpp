/*
 * Builds a row of image buttons and passes a tap on one back to the canvas. start and pick hold
 * the steps common to brushes and patterns and leave two to the subclasses: images names the list
 * to show, and choose sets the index and reads that image. A pick closes the panel even if the
 * canvas is gone by then.
 */
#include "activities/selfesteem/mandala/custom_images_ui.h"

#include <string>

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/paint_manager.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {

void CustomImagesUI::start() {
    canvas_ = engine::Handle<Trazalia>(PaintManager::current());
    if (!canvas_) engine::Log::write("No Trazalia assigned at " + object().name());
    if (!buttonTemplate) {
        engine::Log::write("No buttonTemplate assigned at " + object().name());
        return;
    }
    // Returns here rather than at the first check, so a missing canvas and a missing template each
    // get their line in the log.
    if (!canvas_) return;
    const auto& list = images(*canvas_);
    auto* plantilla = buttonTemplate->getComponent<engine::RectTransform>();
    const engine::Vec2 origen = plantilla ? plantilla->anchoredPosition : engine::Vec2{};
    // A template 52 wide with padding 8 gives a step of 60, so button 3 lies 180 to the right of
    // the template's place. Without a rect on the template, the origin is zero and the step is the
    // padding alone.
    const float paso = (plantilla ? plantilla->sizeDelta.x : 0) + padding;
    for (size_t i = 0; i < list.size(); ++i) {
        engine::Object& b = app().instantiate(*buttonTemplate, &object());
        b.setName(buttonTemplate->name() + " " + std::to_string(i));
        if (auto* r = b.getComponent<engine::RectTransform>())
            r->anchoredPosition = {origen.x + paso * static_cast<float>(i), origen.y};
        if (auto* img = b.getComponent<engine::Image>()) img->texture = list[i];
        if (auto* button = b.getComponent<engine::Button>())
            button->onClick.bind(*this, [i](CustomImagesUI& ui) { ui.pick(static_cast<int>(i)); });
        // The template is kept hidden, so its copy has to be switched on.
        b.setActive(true);
    }
}

void CustomImagesUI::pick(int index) {
    if (canvas_) choose(*canvas_, index);
    ClosePanel();
}

void CustomImagesUI::OpenPanel() { object().setActive(true); }
void CustomImagesUI::ClosePanel() { object().setActive(false); }

const std::vector<std::shared_ptr<engine::Texture>>& CustomBrushesUI::images(const Trazalia& t) const {
    return t.customBrushes;
}

void CustomBrushesUI::choose(Trazalia& t, int index) const {
    // The index goes first, because the read that follows takes the selected brush.
    t.selectedBrush = index;
    t.ReadCurrentCustomBrush();
}

const std::vector<std::shared_ptr<engine::Texture>>& CustomPatternsUI::images(const Trazalia& t) const {
    return t.customPatterns;
}

void CustomPatternsUI::choose(Trazalia& t, int index) const {
    t.selectedPattern = index;
    t.ReadCurrentCustomPattern();
}

}  // namespace ondrel
