#include "core/data/set_up_all_prefs.h"

#include "core/data/first_run_prefs.h"

namespace ondrel {

void SetUpAllPrefs::start() { setUpAllPrefs(); }

}  // namespace ondrel
