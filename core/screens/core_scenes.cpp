/*
 * Gathers the core's scene registrations behind one call, so the app and the test fixture get the
 * same scenes, developer screens included.
 */
#include "core/screens/core_scenes.h"

#include "core/screens/main_menu_scenes.h"
#include "core/screens/resultados_scenes.h"
#include "core/screens/startup_scenes.h"
#include "core/screens/submenu_scenes.h"
#include "engine/core/app.h"

namespace ondrel {

void registerCoreScenes(engine::App& app) {
    registerStartupScenes(app);
    registerMainMenuScenes(app);
    registerSubmenuScenes(app);
    registerResultadosScenes(app);
    registerDeveloperScenes(app);
}

}  // namespace ondrel
