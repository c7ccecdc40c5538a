#pragma once
#include "app/options.h"

namespace ondrel {

// Sets up folders, the window or the offscreen frame, and runs the frame
// loop until the app quits or the headless frame count is reached.
int run(const Options& options);

}  // namespace ondrel
