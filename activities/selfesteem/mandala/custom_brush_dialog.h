#pragma once
// The brush dialog: a grid of the canvas's custom brushes in a window over
// a modal background. CustomBrushDialog opens and closes it (the window,
// and the background's visibility and layer: it catches the pointer only
// while the dialog is open) and removes itself when the canvas has no
// custom brushes; CustomBrushPicker fills the grid and selects the chosen
// brush; CloseCustomBrushDialog closes it from its own button.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
}

namespace ondrel {

class Trazalia;

class CustomBrushDialog : public engine::Component {
public:
    static constexpr int kModalLayer = 5;    // catches the pointer
    static constexpr int kIgnoredLayer = 2;  // left alone by rays
    engine::Handle<engine::Object> window, modalBackground;

    bool isOpen() const { return open_; }
    void start() override;
    void ToggleDialog();
    void CloseDialog();

private:
    void show(bool open);
    bool open_ = false;
};

class CustomBrushPicker : public engine::Component {
public:
    // After a pick the dialog closes this much later, long enough to see
    // the choice highlighted.
    static constexpr double kCloseDelay = 0.3;
    engine::Handle<CustomBrushDialog> dialog;
    bool closeAfterPick = true;
    int columns = 4;
    float cellSize = 96, padding = 12;

    void start() override;
    // Selects brush `index` on the canvas and reads it.
    void Pick(int index);

private:
    engine::Handle<Trazalia> canvas_;
    engine::Handle<engine::Object> chosen_;
};

class CloseCustomBrushDialog : public engine::Component {
public:
    engine::Handle<CustomBrushDialog> dialog;
    void start() override;
};

}  // namespace ondrel
