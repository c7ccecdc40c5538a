/*
 * Lets a number card be dragged to an answer field and sends it back to its slot. A press, a drag
 * and a release arrive as seleccionarRespuesta(), dragRespuesta() and SoltarRespuesta(), in that
 * order, with arrastrando_ shutting out the last two when no press came before. Meanwhile the
 * fields' trigger callbacks call entraCampo() and saleCampo(), which keep campoRespuesta up to
 * date. The release reads it to decide whether the card answers or just goes home.
 */
#include "activities/recognition/torre/torre_respuesta.h"

#include "activities/recognition/arrastre.h"
#include "activities/recognition/torre/torre_campo_respuesta.h"
#include "core/actividad/actividad.h"
#include "engine/world/box_collider.h"

namespace ondrel {

void TorreRespuesta::start() {
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    if (objetoPosicionOriginal) posicionOriginal = reconocimiento::centroEnPantalla(*objetoPosicionOriginal);
}

void TorreRespuesta::seleccionarRespuesta(engine::Vec2 pointer) {
    screenPoint = reconocimiento::centroEnPantalla(object());
    // Keeps the card from jumping to the pointer: centre 200 and pointer 190 give 10, so a pointer
    // at 300 puts the centre at 310.
    offset = screenPoint - pointer;
    arrastrando_ = true;
}

void TorreRespuesta::dragRespuesta(engine::Vec2 pointer) {
    if (!arrastrando_) return;
    // The sound belongs to the first movement, not the press, and plays once until the release
    // resets the flag.
    if (!playSelect) {
        if (audioS && select) audioS->playOneShot(select, 1);
        playSelect = true;
    }
    actividad::playState(&object(), "Arrastrar");
    reconocimiento::ponerCentroEnPantalla(object(), pointer + offset);
}

void TorreRespuesta::SoltarRespuesta() {
    if (!arrastrando_) return;
    arrastrando_ = false;
    playSelect = false;
    if (TorreCampoRespuesta* campo = campoRespuesta.get()) {
        campo->Responder(*this);
        startSequence(AnimacionResponderyRegresar());
        if (audioS && unselect) audioS->playOneShot(unselect, 1);
        return;
    }
    actividad::playState(&object(), "idle");
    startSequence(MoverObjeto(engine::Handle<engine::Object>(&object()), objetoPosicionOriginal, kPaso));
}

engine::Sequence TorreRespuesta::AnimacionResponderyRegresar() {
    actividad::playState(&object(), "Responder");
    co_await engine::wait(0.15);
    actividad::playState(&object(), "Regresar");
    co_await MoverObjeto(engine::Handle<engine::Object>(&object()), objetoPosicionOriginal, kPaso);
}

// Home with the trigger area off, so passing fields take no notice; the
// slot's position is read again every frame.
engine::Sequence TorreRespuesta::MoverObjeto(engine::Handle<engine::Object> objeto,
                                             engine::Handle<engine::Object> posicionObjetivo, float deltaMaximo) {
    // area is a raw pointer into objeto, so after the loop objeto is checked before area is used
    // again.
    engine::BoxCollider* area = objeto ? objeto->getComponent<engine::BoxCollider>() : nullptr;
    if (area) area->setEnabled(false);
    // Without a slot the loop is skipped: the card stays where it is, and its trigger area is
    // switched back on.
    while (objeto && posicionObjetivo) {
        posicionOriginal = reconocimiento::centroEnPantalla(*posicionObjetivo);
        if (reconocimiento::acercar(*objeto, posicionOriginal, deltaMaximo, kLlegada)) break;
        co_await engine::nextFrame();
    }
    if (!objeto) co_return;
    if (area) area->setEnabled(true);
    actividad::playState(objeto.get(), "idle");
    co_await engine::nextFrame();
}

void TorreRespuesta::entraCampo(TorreCampoRespuesta& campo) {
    campos_.entra(campo);
    actualizarCampo();
}

void TorreRespuesta::saleCampo(TorreCampoRespuesta& campo) {
    campos_.sale(campo);
    actualizarCampo();
}

void TorreRespuesta::actualizarCampo() {
    // Both values are derived from campos_ after each entry and exit, so they cannot disagree.
    collision = !campos_.vacio();
    campoRespuesta = campos_.ultimo();
}

}  // namespace ondrel
