#pragma once
// Toggles that set the canvas's draw mode when they turn on. The custom
// brush and pattern toggles also show their picker panel while on; each
// switches itself off when the canvas does not use its images.
#include "activities/selfesteem/canvas/canvas_setup.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Toggle;
}  // namespace engine

namespace ondrel {

class Trazalia;

class ToggleModeUI : public engine::Component {
public:
    engine::Handle<engine::Object> panel;  // custom brush and pattern: the picker panel
    void start() override;

protected:
    explicit ToggleModeUI(canvas::DrawMode m) : mode_(m) {}
    // False when the toggle may not turn on (it is switched off again).
    virtual bool allowed(Trazalia&) const { return true; }
    void changed(bool on);

private:
    canvas::DrawMode mode_;
    engine::Handle<Trazalia> canvas_;
    engine::Handle<engine::Toggle> toggle_;
};

#define ONDREL_TOGGLE_MODE(Name, Mode) \
    class Name : public ToggleModeUI { \
    public:                            \
        Name() : ToggleModeUI(Mode) {} \
    };
ONDREL_TOGGLE_MODE(ToggleBrushModeUI, canvas::DrawMode::Default)
ONDREL_TOGGLE_MODE(ToggleFloodFillModeUI, canvas::DrawMode::FloodFill)
ONDREL_TOGGLE_MODE(ToggleEraserModeUI, canvas::DrawMode::Eraser)
ONDREL_TOGGLE_MODE(ToggleLineModeUI, canvas::DrawMode::ShapeLines)
#undef ONDREL_TOGGLE_MODE

class ToggleCustomShapeModeUI : public ToggleModeUI {
public:
    ToggleCustomShapeModeUI() : ToggleModeUI(canvas::DrawMode::CustomBrush) {}

protected:
    bool allowed(Trazalia& t) const override;
};

class ToggleCustomPatternModeUI : public ToggleModeUI {
public:
    ToggleCustomPatternModeUI() : ToggleModeUI(canvas::DrawMode::Pattern) {}

protected:
    bool allowed(Trazalia& t) const override;
};

}  // namespace ondrel
