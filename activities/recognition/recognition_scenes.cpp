/*
 * Ties each scene name to the function that builds it; the builders are only handed to the app
 * here, not called.
 */
#include "activities/recognition/recognition_scenes.h"

#include "engine/core/app.h"

namespace ondrel {

void registerRecognitionScenes(engine::App& app) {
    app.registerScene("Reconocimiento_YoSiento", buildYoSiento);
    app.registerScene("Reconocimiento_ReconozcoTusEmociones", buildReconozcoTusEmociones);
    app.registerScene("Reconocimiento_Expresiones", buildExpresiones);
    app.registerScene("Reconocimiento_IntroExpresiones", buildIntroExpresiones);
    app.registerScene("Reconocimiento_Torre_de_emociones", buildTorreDeEmociones);
    app.registerScene("Reconocimiento_PosturaCorporal", buildPosturaCorporal);
    // Registered under the same conditions as the others, with no build switch around it.
    app.registerScene("Dev_ReconozcoScroll", buildDevReconozcoScroll);
}

}  // namespace ondrel
