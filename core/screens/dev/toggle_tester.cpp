/*
 * Reads a toggle's state, writes it to the log and plays the matching animation state on the same
 * object.
 */
#include "core/screens/dev/toggle_tester.h"

#include "core/widgets/ui_kit.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/toggle.h"

namespace ondrel {

void test::seleccionar(engine::Object& imagen) {
    auto* toggle = imagen.getComponent<engine::Toggle>();
    // An object without a toggle counts as off.
    const bool on = toggle && toggle->isOn();
    engine::Log::write(on ? "Sel" : "Des");
    kit::playState(&imagen, on ? "Seleccionar" : "Deseleccionar");
}

}  // namespace ondrel
