#pragma once
// The brush dialog: a grid of the canvas's custom brushes in a window over
// a modal background. It opens and closes the window and sets the
// background's visibility and layer (it catches the pointer only while the
// dialog is open), and removes itself when the canvas has no custom
// brushes. CustomBrushPicker fills the grid; CloseCustomBrushDialog closes
// it from its own button.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/stage.h"

namespace engine {
class Object;
}

namespace ondrel {

class CustomBrushDialog : public engine::Component {
public:
    static constexpr int kModalLayer = 5;    // catches the pointer
    static constexpr int kIgnoredLayer = 2;  // left alone by rays
    engine::Handle<engine::Object> window, modalBackground;

    bool isOpen() const { return open_; }
    // The dialog's stretch open, or closed: what is to happen while it
    // stands so ends when it opens or closes.
    const engine::Stage& estado() const { return estado_; }
    void start() override;
    void ToggleDialog();
    void CloseDialog();

private:
    void show(bool open);
    bool open_ = false;
    engine::Stage estado_;
};

}  // namespace ondrel
