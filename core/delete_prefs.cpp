/*
 * Hands the component's start to the shared deletePrefs() routine.
 */
#include "core/delete_prefs.h"

#include "core/first_run_prefs.h"

namespace ondrel {

void DeletePrefs::start() { deletePrefs(); }

}  // namespace ondrel
