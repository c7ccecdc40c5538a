/*
 * Runs the activity from the shuffled questions to the results. start() fills the pages, turns on
 * the first one's trigger areas and writes its question; after that, a dropped bubble drives the
 * run through Responder, which locks the page and starts Calificar. A wrong verdict unlocks the
 * bubbles still in play, while a right one adds credit and then turns the page or leaves. fase
 * indexes the questions, the page objects and the wrong-drop counts alike, so their orders must
 * agree.
 */
#include "activities/communication/consejos/consejos_scroll_control.h"

#include <cmath>

#include "activities/communication/consejos/consejos_campo_respuesta.h"
#include "activities/communication/consejos/consejos_respuesta.h"
#include "activities/communication/mecanografo.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/world/box_collider.h"

namespace ondrel {

namespace {
constexpr const char* kClase = "ConsejosScrollControl";
}

int puntosConsejos(float sumaAciertos) {
    const float puntos = std::ceil(sumaAciertos * 200.f);
    return puntos > 1000.f ? 1000 : static_cast<int>(puntos);
}

void ConsejosScrollControl::start() {
    actividad::inicioActividad(app());
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    if (textoIteracion) textoIteracion->text = "1/5";
    // Shuffled before the pages are filled, because page p shows entry p and is graded against
    // that same entry.
    engine::pairSwapShuffle(datosPreguntas, engine::Random::forClass(kClase));
    for (size_t p = 0; p < kPaginas; ++p) llenarPagina(p);
    areasDePagina(0);
    escribirPregunta();
}

void ConsejosScrollControl::areasDePagina(int p) {
    for (size_t i = 0; i < objetosIteracion.size(); ++i) {
        const ObjetosIteracion& o = objetosIteracion[i];
        const bool on = static_cast<int>(i) == p;
        engine::Object* objetos[] = {o.campoRespuesta ? &o.campoRespuesta->object() : nullptr,
                                     o.respuestaGlobo1 ? &o.respuestaGlobo1->object() : nullptr,
                                     o.respuestaGlobo2 ? &o.respuestaGlobo2->object() : nullptr,
                                     o.respuestaGlobo3 ? &o.respuestaGlobo3->object() : nullptr};
        for (engine::Object* obj : objetos)
            if (auto* area = obj ? obj->getComponent<engine::BoxCollider>() : nullptr) area->setEnabled(on);
    }
}

// Null for a page outside the data or an entry with no question, so callers test the result. Only
// the first element of preguntas is used.
const ConsejosScrollControl::Preguntas* ConsejosScrollControl::pregunta(int p) const {
    if (p < 0 || static_cast<size_t>(p) >= datosPreguntas.size()) return nullptr;
    const DatosPreguntas& d = datosPreguntas[static_cast<size_t>(p)];
    return d.preguntas.empty() ? nullptr : &d.preguntas[0];
}

void ConsejosScrollControl::llenarPagina(size_t p) {
    if (p >= datosPreguntas.size() || p >= objetosIteracion.size()) return;
    DatosPreguntas& d = datosPreguntas[p];
    // The options can take any order because Responder compares texts, not positions.
    engine::pairSwapShuffle(d.opciones, engine::Random::forClass(kClase));
    ObjetosIteracion& o = objetosIteracion[p];
    if (const Preguntas* q = pregunta(static_cast<int>(p))) {
        if (o.globo) o.globo->fontSize = static_cast<int>(q->tamanoTexto);
        if (o.imagenFondo) o.imagenFondo->sprite = q->imagenFondo;
    }
    ConsejosRespuesta* globos[] = {o.respuestaGlobo1.get(), o.respuestaGlobo2.get(), o.respuestaGlobo3.get()};
    for (size_t k = 0; k < 3 && k < d.opciones.size(); ++k)
        if (globos[k] && globos[k]->textoRespuesta) {
            globos[k]->textoRespuesta->text = d.opciones[k].opcionTextoGlobo;
            globos[k]->textoRespuesta->fontSize = static_cast<int>(d.opciones[k].tamanoTexto);
        }
}

void ConsejosScrollControl::escribirPregunta() {
    const Preguntas* q = pregunta(fase);
    if (!q || static_cast<size_t>(fase) >= objetosIteracion.size()) return;
    startSequence(comunicacion::escribirTexto(objetosIteracion[static_cast<size_t>(fase)].globo, q->textoGlobo, 0.5));
}

void ConsejosScrollControl::Responder(ConsejosRespuesta& respuesta, ConsejosRespuesta* rv1, ConsejosRespuesta* rv2) {
    // The dropped bubble has already turned off its own hit testing, so disabling both neighbours
    // keeps a second drop from starting during the grading.
    for (ConsejosRespuesta* v : {rv1, rv2})
        if (v) v->DeshabilitarBoton();
    const Preguntas* q = pregunta(fase);
    const bool correcta = q && respuesta.textoRespuesta && respuesta.textoRespuesta->text == q->respuestaCorrecta;
    startSequence(Calificar(engine::Handle<ConsejosRespuesta>(&respuesta), engine::Handle<ConsejosRespuesta>(rv1),
                            engine::Handle<ConsejosRespuesta>(rv2), correcta, 0.5f, 1.5f));
}

// Takes handles because it outlives the drop that started it, and tests them before use. With
// delays of 0.5 and 1.5, "Calificando" starts at 0.333 s and the verdict at 1.333 s; a right
// answer moves on at 2.833 s, a wrong one goes home at 2.083 s.
engine::Sequence ConsejosScrollControl::Calificar(engine::Handle<ConsejosRespuesta> respuesta,
                                                  engine::Handle<ConsejosRespuesta> respuestaVecina1,
                                                  engine::Handle<ConsejosRespuesta> respuestaVecina2,
                                                  bool respuestaCorrecta, float delayCalificar,
                                                  float delaySigIteracion) {
    co_await engine::wait(delayCalificar / 1.5f);
    if (respuesta) actividad::playState(&respuesta->object(), "Calificando");
    co_await engine::wait(delayCalificar * 2);
    const size_t p = static_cast<size_t>(fase);
    if (respuestaCorrecta) {
        if (respuesta) actividad::playState(&respuesta->object(), "CalificarPositivo");
        SonidoRespuestaPositiva();
        // No wrong drops on the page add 1, one adds 0.5 and two add 0.333.
        if (p < intentos.size()) sumaAciertos += 1.f / static_cast<float>(intentos[p] + 1);
        co_await engine::wait(delaySigIteracion);
        if (fase == kPaginas - 1) {
            // Keeps the fade and the call to Salir from being started twice.
            if (saliendo_) co_return;
            saliendo_ = true;
            actividad::playState(fader.get(), "Fade_out");
            invoke("Salir", 1, [this] { Salir(); });
        } else {
            if (scroll) scroll->ScrollForward();
            // Advanced before the areas, the counter and the question are updated, as all three
            // follow the new value.
            ++fase;
            areasDePagina(fase);
            if (textoIteracion) textoIteracion->text = std::to_string(fase + 1) + "/5";
            escribirPregunta();
        }
        co_return;
    }
    if (respuesta) actividad::playState(&respuesta->object(), "CalificarNegativo");
    const int i = engine::Random::forClass(kClase).uniformInt(0, 2);
    actividad::reproducirVoz(audioS.get(), i == 0 ? sonidoIntentalo1 : sonidoIntentalo2);
    if (p < intentos.size()) ++intentos[p];
    co_await engine::wait(delaySigIteracion * 0.5f);
    if (respuesta) {
        // Set before the glide starts, so MoverObjeto plays neither "Regresar" nor "idle" over the
        // greyed state.
        respuesta->erronea = true;
        respuesta->DeshabilitarBoton();
        respuesta->campoRespuesta = {};
        respuesta->MoverHaciaPosicionOriginal("Default");
    }
    for (auto* v : {respuestaVecina1.get(), respuestaVecina2.get()})
        if (v) v->HabilitarBoton();
}

void ConsejosScrollControl::SonidoRespuestaPositiva() {
    // Each right answer takes the next clip, so five pages use the first five of the six; past the
    // end it stays silent.
    if (sonido < 0 || static_cast<size_t>(sonido) >= sonidoCorrecto.size()) return;
    actividad::reproducirVoz(audioS.get(), sonidoCorrecto[static_cast<size_t>(sonido)]);
    ++sonido;
}

void ConsejosScrollControl::Salir() {
    actividad::entregarResultados(app(), Area::kComunicacion, kActividad, puntosConsejos(sumaAciertos));
}

}  // namespace ondrel
