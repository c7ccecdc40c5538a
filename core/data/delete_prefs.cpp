/*
 * Passes the screen's start on to deletePrefs, which clears the current store.
 */
#include "core/data/delete_prefs.h"

#include "core/data/first_run_prefs.h"

namespace ondrel {

void DeletePrefs::start() { deletePrefs(); }

}  // namespace ondrel
