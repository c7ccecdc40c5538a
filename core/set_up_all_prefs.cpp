/*
 * Runs setUpAllPrefs when its component starts, keeping no state itself.
 */
#include "core/set_up_all_prefs.h"

#include "core/first_run_prefs.h"

namespace ondrel {

void SetUpAllPrefs::start() { setUpAllPrefs(); }

}  // namespace ondrel
