#include "core/core_scenes.h"

#include "core/resultados_scenes.h"
#include "core/scores_service_holder.h"
#include "core/set_up_all_prefs.h"
#include "engine/core/app.h"

namespace ondrel {
namespace {

// First screen until the logo screen exists: writes the first-run defaults
// and opens the scores database.
void buildArranque(engine::App& app) {
    auto& root = app.createObject("Arranque");
    root.addComponent<SetUpAllPrefs>();
    root.addComponent<ScoresServiceHolder>();
}

}  // namespace

void registerCoreScenes(engine::App& app) {
    app.registerScene(std::string(kFirstScene), buildArranque);
    registerResultadosScenes(app);
}

}  // namespace ondrel
