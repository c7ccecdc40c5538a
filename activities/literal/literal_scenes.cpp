/*
 * Ties the area's scene names to the functions that build them; the script tests start scenes by
 * these same strings.
 */
#include "activities/literal/literal_scenes.h"

#include "engine/core/app.h"

namespace ondrel {

void registerLiteralScenes(engine::App& app) {
    app.registerScene("Literalidad_EncuentraElEjemplo", buildEncuentraElEjemplo);
    app.registerScene("Literalidad_EntendiendoRefranes", buildEntendiendoRefranes);
    app.registerScene("Literalidad_CompletaLasExpresiones", buildCompletaLasExpresiones);
}

}  // namespace ondrel
