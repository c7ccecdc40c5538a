#pragma once
// The brush dialog's grid: a cell for each of the canvas's custom brushes;
// a tap selects that brush on the canvas, marks its cell and closes the
// dialog shortly after, unless it was closed or opened again meanwhile.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
}

namespace ondrel {

class CustomBrushDialog;
class Trazalia;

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

}  // namespace ondrel
