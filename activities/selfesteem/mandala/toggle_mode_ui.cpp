/*
 * Links a toggle to the canvas's draw mode. At start it takes the current canvas, so that must be
 * published by then, and binds changed to the toggle; each switch on first asks allowed, and only
 * then shows the panel and writes the mode.
 */
#include "activities/selfesteem/mandala/toggle_mode_ui.h"

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/paint_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/toggle.h"

namespace ondrel {

void ToggleModeUI::start() {
    canvas_ = engine::Handle<Trazalia>(PaintManager::current());
    if (!canvas_) engine::Log::write("No Trazalia assigned at " + object().name());
    auto* t = object().getComponent<engine::Toggle>();
    if (!t) {
        engine::Log::write("No toggle at " + object().name());
        return;
    }
    toggle_ = engine::Handle<engine::Toggle>(t);
    t->onValueChanged.bind(*this, &ToggleModeUI::changed);
    if (panel) panel->setActive(t->isOn());
}

void ToggleModeUI::changed(bool on) {
    if (on && canvas_ && !allowed(*canvas_)) {
        // setIsOn notifies, so changed runs again with false and hides the panel; the draw mode
        // stays as it was.
        if (toggle_) toggle_->setIsOn(false);
        return;
    }
    if (panel) panel->setActive(on);
    // Switching off leaves the mode alone.
    if (on && canvas_) canvas_->drawMode = mode_;
}

bool ToggleCustomShapeModeUI::allowed(Trazalia& t) const { return t.useCustomBrushes; }

bool ToggleCustomPatternModeUI::allowed(Trazalia& t) const {
    if (t.useCustomPatterns) return true;
    engine::Log::write("No useCustomPatterns enabled, disabling custom brush button");
    return false;
}

}  // namespace ondrel
