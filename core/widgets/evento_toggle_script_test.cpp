/*
 * Runs one toggle's script against a plain second toggle, first with its own toggle on, then off.
 */
#include "core/widgets/evento_toggle_script.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "engine/ui/toggle.h"

namespace ondrel {
namespace {

TEST(EventoToggleScript, APairOfTogglesBehavesAsExclusiveNeighbours) {
    engine::Harness h;
    engine::Object& a = h.app().createObject("A");
    auto& toggleA = a.addComponent<engine::Toggle>();
    auto& script = a.addComponent<EventoToggleScript>();
    auto& toggleB = h.app().createObject("B").addComponent<engine::Toggle>();

    toggleA.setIsOn(true);
    toggleB.setIsOn(true);
    // The step lets update() copy A's state; before it, habilitado still holds its initial false.
    h.step();
    script.EsteToggleSeleccionado(toggleB);  // only while A is off
    script.DeshabilitarToggleVecino(toggleB);
    EXPECT_FALSE(toggleB.isOn());

    toggleA.setIsOn(false);
    // Needed again, since habilitado keeps the true of the first step until the next update.
    h.step();
    script.DeshabilitarToggleVecino(toggleB);  // only while A is on
    script.EsteToggleSeleccionado(toggleB);
    EXPECT_TRUE(toggleB.isOn());
}

}  // namespace
}  // namespace ondrel
