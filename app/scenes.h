#pragma once
// Every scene of the app, registered on one app: the core screens and each
// area's activities, diary, profile and reports.
#include "engine/core/app.h"

namespace ondrel {

void registerAllScenes(engine::App& app);

}  // namespace ondrel
