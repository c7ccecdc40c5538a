/*
 * Ties each diary scene's name to the function that builds it, so registerDiaryScenes() has to run
 * before one of these scenes is loaded by name.
 */
#include "diary/diary_scenes.h"

#include "engine/core/app.h"

namespace ondrel {

void registerDiaryScenes(engine::App& app) {
    app.registerScene("SubmenuDiarioDeEmociones", buildSubmenuDiario);
    app.registerScene("DiarioDeEmociones", buildDiarioDeEmociones);
    app.registerScene("DiarioDeEmociones_Lineas", buildDiarioLineas);
    app.registerScene("DiarioDeEmociones_Pastel", buildDiarioPastel);
    app.registerScene("DiarioDeEmociones_Registros", buildDiarioRegistros);
    app.registerScene("DiarioDeEmociones_Cuestionario", buildDiarioCuestionario);
}

}  // namespace ondrel
