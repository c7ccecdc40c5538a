/*
 * Keeps a bubble's collision flag and field handle in step with the trigger events; the bubble
 * reads both on release to tell an answer from a miss.
 */
#include "activities/communication/consejos/consejos_campo_respuesta.h"

#include "activities/communication/consejos/consejos_respuesta.h"
#include "core/actividad/actividad.h"

namespace ondrel {

void ConsejosCampoRespuesta::onTriggerEnter(engine::Object& other) {
    actividad::playState(&object(), "Focus");
    respuesta = engine::Handle<engine::Object>(&other);
    if (auto* r = other.getComponent<ConsejosRespuesta>()) {
        r->collision = true;
        r->campoRespuesta = engine::Handle<ConsejosCampoRespuesta>(this);
    }
}

// respuesta stays set, so it still refers to the last bubble after it leaves.
void ConsejosCampoRespuesta::onTriggerExit(engine::Object& other) {
    actividad::playState(&object(), "Unfocus");
    if (auto* r = other.getComponent<ConsejosRespuesta>()) {
        r->collision = false;
        r->campoRespuesta = {};
    }
}

}  // namespace ondrel
