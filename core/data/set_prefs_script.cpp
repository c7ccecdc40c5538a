/*
 * Hands the component's start to the shared reset routine, setPrefsScript().
 */
#include "core/data/set_prefs_script.h"

#include "core/data/first_run_prefs.h"

namespace ondrel {

void SetPrefsScript::start() { setPrefsScript(); }

}  // namespace ondrel
