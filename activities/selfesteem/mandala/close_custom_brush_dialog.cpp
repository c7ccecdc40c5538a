/*
 * Connects the button on its own object to the dialog's CloseDialog at start; without a button on
 * that object it connects nothing.
 */
#include "activities/selfesteem/mandala/close_custom_brush_dialog.h"

#include "activities/selfesteem/mandala/custom_brush_dialog.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace ondrel {

void CloseCustomBrushDialog::start() {
    auto* b = object().getComponent<engine::Button>();
    if (!b) return;
    engine::Handle<CustomBrushDialog> d = dialog;
    b->onClick.bind(d, &CustomBrushDialog::CloseDialog);
}

}  // namespace ondrel
