/*
 * Builds the brush grid from the canvas's customBrushes and handles a tap on a cell. start makes
 * the cells and binds each button to Pick with its index; Pick hands that index to the canvas,
 * moves the highlight and asks for the dialog's close. The cell's name, "Pincel " and the index,
 * ties the two together, since Pick finds the cell by it.
 */
#include "activities/selfesteem/mandala/custom_brush_picker.h"

#include <algorithm>
#include <string>

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/custom_brush_dialog.h"
#include "activities/selfesteem/mandala/paint_manager.h"
#include "core/actividad/actividad.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace ondrel {

void CustomBrushPicker::start() {
    canvas_ = engine::Handle<Trazalia>(PaintManager::current());
    if (!canvas_) {
        engine::Log::write("No Trazalia assigned at " + object().name());
        return;
    }
    const auto& brushes = canvas_->customBrushes;
    // A column count below one is taken as one, which keeps the divisions below from dividing by
    // zero.
    const int n = static_cast<int>(brushes.size()), cols = std::max(1, columns);
    // Rounds up: 6 brushes in 4 columns give (6 + 3) / 4 = 2 rows.
    const int rows = (n + cols - 1) / cols;
    const float step = cellSize + padding;
    for (int i = 0; i < n; ++i) {
        // Centres the grid on the object. With 6 brushes, 4 columns and a step of 108, x runs from
        // -162 to 162 and the rows lie at 54 and -54; brush 4 starts the second row at -162. With
        // 2 brushes the cells lie at -54 and 54.
        const float x = (static_cast<float>(i % cols) - static_cast<float>(std::min(n, cols) - 1) / 2) * step;
        const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(i / cols)) * step;
        engine::Image& cell = actividad::image(object(), "Pincel " + std::to_string(i), {x, y, cellSize, cellSize},
                                               actividad::color::fondoPanel);
        cell.cornerRadius = 12;
        engine::Image& pic = actividad::image(cell.object(), "Imagen", {0, 0, cellSize - 16, cellSize - 16},
                                              engine::Color::white());
        pic.texture = brushes[static_cast<size_t>(i)];
        // The picture covers most of the cell, so it ignores the pointer and lets the tap reach
        // the cell, which has the button.
        pic.raycastTarget = false;
        cell.object().addComponent<engine::Button>().onClick.bind(*this, [i](CustomBrushPicker& p) { p.Pick(i); });
    }
}

void CustomBrushPicker::Pick(int index) {
    if (!canvas_) return;
    canvas_->selectedBrush = index;
    canvas_->ReadCurrentCustomBrush();
    if (chosen_)
        if (auto* img = chosen_->getComponent<engine::Image>()) img->color = actividad::color::fondoPanel;
    chosen_ = engine::Handle<engine::Object>(object().findDescendant("Pincel " + std::to_string(index)));
    if (chosen_)
        if (auto* img = chosen_->getComponent<engine::Image>()) img->color = actividad::color::acento;
    if (!closeAfterPick || !dialog) return;
    engine::Handle<CustomBrushDialog> d = dialog;
    // A second pick within 0.3 s starts the wait again, so the last choice is seen for its full
    // time.
    cancelInvoke("CerrarDialogo");
    invoke("CerrarDialogo", kCloseDelay, d->estado(), [d] {
        if (d) d->CloseDialog();
    });
}

}  // namespace ondrel
