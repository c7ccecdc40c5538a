/*
 * Pairs each profile scene's name with the function that builds it, for loading by name.
 */
#include "profile/profile_scenes.h"

#include <string>

#include "engine/core/app.h"

namespace ondrel {

void registerProfileScenes(engine::App& app) {
    app.registerScene(std::string(kYoSoyScene), buildYoSoy);
    app.registerScene(std::string(kYoSoyDialogoScene), buildYoSoyDialogo);
}

}  // namespace ondrel
