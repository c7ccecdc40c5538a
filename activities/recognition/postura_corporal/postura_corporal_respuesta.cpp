/*
 * Lets a label be dragged by the pointer and, on release, glides it into the field under it or
 * back to its own place. Fields report themselves as the label enters and leaves them, and the
 * release acts on the one currently kept. Each landing or return also recolours the home place,
 * sets the text's weight and tells the scroll control whether the question is answered.
 */
#include "activities/recognition/postura_corporal/postura_corporal_respuesta.h"

#include "activities/recognition/arrastre.h"
#include "activities/recognition/postura_corporal/postura_corporal_campo_respuesta_script.h"
#include "activities/recognition/postura_corporal/postura_corporal_scroll_control.h"
#include "core/actividad/actividad.h"
#include "engine/ui/image.h"
#include "engine/world/box_collider.h"

namespace ondrel {

void PosturaCorporalRespuesta::seleccionarRespuesta(engine::Vec2 pointer) {
    screenPoint = reconocimiento::centroEnPantalla(object());
    // Keeps the grip: with the centre at 300 and the pointer at 310 the offset is -10, so a
    // pointer at 400 puts the centre at 390.
    offset = screenPoint - pointer;
    arrastrando_ = true;
}

void PosturaCorporalRespuesta::dragRespuesta(engine::Vec2 pointer) {
    if (arrastrando_) reconocimiento::ponerCentroEnPantalla(object(), pointer + offset);
}

void PosturaCorporalRespuesta::soltarRespuesta() {
    if (!arrastrando_) return;
    // Cleared first, so a second release without a new press does nothing.
    arrastrando_ = false;
    PosturaCorporalCampoRespuestaScript* campo = campoRespuesta.get();
    if (!campo) {
        MoverHaciaPosicionOriginal(kDefault);
        return;
    }
    campo->responder(*this);
    MoverHaciaCampoRespuesta(*campo);
}

void PosturaCorporalRespuesta::MoverHaciaCampoRespuesta(PosturaCorporalCampoRespuestaScript& camporespuesta) {
    const std::string nombre = camporespuesta.object().name();
    // Makes room in the field: a neighbour over this same one goes home, while one over another
    // field ignores the call, as the names differ.
    for (auto* v : {RespuestaVecina1.get(), RespuestaVecina2.get()})
        if (v) v->MoverHaciaPosicionOriginal(nombre);
    colorDeLugar(engine::Color::bytes(80, 80, 80, 255));
    if (textoRespuesta) textoRespuesta->bold = true;
    glide(camporespuesta.object());
    if (scrollControl) scrollControl->PreguntaRespondida(*this, true);
}

void PosturaCorporalRespuesta::MoverHaciaPosicionOriginal(const std::string& CampoRespuesta) {
    if (objetoPosicionOriginal) posicionOriginal = reconocimiento::centroEnPantalla(*objetoPosicionOriginal);
    const PosturaCorporalCampoRespuestaScript* campo = campoRespuesta.get();
    const bool sobreEse = campo && campo->object().name() == CampoRespuesta;
    const bool enNinguno = !campo && CampoRespuesta == kDefault;
    // Goes on only if the label is over the named field, or over none when kDefault is passed.
    if (!sobreEse && !enNinguno) return;
    colorDeLugar(engine::Color::bytes(50, 120, 140, 255));
    if (textoRespuesta) textoRespuesta->bold = false;
    if (scrollControl) scrollControl->PreguntaRespondida(*this, false);
    if (objetoPosicionOriginal) glide(*objetoPosicionOriginal);
}

void PosturaCorporalRespuesta::DeshabilitarBoton() {
    setHitTestable(&object(), false);
    actividad::playState(&object(), "deshabilitar");
}

void PosturaCorporalRespuesta::colorDeLugar(engine::Color c) {
    if (auto* img = objetoPosicionOriginal ? objetoPosicionOriginal->getComponent<engine::Image>() : nullptr)
        img->color = c;
}

void PosturaCorporalRespuesta::glide(engine::Object& destino) {
    // Two glides at once would pull the label towards two targets.
    stopSequence(glide_);
    glide_ = startSequence(
        MoverObjeto(engine::Handle<engine::Object>(&object()), engine::Handle<engine::Object>(&destino), kPaso));
}

// With the trigger area off, so the fields passed on the way take no notice.
// The target is read every frame: a screen turned during the glide lays the
// page out again, and the label lands where its target is now.
engine::Sequence PosturaCorporalRespuesta::MoverObjeto(engine::Handle<engine::Object> objeto,
                                                       engine::Handle<engine::Object> objetivo, float deltaMaximo) {
    engine::BoxCollider* area = objeto ? objeto->getComponent<engine::BoxCollider>() : nullptr;
    if (area) area->setEnabled(false);
    while (objeto && objetivo &&
           !reconocimiento::acercar(*objeto, reconocimiento::centroEnPantalla(*objetivo), deltaMaximo, kLlegada))
        co_await engine::nextFrame();
    // The collider belongs to the label, so once the label is gone its pointer must not be used.
    if (!objeto) co_return;
    if (area) area->setEnabled(true);
    co_await engine::nextFrame();
}

void PosturaCorporalRespuesta::entraCampo(PosturaCorporalCampoRespuestaScript& campo) {
    campos_.entra(campo);
    collision = true;
    campoRespuesta = campos_.ultimo();
}

void PosturaCorporalRespuesta::saleCampo(PosturaCorporalCampoRespuestaScript& campo) {
    campos_.sale(campo);
    // Leaving one of two overlapping fields still leaves the label over the other.
    collision = !campos_.vacio();
    campoRespuesta = campos_.ultimo();
}

}  // namespace ondrel
