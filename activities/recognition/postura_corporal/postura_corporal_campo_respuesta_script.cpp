/*
 * Reacts to labels entering, leaving and being dropped on one field, and grades the last one
 * dropped. Entering and leaving are passed on to the label, which calls the field back when it is
 * released over it; grading then compares that label's text. One timer spaces out the sounds and
 * states of both dropping and leaving.
 */
#include "activities/recognition/postura_corporal/postura_corporal_campo_respuesta_script.h"

#include "activities/recognition/postura_corporal/postura_corporal_respuesta.h"
#include "activities/recognition/postura_corporal/postura_corporal_scroll_control.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"

namespace ondrel {

void PosturaCorporalCampoRespuestaScript::start() {
    if (parent) anim = engine::Handle<engine::Animator>(parent->getComponent<engine::Animator>());
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
}

void PosturaCorporalCampoRespuestaScript::update() { timer -= static_cast<float>(app().time().deltaTime); }

void PosturaCorporalCampoRespuestaScript::onTriggerEnter(engine::Object& other) {
    if (auto* r = other.getComponent<PosturaCorporalRespuesta>()) r->entraCampo(*this);
}

void PosturaCorporalCampoRespuestaScript::onTriggerExit(engine::Object& other) {
    auto* r = other.getComponent<PosturaCorporalRespuesta>();
    if (!r) return;
    // Only the label whose drop was last shown counts as leaving; others that merely pass over the
    // field do not change its state.
    if (timer <= 0 && other.name() == res) {
        actividad::playState(parent.get(), "RespuestaSalio");
        timer = kEspera;
    }
    r->saleCampo(*this);
}

void PosturaCorporalCampoRespuestaScript::responder(PosturaCorporalRespuesta& r) {
    if (timer <= 0) {
        res = r.object().name();
        actividad::playState(parent.get(), "RespuestaCapturada");
        actividad::playFeedback(audioS.get(), responderSonido);
        timer = kEspera;
    }
    // Outside the wait: a label dropped 0.2 s after another makes no sound but is the one graded.
    respuestaCapturada = engine::Handle<PosturaCorporalRespuesta>(&r);
}

void PosturaCorporalCampoRespuestaScript::calificar(const std::string& respuestaCorrecta) {
    const engine::Text* t = respuestaCapturada ? actividad::textoDe(&respuestaCapturada->object()) : nullptr;
    // No label, or an empty expected answer, is wrong, so two empty texts do not match.
    const bool bien = t && !respuestaCorrecta.empty() && t->text == respuestaCorrecta;
    actividad::playState(parent.get(), "Enfocar");
    // The verdict is copied now, so a label moved during the 0.8 s does not change it.
    invoke(bien ? "RespuestaCorrecta" : "RespuestaIncorrecta", 0.8, [this, bien] {
        if (bien)
            RespuestaCorrecta();
        else
            RespuestaIncorrecta();
    });
}

void PosturaCorporalCampoRespuestaScript::RespuestaCorrecta() {
    actividad::playState(parent.get(), "RespuestaCorrecta");
    actividad::reproducirElogio(audioS.get(), correcto, "PosturaCorporalCampoRespuestaScript");
    if (scrollControl) scrollControl->sumaAciertos += 1;
}

void PosturaCorporalCampoRespuestaScript::RespuestaIncorrecta() {
    actividad::playState(parent.get(), "RespuestaIncorrecta");
    actividad::playFeedback(audioS.get(), incorrecto);
}

}  // namespace ondrel
