/*
 * Binds the area's scene names to the functions that build them, partly here and partly through
 * the registration functions of its subfolders.
 */
#include "activities/selfesteem/selfesteem_scenes.h"

#include "activities/selfesteem/canvas/canvas_scenes.h"
#include "activities/selfesteem/cuestionario_comun/cuestionario_scenes.h"
#include "activities/selfesteem/dev/dev_habilidades_scenes.h"
#include "activities/selfesteem/dev/dev_megusta_scenes.h"
#include "activities/selfesteem/mandala/mandala_scenes.h"
#include "engine/core/app.h"

namespace ondrel {

void registerSelfEsteemScenes(engine::App& app) {
    registerCanvasScenes(app);
    registerMandalaScenes(app);
    // Scenes are looked up by these strings: the tests load them and wait for them by name, so a
    // renamed one must change there and in whatever opens it.
    app.registerScene("Autoestima_Palabras", buildAutoestimaPalabras);
    app.registerScene("Autoestima_Conociendo", buildAutoestimaConociendo);
    app.registerScene("Autoestima_YComoEstaTuAutoestima", buildAutoestimaYComoEsta);
    app.registerScene("Autoestima_Detective", buildAutoestimaDetective);
    app.registerScene("Autoestima_HablaContigo", buildAutoestimaHablaContigo);
    registerDevHabilidadesScenes(app);
    registerDevMeGustaScenes(app);
    registerQuestionnaireScenes(app);
}

}  // namespace ondrel
