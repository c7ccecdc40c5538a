/*
 * Runs a paged matching game: start deals the shuffled records out to the pages and notes which
 * example box shows each expression's phrase, and fixedUpdate follows the page number kept by the
 * index. ExpresionRespondida collects the links of the current page and, once none is open, starts
 * the sequence Evaluar, which grades them in order against those notes. Evaluar then turns the
 * view, or on the last page calls Terminar, whose fade leads to Salir and the points. Records and
 * page objects must be in place before start runs.
 */
#include "activities/literal/completa_las_expresiones/scroll_control_completa_las_expresiones.h"

#include "activities/literal/completa_las_expresiones/ejemplo_respuesta_script.h"
#include "activities/literal/completa_las_expresiones/expresion_control.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace ondrel {

using engine::Handle;
using engine::Object;
using Control = ScrollControlCompletaLasExpresiones;

namespace {
constexpr const char* kClase = "ScrollControlCompletaLasExpresiones";
}

void Control::start() {
    actividad::inicioActividad(app());
    audioS = Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    engine::Random& rng = engine::Random::forClass(kClase);
    engine::pairSwapShuffle(datosIteracion, rng);
    for (size_t p = 0; p < objetosIteracion.size(); ++p) {
        ObjetosIteracion& o = objetosIteracion[p];
        // Shuffling the label handles, not the records, keeps frases[n] tied to record r + n while
        // the box it appears in varies.
        engine::pairSwapShuffle(o.frases, rng);
        // Page p owns records 3p to 3p + 2, however few expressions it has. Page 0 shows the
        // expression of record 0 but the phrases of records 0, 1 and 2, so two of them are
        // distractors.
        const size_t r = 3 * p;
        for (size_t n = 0; n < o.expresiones.size() && r + n < datosIteracion.size(); ++n) {
            Expresiones& e = o.expresiones[n];
            if (e.expresion) e.expresion->text = std::to_string(n + 1) + ". " + datosIteracion[r + n].expresion;
            if (e.significado) e.significado->text = datosIteracion[r + n].significado;
        }
        for (size_t n = 0; n < o.frases.size() && r + n < datosIteracion.size(); ++n)
            if (o.frases[n].frase) o.frases[n].frase->text = datosIteracion[r + n].frase;
        // A label keeps its name through the shuffle, so the name tells the box: if frases[0] now
        // holds "TextoFrase2", expression 0 is answered by example 2. A -1 here matches no link,
        // because grading waits until the links are 0 or more.
        for (size_t n = 0; n < o.expresiones.size() && n < o.frases.size(); ++n)
            o.expresiones[n].respuestaCorrecta = o.frases[n].frase ? indiceDeFrase(o.frases[n].frase->object().name())
                                                                   : -1;
    }
}

int Control::indiceDeFrase(const std::string& nombre) {
    // "TextoFrase" has ten characters, so the digit sits at index 10; a shorter name gives '\0'
    // and ends in the log.
    const char d = nombre.size() > 10 ? nombre[10] : '\0';
    if (d >= '0' && d <= '2') return d - '0';
    engine::Log::write(std::string(kClase) + ": phrase label \"" + nombre + "\" names no example 0 to 2");
    return -1;
}

void Control::fixedUpdate() {
    fase = index ? index->fase : 0;
    if (textoFase) textoFase->text = actividad::contador(fase, kPaginas);
}

// Tests against the same values fixedUpdate writes, so a change to one needs the same change in
// the other.
bool Control::resting() const {
    return fase == (index ? index->fase : 0) &&
           actividad::paginaAlDia(nullptr, fase, textoFase.get(), actividad::contador(fase, kPaginas));
}

const Control::ObjetosIteracion* Control::pagina() const {
    return fase >= 0 && static_cast<size_t>(fase) < objetosIteracion.size()
               ? &objetosIteracion[static_cast<size_t>(fase)]
               : nullptr;
}

ExpresionControl* Control::controlDe(const Expresiones& e) const {
    Object* o = e.expresion ? e.expresion->object().parent() : nullptr;
    return o ? o->getComponent<ExpresionControl>() : nullptr;
}

void Control::ExpresionRespondida() {
    const ObjetosIteracion* o = pagina();
    if (!o || evaluada_ == fase) return;
    // Reads the links afresh on each call. Slots past the page's last expression keep older
    // values, which Evaluar does not reach because its total has the same bound.
    for (size_t n = 0; n < o->expresiones.size() && n < respuestaExpresion.size(); ++n) {
        const ExpresionControl* c = controlDe(o->expresiones[n]);
        respuestaExpresion[n] = c ? c->Respuesta : -1;
    }
    for (size_t n = 0; n < o->expresiones.size() && n < respuestaExpresion.size(); ++n)
        if (respuestaExpresion[n] < 0) return;
    // Set before the sequence starts, so a further call on this page cannot grade it twice.
    evaluada_ = fase;
    startSequence(Evaluar(1, 1.2f));
}

// Goes through the six praises in turn, 0 to 5 and back to 0. The count runs on from page to page,
// and advances even if nothing can be played.
void Control::elogiar() {
    const size_t n = audioCorrectoSecuencia >= 5 ? 5 : static_cast<size_t>(audioCorrectoSecuencia);
    audioCorrectoSecuencia = audioCorrectoSecuencia >= 5 ? 0 : audioCorrectoSecuencia + 1;
    if (audioS && sonidoCorrecto[n]) audioS->playOneShot(sonidoCorrecto[n], actividad::volumenVoces());
}

engine::Sequence Control::Evaluar(float delayInicial, float delayEntrePreguntas) {
    // fixedUpdate can change fase during the waits, so the page number is kept here. The pointer o
    // leads into objetosIteracion, which must not be resized while the sequence runs.
    const int pag = fase;
    const ObjetosIteracion* o = pagina();
    if (!o) co_return;
    const size_t total = std::min(o->expresiones.size(), respuestaExpresion.size());
    for (const Expresiones& x : o->expresiones)
        if (ExpresionControl* c = controlDe(x)) {
            c->interactuable = false;
            for (const auto& ej : c->ejemplo)
                if (auto* s = ej ? ej->getComponent<EjemploRespuestaScript>() : nullptr) s->Deshabilitar();
        }
    auto anunciar = [&](size_t e) {
        actividad::playState(o->expresiones[e].fondoExpresion.get(), "Flicker");
        if (ExpresionControl* c = controlDe(o->expresiones[e])) c->Respondiendo();
    };
    if (total > 0) anunciar(0);
    co_await engine::wait(delayInicial);
    for (size_t e = 0; e < total; ++e) {
        ExpresionControl* c = controlDe(o->expresiones[e]);
        if (respuestaExpresion[e] == o->expresiones[e].respuestaCorrecta) {
            ++cantidadDeRespuestasCorrectas;
            engine::Log::write("Respuestas correctas = " + std::to_string(cantidadDeRespuestasCorrectas));
            // Same record rule as in start, so the clip belongs to the expression shown: page
            // index 2, expression 1 gives record 7.
            const size_t r = 3 * static_cast<size_t>(pag) + e;
            audioExpresion = r < datosIteracion.size() ? datosIteracion[r].audioExpresionCompleta : nullptr;
            const float largo = audioExpresion ? audioExpresion->length() : 0.f;
            if (audioS && audioExpresion) audioS->playOneShot(audioExpresion, e == 2 ? 1.f : actividad::volumenVoces());
            co_await engine::wait(largo + (e == 2 ? 0.5f : 0.3f));
            // Looked up again, since the control found before the wait may be gone by now.
            if ((c = controlDe(o->expresiones[e]))) c->RespuestaCorrecta();
            elogiar();
            co_await engine::wait(1);
        } else {
            const float volumen = e == 0   ? actividad::volumenVoces()
                                  : e == 1 ? 1.f
                                           : actividad::volumenRetroalimentacion();
            if (audioS && sonidoIncorrecto) audioS->playOneShot(sonidoIncorrecto, volumen);
            if (c) c->RespuestaIncorrecta();
        }
        if (e + 1 < total) {
            anunciar(e + 1);
            co_await engine::wait(delayEntrePreguntas);
        }
    }
    // With the second waited after a praise, a right last answer turns the page after 2 s, a wrong
    // one after 1 s.
    co_await engine::wait(1);
    for (const Expresiones& x : o->expresiones)
        if (ExpresionControl* c = controlDe(x)) c->OcultarLineRenderer();
    if (pag < kPaginas - 1) {
        if (scroll) scroll->ScrollForward();
        actividad::playFeedback(audioS.get(), cambiarIteracion);
    } else {
        Terminar();
    }
}

void Control::Terminar() {
    // Both Evaluar and the named handler come here; the flag keeps a second call from starting
    // another fade.
    if (terminando_) return;
    terminando_ = true;
    actividad::terminar(*this, fader.get(), 1.5, [this] { Salir(); });
}

void Control::Salir() {
    // The pages hold 12 expressions in all, so 12 hits at 83.333336 come to 1000.
    const int puntos = actividad::puntosPorAciertos(cantidadDeRespuestasCorrectas, kPuntosPorAcierto);
    engine::Log::write(std::to_string(cantidadDeRespuestasCorrectas));
    actividad::entregarResultados(app(), Area::kLiteralidad, kActividad, puntos);
}

void Control::namedHandlers(Handlers& h) {
    h.add("Terminar", [this] { Terminar(); });
    h.add("Salir", [this] { Salir(); });
}

}  // namespace ondrel
