/*
 * Drives fifteen pages kept in two lists, six with two cards and nine with four. At the start the
 * records are shuffled, written into the page objects and the first proverb is queued. A tap
 * enters through one of two public handlers, which pass the matching record to a shared template
 * that grades it and starts timed sequences for feedback, typing, the glide and the next proverb.
 * Two positions move at different times: i indexes the current list and changes at the tap,
 * iteracion is the page number and changes as the glide starts. The last page ends in a fade and
 * the score.
 */
#include "activities/literal/entendiendo_refranes/scroll_control_entendiendo_refranes.h"

#include <cstdio>

#include "activities/literal/escribir_en_blanco.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {

using engine::Handle;
using engine::Object;
using Control = ScrollControlEntiendiendoRefranes;

namespace {
constexpr const char* kClase = "ScrollControlEntiendiendoRefranes";
engine::Random& aleatorio() { return engine::Random::forClass(kClase); }

// Gives null for an empty handle as well as for an object without the script, so callers need a
// single test.
BocinaBotonScript* altavoz(const Handle<Object>& o) { return o ? o->getComponent<BocinaBotonScript>() : nullptr; }

// Option n of a card name "Imagen1".."ImagenN"; 0 for any other name.
int opcionDe(const std::string& nombre, size_t n) {
    // Whole names are compared, so on a two-card page "Imagen3" gives 0 just like a foreign name.
    for (size_t k = 1; k <= n; ++k)
        if (nombre == "Imagen" + std::to_string(k)) return static_cast<int>(k);
    return 0;
}

}  // namespace

// The order matters: records are shuffled first, then shown, then the cards change places. The two
// lists are shuffled apart because their records differ in the number of options.
void Control::start() {
    actividad::inicioActividad(app());
    audioS = Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    verde = {0.098f, 1, 0, 1};
    rojo = {1, 0, 0, 1};
    normal = engine::Color::bytes(255, 255, 255, 255);
    obscurecido = engine::Color::bytes(160, 160, 160, 255);
    engine::Random& random = aleatorio();
    engine::fisherYates(iteracionDatos1a6, random);
    engine::fisherYates(iteracionDatos7a15, random);
    for (size_t p = 0; p < iteracionDatos1a6.size() && p < iteracionObjetos1a6.size(); ++p) {
        mostrar(iteracionDatos1a6[p], iteracionObjetos1a6[p]);
        // Only the places of the cards change. Each keeps its name, its index and its picture, so
        // opcionCorrecta still points at the right one.
        Shuffle2Components(p);
    }
    for (size_t p = 0; p < iteracionDatos7a15.size() && p < iteracionObjetos7a15.size(); ++p) {
        mostrar(iteracionDatos7a15[p], iteracionObjetos7a15[p]);
        Shuffle4Components(p);
    }
    if (!iteracionObjetos1a6.empty()) startSequence(reproducirAudio(iteracionObjetos1a6[0].bocina, 1.5f));
}

template <size_t N>
void Control::mostrar(const Datos<N>& d, const Objetos<N>& o) {
    for (size_t k = 0; k < N; ++k) {
        if (auto* img = actividad::dibujoDe(o.boton[k].get())) img->sprite = d.opcion[k];
        if (o.textoBoton[k]) o.textoBoton[k]->text = d.textoOpcion[k];
    }
    if (o.textoSignificado) o.textoSignificado->text = d.significado;
    if (o.textoDefinicion) o.textoDefinicion->text = d.definicion;
    if (auto* b = altavoz(o.bocina)) b->sonidoAReproducir = d.refranAudio;
}

// Makes two random swaps of places. With two cards the draws (0, 1) and (1, 0) leave the order as
// it was, by no real swap or by two that cancel, while (0, 0) and (1, 1) swap once, so both orders
// are equally likely.
template <size_t N>
void Control::mezclar(const Objetos<N>& o) {
    for (size_t k = 0; k < 2; ++k) {
        // The upper bound is exclusive, so r runs from 0 to N - 1 and may equal k.
        const size_t r = static_cast<size_t>(aleatorio().uniformInt(0, static_cast<int>(N)));
        if (!o.boton[k] || !o.boton[r]) continue;
        actividad::intercambiarLugares(*o.boton[k], *o.boton[r]);
    }
}

void Control::Shuffle2Components(size_t n) {
    if (n < iteracionObjetos1a6.size()) mezclar(iteracionObjetos1a6[n]);
}
void Control::Shuffle4Components(size_t n) {
    if (n < iteracionObjetos7a15.size()) mezclar(iteracionObjetos7a15[n]);
}

void Control::update() {
    if (engine::Input::current().keyDown(engine::Key::Space) && scroll)
        engine::Log::write(std::to_string(scroll->horizontalNormalizedPosition()));
}

// Turns a page number counted from 1 into an index of the right list: page 6 is entry 5 of the
// first, page 7 entry 0 and page 15 entry 8 of the second. Any page without an entry gives null.
BocinaBotonScript* Control::bocinaDe(int pagina) const {
    if (pagina >= 1 && pagina <= 6 && static_cast<size_t>(pagina - 1) < iteracionObjetos1a6.size())
        return altavoz(iteracionObjetos1a6[static_cast<size_t>(pagina - 1)].bocina);
    if (pagina >= 7 && static_cast<size_t>(pagina - 7) < iteracionObjetos7a15.size())
        return altavoz(iteracionObjetos7a15[static_cast<size_t>(pagina - 7)].bocina);
    return nullptr;
}

void Control::Seleccionar1a6(Object& button) {
    // A negative i would become a huge number here and be caught by the size check below.
    const size_t k = static_cast<size_t>(i);
    if (k >= iteracionDatos1a6.size() || k >= iteracionObjetos1a6.size()) {
        engine::Log::write(std::string(kClase) + ": no two-option page " + std::to_string(k));
        return;
    }
    seleccionar(button, iteracionDatos1a6[k], iteracionObjetos1a6[k], false);
}

void Control::Seleccionar7a15(Object& button) {
    const size_t k = static_cast<size_t>(i);
    if (k >= iteracionDatos7a15.size() || k >= iteracionObjetos7a15.size()) {
        engine::Log::write(std::string(kClase) + ": no four-option page " + std::to_string(k));
        return;
    }
    // The last record of this list closes the activity: with nine records that is k = 8, page 15.
    seleccionar(button, iteracionDatos7a15[k], iteracionObjetos7a15[k], k + 1 == iteracionDatos7a15.size());
}

template <size_t N>
void Control::seleccionar(Object& button, const Datos<N>& d, const Objetos<N>& o, bool ultima) {
    // One tap a page: the flag is set below and cleared when moverScroll ends. The last page
    // starts no glide, so its cards stay locked until the scene changes.
    if (deshabilitarBotones) return;
    // The speaker is looked up by iteracion, which still names the page on show; i is about to
    // move on.
    if (BocinaBotonScript* b = bocinaDe(iteracion)) {
        b->DetenerAudio();
        b->Disable();
    }
    deshabilitarBotones = true;
    const bool dosOpciones = N == 2;
    const int n = opcionDe(button.name(), N);
    // A card with an unknown name is not graded and gives no feedback, yet the page still moves on
    // below.
    if (n > 0) {
        const size_t k = static_cast<size_t>(n - 1);
        Object* carta = o.boton[k].get();
        engine::Image* imagen = actividad::dibujoDe(carta);
        const bool acierto = d.opcionCorrecta == n;
        if (acierto && carta && correcto1) {
            correcto1->setActive(true);
            actividad::moveOnto(*correcto1, *carta);
        }
        startSequence(SeleccionarOpcion(o.boton[k], 2, acierto));
        if (acierto) {
            const engine::Vec3 s = button.transform.localScale;
            x = s.x, y = s.y, z = s.z;
            button.transform.localScale = {x * 1.1f, y * 1.1f, z * 1.1f};
        }
        if (imagen) imagen->color = acierto ? normal : obscurecido;
        if (o.textoBoton[k]) o.textoBoton[k]->color = acierto ? verde : rojo;
        if (acierto) startSequence(EscribirRespuestaCorrecta(o.textoDefinicion, d.textoOpcion[k]));
    }
    if (ultima) {
        invoke("Terminar", 3, [this] { Terminar(); });
    } else {
        // Positions count pages from 0. On a two-card page the next one is i + 1; on a four-card
        // page i = 0 is already position 6, so the next is i + 7. This has to be worked out before
        // moverAdelante changes i.
        const size_t destino = static_cast<size_t>(i) + (dosOpciones ? 1 : 7);
        // Without a target the glide aims at where the area already stands, so moverScroll still
        // runs and unlocks the cards.
        float final = scroll ? scroll->horizontalNormalizedPosition() : 0.f;
        if (destino < posicionScroll.size())
            final = posicionScroll[destino];
        else
            engine::Log::write(std::string(kClase) + ": no scroll position " + std::to_string(destino));
        startSequence(moverScroll(2, final, 0.6f));
    }
    // On the last page i is 8, which matches no branch there, so nothing moves and no proverb is
    // queued.
    moverAdelante(dosOpciones);
}

// Step to the next page's record and start its proverb 3 s from now.
void Control::moverAdelante(bool primeraClase) {
    Handle<Object> siguiente;
    if (primeraClase && i < 5) {
        ++i;
        if (static_cast<size_t>(i) < iteracionObjetos1a6.size())
            siguiente = iteracionObjetos1a6[static_cast<size_t>(i)].bocina;
    } else if (primeraClase) {
        // Page 6 was the last of its list, so the index starts again at 0 for page 7.
        i = 0;
        if (!iteracionObjetos7a15.empty()) siguiente = iteracionObjetos7a15[0].bocina;
    } else if (i <= 7) {
        ++i;
        if (static_cast<size_t>(i) < iteracionObjetos7a15.size())
            siguiente = iteracionObjetos7a15[static_cast<size_t>(i)].bocina;
    }
    if (siguiente) startSequence(reproducirAudio(siguiente, 3));
}

engine::Sequence Control::SeleccionarOpcion(Handle<Object> carta, float delay, bool acierto) {
    startSequence(SonidoDeBoton());
    if (acierto) {
        ++cantidadRespuestasCorrectas;
        if (carta) PintarBorde(*carta, verde);
        // Six clips, drawn as index 0 to 5.
        const auto& clip = sonidoCorrecto[static_cast<size_t>(aleatorio().uniformInt(0, 6))];
        if (audioS && clip) audioS->playOneShot(clip, actividad::volumenVoces());
    } else {
        if (carta) PintarBorde(*carta, rojo);
        startSequence(IncorrectoSonido());
    }
    co_await engine::wait(delay);
    // The mark disappears after the same 2 s that the glide waits, so it does not hang over the
    // next page.
    if (correcto1) correcto1->setActive(false);
}

void Control::PintarBorde(Object& carta, engine::Color color) { actividad::pintarBorde(carta, color); }

engine::Sequence Control::moverScroll(float delay, float posicionFinal, float speed) {
    co_await deslizarScroll(scroll, delay, posicionFinal, speed, 0.0001f, [this] {
        // Runs as the glide begins, so the counter changes while the page is moving. The cards
        // unlock only after the whole glide.
        actualizarNumeroIteracion();
        deshabilitarBotones = true;
    });
    deshabilitarBotones = false;
}

engine::Sequence Control::reproducirAudio(Handle<Object> bocina, float delay) {
    co_await engine::wait(delay);
    BocinaBotonScript* b = altavoz(bocina);
    // The proverb may already be playing because the child pressed the speaker during the wait;
    // pressing again would disturb it.
    if (!b || b->ReproduciendoSonido) co_return;
    b->Down();
    b->Up();
}

engine::Sequence Control::SonidoDeBoton() { return actividad::sonidoDeRetroalimentacion(audioS, select, 0, 1); }

engine::Sequence Control::IncorrectoSonido() {
    return actividad::sonidoDeRetroalimentacion(audioS, sonidoIncorrecto, 0.3, 0);
}

// The caption is passed by value because the sequence goes on after the tap handler has returned.
engine::Sequence Control::EscribirRespuestaCorrecta(Handle<engine::Text> textObject, std::string respuesta) {
    if (!textObject) co_return;
    std::string nuevo = textObject->text;
    literal::reemplazarTodo(nuevo, "#00C8FF", "green");
    // The colour was replaced in a copy, so a sentence without a blank is left exactly as it was.
    if (nuevo.find('_') == std::string::npos) {
        engine::Log::write(std::string(kClase) + ": no blank to type into in \"" + textObject->text + "\"");
        co_return;
    }
    textObject->text = nuevo;
    co_await literal::escribirEnBlanco(textObject, std::move(respuesta), kClase);
}

// Counts code points, not bytes, so an accented letter is never cut in half: "año" has four bytes
// but shows "", "a", "añ" and "año". The loop also ends if the text object goes away.
engine::Sequence Control::EscribirTextoLinea(std::string texto, Handle<engine::Text> lineaTexto) {
    const size_t n = engine::codePointCount(texto);
    for (size_t k = 0; k <= n && lineaTexto; ++k) {
        lineaTexto->text = engine::codePointPrefix(texto, k);
        co_await engine::nextFrame();
        co_await engine::nextFrame();
    }
}

void Control::actualizarNumeroIteracion() {
    if (iteracion > kPaginas) return;
    ++iteracion;
    // The counter takes pages from 0: after the first glide iteracion is 2, so 1 is passed and
    // "2/15" shown.
    if (numeroIteracion) numeroIteracion->text = actividad::contador(iteracion - 1, kPaginas);
}

void Control::DetenerAudios() {
    for (const auto& b : bocinas)
        if (auto* s = altavoz(b)) s->DetenerAudio();
}

void Control::Terminar() {
    // A second call would start another fade and hand the results over twice.
    if (terminando_) return;
    terminando_ = true;
    actividad::terminar(*this, fader.get(), 1, [this] { Salir(); });
}

// The product is worked out only for the log; the score handed over comes from puntosPorAciertos.
// With 14 hits the log shows 933.333 while the score is 934.
void Control::Salir() {
    const float producto = static_cast<float>(cantidadRespuestasCorrectas) * kPuntosPorAcierto;
    const int puntos = actividad::puntosPorAciertos(cantidadRespuestasCorrectas, kPuntosPorAcierto);
    char linea[64];
    std::snprintf(linea, sizeof linea, "%g", static_cast<double>(producto));
    engine::Log::write("Resultados: " + std::to_string(cantidadRespuestasCorrectas) + "/15 =" + linea);
    engine::Log::write("Cantidad a entero: " + std::to_string(puntos));
    actividad::entregarResultados(app(), Area::kLiteralidad, kActividad, puntos);
}

void Control::namedHandlers(Handlers& h) {
    h.add("Terminar", [this] { Terminar(); });
    h.add("Salir", [this] { Salir(); });
    h.add("DetenerAudios", [this] { DetenerAudios(); });
}

}  // namespace ondrel
