/*
 * Leaves the test scene by loading the scene "SubmenuActividades" by name.
 */
#include "core/screens/dev/return_test_button.h"

#include "engine/core/app.h"

namespace ondrel {

void ReturnTest::Regresa() { app().loadScene("SubmenuActividades"); }

}  // namespace ondrel
