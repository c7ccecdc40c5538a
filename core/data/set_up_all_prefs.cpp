/*
 * Fills in the first-run preferences, then repairs the score keys.
 */
#include "core/data/set_up_all_prefs.h"

#include "core/data/first_run_prefs.h"
#include "core/data/score_keys.h"

namespace ondrel {

void SetUpAllPrefs::start() {
    setUpAllPrefs();
    repairScoreKeys();
}

}  // namespace ondrel
