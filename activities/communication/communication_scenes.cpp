/*
 * Ties the names of the communication scenes to the functions that build them, so the app can load
 * them by name; callers have to use the same strings, letter for letter.
 */
#include "activities/communication/communication_scenes.h"

#include "engine/core/app.h"

namespace ondrel {

void registerCommunicationScenes(engine::App& app) {
    app.registerScene("Comunicacion_ConsejosParaResponderInfoPersonal", buildConsejos);
    app.registerScene("Comunicacion_DesarrollandoFluidez", buildDesarrollandoFluidez);
    app.registerScene("Comunicacion_Entrevista", buildEntrevista);
    app.registerScene("Comunicacion_EscucharInformacionPersonal", buildEscucharInformacionPersonal);
    app.registerScene("Comunicacion_IntroUsoDePreguntas", buildIntroUsoDePreguntas);
    app.registerScene("Comunicacion_UsoDePreguntas", buildUsoDePreguntas);
}

}  // namespace ondrel
