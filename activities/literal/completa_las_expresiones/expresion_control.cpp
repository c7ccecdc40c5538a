/*
 * Links an expression to one of three examples by dragging, and runs the typing and colouring that
 * go with the link. down starts a drag, hover and exit mark which examples lie under the pointer,
 * and up turns the lowest marked one into the answer and starts EscribirRespuesta. Respuesta holds
 * the linked index or -1, while respondido sits on the example's own script, so another
 * expression's hover passes over a taken example. down and downE undo a link by different routes.
 * start must have run first, since the others use the handles it looks up.
 */
#include "activities/literal/completa_las_expresiones/expresion_control.h"

#include "activities/literal/completa_las_expresiones/ejemplo_respuesta_script.h"
#include "activities/literal/completa_las_expresiones/scroll_control_completa_las_expresiones.h"
#include "activities/literal/escribir_en_blanco.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {

using engine::Handle;
using engine::Object;

namespace {
// Bytes 0, 200, 255 are 00C8FF in hex, the same colour as the tag that calificar looks for in the
// phrase.
const engine::Color kResaltado = engine::Color::bytes(0, 200, 255, 255);
const engine::Color kVerde{0, 1, 0, 1};
const engine::Color kRojo{1, 0, 0, 1};

Handle<Object> hijo(Object* o, const char* nombre) { return Handle<Object>(o ? o->childByName(nombre) : nullptr); }

void colorear(const Handle<Object>& o, const engine::Color& c) {
    if (!o) return;
    if (auto* img = o->getComponent<engine::Image>()) img->color = c;
    if (auto* s = o->getComponent<engine::SpriteRenderer>()) s->color = c;
}

EjemploRespuestaScript* scriptDe(const Handle<Object>& o) {
    return o ? o->getComponent<EjemploRespuestaScript>() : nullptr;
}

}  // namespace

void ExpresionControl::start() {
    audioS = Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    for (size_t n = 0; n < 5; ++n) linea[n] = hijo(&object(), ("Linea" + std::to_string(n + 1)).c_str());
    circulo = hijo(&object(), "Circulo");
    relleno = hijo(circulo.get(), "Relleno");
    Handle<Object> etiqueta = hijo(&object(), "TextoExpresion");
    textoExpresion = Handle<engine::Text>(etiqueta ? etiqueta->getComponent<engine::Text>() : nullptr);
    for (size_t k = 0; k < 3; ++k) {
        Object* ej = ejemplo[k].get();
        for (size_t n = 0; n < 4; ++n) e[k].lineas[n] = hijo(ej, ("Linea" + std::to_string(n + 1)).c_str());
        e[k].circulo = hijo(ej, "Circulo");
        e[k].relleno = hijo(e[k].circulo.get(), "Relleno");
        Handle<Object> frase = hijo(ej, ("TextoFrase" + std::to_string(k)).c_str());
        e[k].texto = Handle<engine::Text>(frase ? frase->getComponent<engine::Text>() : nullptr);
        // Kept as the text to go back to when a link is undone from the example or typing is cut
        // short; a missing label leaves it empty.
        e[k].textoInicial = e[k].texto ? e[k].texto->text : "";
        if (!e[k].texto)
            engine::Log::write("ExpresionControl: example " + std::to_string(k + 1) + " has no TextoFrase" +
                               std::to_string(k));
    }
    lineRenderer = Handle<engine::LineRenderer>(object().getComponent<engine::LineRenderer>());
    if (lineRenderer) {
        lineRenderer->cornerVertices = 5;
        lineRenderer->capVertices = 10;
        lineRenderer->startWidth = lineRenderer->endWidth = 15;
        lineRenderer->points.clear();
    }
}

void ExpresionControl::update() {
    if (!relacionando || !lineRenderer || !circulo) return;
    screenPoint = engine::Input::current().pointerPosition();
    worldPoint = engine::Camera::toWorld(screenPoint);
    lineRenderer->points = {circulo->worldPosition(), worldPoint};
}

void ExpresionControl::sonar(const std::shared_ptr<engine::AudioClip>& clip) const {
    actividad::playFeedback(audioS.get(), clip);
}

void ExpresionControl::pintarLineas(const engine::Color& c) const {
    for (size_t n = 0; n < 5; ++n) colorear(linea[n], c);
}

void ExpresionControl::pintarEjemplo(size_t k, const engine::Color& c) const {
    for (const auto& l : e[k].lineas) colorear(l, c);
}

// The line between the two circles, or from the circle (with the pointer
// point as its second end set every frame).
void ExpresionControl::ponerPuntos(bool conEjemplo, size_t k) {
    if (!lineRenderer || !circulo) return;
    // Without an example both ends sit on the circle, giving a line of no length until update
    // moves the second end to the pointer.
    if (conEjemplo && e[k].circulo)
        lineRenderer->points = {circulo->worldPosition(), e[k].circulo->worldPosition()};
    else
        lineRenderer->points = {circulo->worldPosition(), circulo->worldPosition()};
}

// Only a typing still running is rolled back. After a finished one escribiendo_ is false, so the
// words stay and down blanks them through QuitarTextoRespuesta.
void ExpresionControl::detenerEscritura() {
    stopSequence(subrutinaModificarTextoFrase);
    subrutinaModificarTextoFrase = {};
    if (escribiendo_ && escribiendoEn_ >= 0) {
        if (auto* s = scriptDe(ejemplo[static_cast<size_t>(escribiendoEn_)]))
            s->RestaurarTexto(e[static_cast<size_t>(escribiendoEn_)].textoInicial);
    }
    escribiendo_ = false;
    escribiendoEn_ = -1;
}

void ExpresionControl::down() {
    if (!interactuable) return;
    // Must come before the blanking below: a half-typed phrase does not hold the full words, so
    // QuitarTextoRespuesta would find nothing to replace.
    detenerEscritura();
    sonar(buttonDown);
    ponerPuntos(false, 0);
    relacionando = true;
    pintarLineas(colorLineaSel);
    if (lineRenderer) lineRenderer->color = materialNormal;
    if (Respuesta >= 0 && Respuesta < 3) {
        const size_t k = static_cast<size_t>(Respuesta);
        actividad::playState(e[k].relleno.get(), "DesaparecerCompleto");
        if (auto* s = scriptDe(ejemplo[k])) s->respondido = false;
        if (textoExpresion && e[k].texto) QuitarTextoRespuesta(textoExpresion->text, *e[k].texto);
        // Clears the mark the old link left; otherwise releasing over nothing would link the same
        // example again.
        for (auto& x : e) x.relacionando = false;
        Respuesta = -1;
    }
    actividad::playState(relleno.get(), "AparecerMedio");
}

void ExpresionControl::hover(size_t k) {
    auto* s = scriptDe(ejemplo[k]);
    // respondido belongs to the example, so one held by another expression gets no mark here and
    // up passes over it.
    if (!relacionando || (s && s->respondido)) return;
    sonar(click);
    e[k].relacionando = true;
    pintarEjemplo(k, colorLineaSel);
    actividad::playState(e[k].relleno.get(), "AparecerMedio");
}

void ExpresionControl::exit(size_t k) {
    auto* s = scriptDe(ejemplo[k]);
    // Once up has ended the drag this returns early, so the pointer leaving a linked example keeps
    // the mark that downE checks.
    if (!relacionando || (s && s->respondido)) return;
    e[k].relacionando = false;
    pintarEjemplo(k, colorLineaNormal);
    actividad::playState(e[k].relleno.get(), "DesaparecerMedio");
}

void ExpresionControl::up() {
    if (!interactuable) return;
    if (lineRenderer) lineRenderer->points.clear();
    relacionando = false;
    pintarLineas(colorLineaNormal);
    // The lowest index wins: with examples 2 and 0 both marked, k stops at 0 whatever the hover
    // order.
    size_t k = 0;
    while (k < 3 && !e[k].relacionando) ++k;
    if (k < 3) {
        sonar(buttonUp);
        ponerPuntos(true, k);
        pintarEjemplo(k, colorLineaNormal);
        actividad::playState(relleno.get(), "AparecerCompleto");
        actividad::playState(e[k].relleno.get(), "AparecerCompleto");
        escribiendoEn_ = static_cast<int>(k);
        subrutinaModificarTextoFrase = startSequence(
            EscribirRespuesta(e[k].texto, textoExpresion ? textoExpresion->text : ""));
        Respuesta = static_cast<int>(k);
        if (auto* s = scriptDe(ejemplo[k])) s->respondido = true;
    } else {
        actividad::playState(relleno.get(), "DesaparecerMedio");
    }
    // Called with or without a link, so an answer taken away by down is reported here, at the
    // release.
    if (scrollControll) scrollControll->ExpresionRespondida();
}

void ExpresionControl::downE(size_t k) {
    // The mark stays set after up links, so it tells whether example k is linked to this
    // expression; other expressions stop here.
    if (!interactuable || !e[k].relacionando) return;
    sonar(buttonDown);
    stopSequence(subrutinaModificarTextoFrase);
    escribiendo_ = false;
    escribiendoEn_ = -1;
    auto* s = scriptDe(ejemplo[k]);
    // Puts back the whole starting phrase, whether the words were typed in full or in part; down
    // leaves underscores in place of finished words instead.
    if (s) s->RestaurarTexto(e[k].textoInicial);
    e[k].relacionando = false;
    if (lineRenderer) lineRenderer->points.clear();
    Respuesta = -1;
    actividad::playState(relleno.get(), "DesaparecerCompleto");
    if (textoExpresion && e[k].texto) QuitarTextoRespuesta(textoExpresion->text, *e[k].texto);
    actividad::playState(e[k].relleno.get(), "DesaparecerCompleto");
    if (s) s->respondido = false;
}

// Counts code points: "1. dar el avión" gives "dar el avión", and a label such as "1." gives an
// empty string.
std::string ExpresionControl::palabras(const std::string& etiqueta) { return engine::codePointSubstr(etiqueta, 3); }

engine::Sequence ExpresionControl::EscribirRespuesta(Handle<engine::Text> textObject, std::string respuesta) {
    const std::string p = palabras(respuesta);
    if (p.empty()) {
        engine::Log::write("ExpresionControl: the expression \"" + respuesta + "\" has no words to type");
        co_return;
    }
    escribiendo_ = true;
    co_await literal::escribirEnBlanco(textObject, p, "ExpresionControl");
    escribiendo_ = false;
    escribiendoEn_ = -1;
}

void ExpresionControl::QuitarTextoRespuesta(const std::string& textoRespuesta, engine::Text& textoEjemplo) {
    const std::string p = palabras(textoRespuesta);
    if (p.empty()) return;  // replacing "" would never end
    // One underscore per code point, not per byte: "avión" is five characters in six UTF-8 bytes
    // and becomes five underscores.
    literal::reemplazarTodo(textoEjemplo.text, p, std::string(engine::codePointCount(p), '_'));
}

// A null color leaves the phrase's tag alone. Without an answer only the expression's own parts
// are coloured, and the check mark, if asked for, still appears.
void ExpresionControl::calificar(const engine::Color& c, const engine::Color& material, const char* color, bool marca) {
    colorear(relleno, c);
    if (lineRenderer) lineRenderer->color = material;
    for (size_t n = 0; n < 4; ++n) colorear(linea[n], c);
    if (marca)
        if (Object* check = object().childByName("correcto")) check->setActive(true);
    if (Respuesta < 0 || Respuesta > 2) return;
    const size_t k = static_cast<size_t>(Respuesta);
    pintarEjemplo(k, c);
    colorear(e[k].relleno, c);
    if (color && e[k].texto) literal::reemplazarTodo(e[k].texto->text, "#00C8FF", color);
}

void ExpresionControl::Respondiendo() { calificar(kResaltado, materialAzul, nullptr, false); }
void ExpresionControl::RespuestaCorrecta() { calificar(kVerde, materialVerde, "green", true); }
void ExpresionControl::RespuestaIncorrecta() { calificar(kRojo, materialRojo, "red", false); }

// Drops only the drawing; Respuesta and the example's respondido stay, so the link still counts.
void ExpresionControl::OcultarLineRenderer() {
    if (lineRenderer) lineRenderer->points.clear();
}

}  // namespace ondrel
