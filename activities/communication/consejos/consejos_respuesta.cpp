/*
 * Turns a press, drag and release into an answer or a return home. The press stores the grab
 * offset, drag events apply it, and the release checks what ConsejosCampoRespuesta last recorded
 * in collision and campoRespuesta. A touched field draws the bubble in and passes it to
 * ConsejosScrollControl for grading; otherwise it goes home. Both ways end in MoverObjeto, and the
 * controller later calls back to disable, enable or return bubbles.
 */
#include "activities/communication/consejos/consejos_respuesta.h"

#include "activities/communication/consejos/consejos_campo_respuesta.h"
#include "activities/communication/consejos/consejos_scroll_control.h"
#include "core/actividad/actividad.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/world/box_collider.h"

namespace ondrel {

using engine::Vec3;

namespace {

Vec3 aPantalla(Vec3 mundo) {
    if (engine::Camera* c = engine::Camera::main()) return c->worldToScreen(mundo);
    const engine::Vec2 p = engine::Camera::toScreen(mundo);
    return {p.x, p.y, 0};
}
Vec3 aMundo(Vec3 pantalla) {
    if (engine::Camera* c = engine::Camera::main()) return c->screenToWorld(pantalla);
    return engine::Camera::toWorld({pantalla.x, pantalla.y});
}

}  // namespace

void ConsejosRespuesta::start() {
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
}

void ConsejosRespuesta::seleccionarRespuesta(engine::Vec2 pointer) {
    // Keeps the bubble's depth for converting later pointer positions. A bubble at x 100 grabbed
    // at x 130 gets an offset of -30, so it does not jump under the pointer.
    screenPoint = aPantalla(object().worldPosition());
    offset = object().worldPosition() - aMundo({pointer.x, pointer.y, screenPoint.z});
}

void ConsejosRespuesta::dragRespuesta(engine::Vec2 pointer) {
    if (!dragging) {
        actividad::playState(&object(), "Arrastrar");
        if (audioS && seleccionarbtn) audioS->playOneShot(seleccionarbtn, kVolumen);
        dragging = true;
    }
    object().setWorldPosition(aMundo({pointer.x, pointer.y, screenPoint.z}) + offset);
}

void ConsejosRespuesta::soltarRespuesta() {
    dragging = false;
    if (!collision || !campoRespuesta) {
        MoverHaciaPosicionOriginal("Default");
        return;
    }
    actividad::playState(&object(), "Responder");
    hitTesting(false);
    if (audioS && soltarbtn) audioS->playOneShot(soltarbtn, kVolumen);
    // Taken before the glide, which turns the trigger area off; the exit that follows clears
    // campoRespuesta.
    ConsejosCampoRespuesta& campo = *campoRespuesta;
    MoverHaciaCampoRespuesta(campo);
    if (scrollControl) scrollControl->Responder(*this, RespuestaVecina1.get(), RespuestaVecina2.get());
}

void ConsejosRespuesta::MoverHaciaCampoRespuesta(ConsejosCampoRespuesta& camporespuesta) {
    for (ConsejosRespuesta* v : {RespuestaVecina1.get(), RespuestaVecina2.get()})
        if (v) v->MoverHaciaPosicionOriginal(camporespuesta.object().name());
    estiloEtiqueta(true);
    deslizar(camporespuesta.object());
}

void ConsejosRespuesta::MoverHaciaPosicionOriginal(const std::string& CampoRespuesta) {
    // A neighbour goes home only from the field it touches. Calificar clears campoRespuesta first,
    // so that its "Default" call matches.
    const bool enEseCampo = campoRespuesta && campoRespuesta->object().name() == CampoRespuesta;
    const bool sinCampo = !campoRespuesta && CampoRespuesta == "Default";
    if (!enEseCampo && !sinCampo) return;
    estiloEtiqueta(false);
    if (objetoPosicionOriginal) deslizar(*objetoPosicionOriginal);
}

void ConsejosRespuesta::deslizar(engine::Object& destino) {
    // Stops the earlier glide, or two sequences would move the bubble at once.
    stopSequence(glide_);
    glide_ = startSequence(
        MoverObjeto(engine::Handle<engine::Object>(&object()), engine::Handle<engine::Object>(&destino), kLlegada));
}

// The target is read every frame: a screen turned during the glide lays
// the page out at another scale, and the bubble lands where its target is now.
engine::Sequence ConsejosRespuesta::MoverObjeto(engine::Handle<engine::Object> objeto,
                                                engine::Handle<engine::Object> objetivo, float deltaMaximo) {
    if (!objeto) co_return;
    if (!campoRespuesta && !erronea) actividad::playState(objeto.get(), "Regresar");
    auto* area = objeto->getComponent<engine::BoxCollider>();
    if (area) area->setEnabled(false);
    for (;;) {
        if (!objeto || !objetivo) co_return;
        const Vec3 falta = objetivo->worldPosition() - objeto->worldPosition();
        const float d = falta.length();
        if (d <= deltaMaximo) break;
        // From 120 units away the steps are 50, 50 and 20; the next frame finds no distance left
        // and leaves the loop.
        objeto->setWorldPosition(objeto->worldPosition() + (d <= kPaso ? falta : falta * (kPaso / d)));
        co_await engine::nextFrame();
    }
    if (area) area->setEnabled(true);
    // Leaves a frame for the area to report the field again, since a bubble resting there must not
    // go to "idle".
    co_await engine::nextFrame();
    if (objeto && !campoRespuesta && !erronea) actividad::playState(objeto.get(), "idle");
}

void ConsejosRespuesta::hitTesting(bool on) {
    if (auto* img = object().getComponent<engine::Image>()) img->raycastTarget = on;
}

void ConsejosRespuesta::estiloEtiqueta(bool negrita) {
    if (textoRespuesta) textoRespuesta->bold = negrita;
}

void ConsejosRespuesta::DeshabilitarBoton() {
    hitTesting(false);
    actividad::playState(&object(), "Deshabilitar");
}

void ConsejosRespuesta::HabilitarBoton() {
    // Calificar enables both neighbours after a wrong drop, and one of them may have been graded
    // wrong earlier.
    if (erronea) return;
    hitTesting(true);
    actividad::playState(&object(), "idle");
}

}  // namespace ondrel
