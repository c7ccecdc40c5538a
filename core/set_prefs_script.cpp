/*
 * Runs setPrefsScript when its component starts, keeping no state itself.
 */
#include "core/set_prefs_script.h"

#include "core/first_run_prefs.h"

namespace ondrel {

void SetPrefsScript::start() { setPrefsScript(); }

}  // namespace ondrel
