/*
 * Fills the pages from shuffled entries, grades one tap per page and hands the points on at the
 * end. The index i ties everything together: it selects the entry, the cards and the next scroll
 * position. A tap in Seleccionar sets deshabilitarBotones, and moverScroll clears it once the
 * glide is over, so taps and page moves alternate. On the last entry Terminar runs instead, and
 * its callback Salir turns the hit count into points.
 */
#include "activities/literal/scroll_control_encuentra_el_ejemplo.h"

#include <algorithm>

#include "activities/literal/pantalla_literal.h"
#include "activities/literal/tarjeta_imagen.h"
#include "core/widgets/deslizar_scroll.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {

using engine::Object;
using Control = ScrollControlEncuentraElEjemplo;

namespace {
constexpr const char* kClase = "ScrollControlEncuentraElEjemplo";
// The card swaps and the choice of praise clip draw from this one generator.
engine::Random& aleatorio() { return engine::Random::forClass(kClase); }
}  // namespace

void Control::start() {
    literal::inicioActividad(app());
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    verde = {0.098f, 1, 0, 1};
    rojo = {1, 0, 0, 1};
    normal = engine::Color::bytes(255, 255, 255, 255);
    obscurecido = engine::Color::bytes(160, 160, 160, 255);
    // Shuffling has to come before mostrarPaginas: Seleccionar later grades page i against
    // iteracionDatos[i], so the order must not change once the pages are filled.
    engine::fisherYates(iteracionDatos);
    engine::Log::write(std::to_string(iteracionDatos.size()));
    mostrarPaginas();
}

void Control::mostrarPaginas() {
    // The shorter list sets the limit, so neither index can run past its end.
    const size_t n = std::min(iteracionDatos.size(), iteracionObjetos.size());
    for (size_t p = 0; p < n; ++p) {
        const IteracionDatos& d = iteracionDatos[p];
        const IteracionObjetos& o = iteracionObjetos[p];
        if (auto* a = literal::dibujoDe(o.boton1.get())) a->sprite = d.opcion1;
        if (auto* b = literal::dibujoDe(o.boton2.get())) b->sprite = d.opcion2;
        if (o.textoBoton1) o.textoBoton1->text = d.textoOpcion1;
        if (o.textoBoton2) o.textoBoton2->text = d.textoOpcion2;
        if (o.textoExpresion) o.textoExpresion->text = d.expresion;
        if (o.textoSignificadoExpresion) o.textoSignificadoExpresion->text = d.significadoExpresion;
        // Page 3 uses the objects 6 and 7. Only the places of the cards change: boton1 still
        // carries opcion1, so opcionCorrecta stays valid after a swap.
        ShuffleComponents(2 * p, 2 * p + 1);
    }
}

void Control::update() {
    // Logs the position on the same 0 to 1 scale that posicionScroll uses.
    if (engine::Input::instance().keyDown(engine::Key::Space) && scroll)
        engine::Log::write(std::to_string(scroll->horizontalNormalizedPosition()));
}

void Control::ShuffleComponents(size_t a, size_t b) {
    // The upper bound is exclusive, so this draws 0 or 1 and swaps on 0. The draw comes first, so
    // absent objects are logged only when a swap was due.
    if (aleatorio().uniformInt(0, 2) != 0) return;
    if (a >= opcion.size() || b >= opcion.size() || !opcion[a] || !opcion[b]) {
        engine::Log::write(std::string(kClase) + ": no picture objects " + std::to_string(a) + " and " +
                           std::to_string(b));
        return;
    }
    literal::intercambiarLugares(*opcion[a], *opcion[b]);
}

void Control::Seleccionar(Object& button) {
    // The first tap locks both cards of the page. After the last page nothing clears the lock, so
    // no tap is graded during the exit.
    if (deshabilitarBotones) return;
    deshabilitarBotones = true;
    // Any other name gives 0: nothing is graded or coloured, but the page still moves on.
    const int n = button.name() == "Imagen1" ? 1 : button.name() == "Imagen2" ? 2 : 0;
    const size_t pagina = static_cast<size_t>(i);
    if (n != 0 && pagina < iteracionDatos.size() && pagina < iteracionObjetos.size()) {
        const IteracionObjetos& o = iteracionObjetos[pagina];
        Object* elegido = (n == 1 ? o.boton1 : o.boton2).get();
        engine::Image* imagen = literal::dibujoDe(elegido);
        if (imagen && iteracionDatos[pagina].opcionCorrecta == n) {
            ++lavariablequeguardacuantasrespuestascorrectashaotenidoelusuarioenestaactividad;
            // One mark serves all pages; it is moved onto the chosen card and hidden again in
            // moverScroll's callback.
            if (correcto) {
                correcto->setActive(true);
                menu::moveOnto(*correcto, *elegido);
            }
            SeleccionarOpcion(*elegido, true);
            // Keeps the scale from before the tap in x, y and z, then enlarges the card by a
            // tenth.
            const engine::Vec3 s = button.transform.localScale;
            x = s.x, y = s.y, z = s.z;
            button.transform.localScale = {x * 1.1f, y * 1.1f, z * 1.1f};
            imagen->color = normal;
        } else if (imagen) {
            SeleccionarOpcion(*elegido, false);
            imagen->color = obscurecido;
        }
    }
    // With 11 entries, taps at i = 0 to 9 scroll on and the tap at i = 10 ends the activity.
    if (i < static_cast<int>(iteracionDatos.size()) - 1) {
        const size_t siguiente = pagina + 1;
        // The current position is the fallback: without an entry for the next page the view stays
        // put, while the sequence still runs and releases the lock.
        float destino = scroll ? scroll->horizontalNormalizedPosition() : 0.f;
        if (siguiente < posicionScroll.size())
            destino = posicionScroll[siguiente];
        else
            engine::Log::write(std::string(kClase) + ": no scroll position for page " + std::to_string(siguiente));
        startSequence(moverScroll(1.5f, destino, 0.7f));
    } else {
        Terminar();
    }
    ++i;
}

void Control::SeleccionarOpcion(Object& carta, bool acierto) {
    startSequence(SonidoDeBoton());
    if (acierto) {
        PintarBorde(carta, verde);
        // Draws 0 to 5, one index for each of the six praise clips; an empty slot plays nothing.
        const int k = aleatorio().uniformInt(0, 6);
        if (audioS && sonidoCorrecto[static_cast<size_t>(k)])
            audioS->playOneShot(sonidoCorrecto[static_cast<size_t>(k)], kit::volumenVoces());
    } else {
        PintarBorde(carta, rojo);
        startSequence(IncorrectoSonido());
    }
}

void Control::PintarBorde(Object& carta, engine::Color color) { literal::pintarBorde(carta, color); }

engine::Sequence Control::moverScroll(float delay, float posicionFinal, float speed) {
    co_await deslizarScroll(scroll, delay, posicionFinal, speed, 0.001f, [this] {
        if (correcto) correcto->setActive(false);
        actualizarNumeroIteracion();
    });
    // Released only after the glide has been awaited, so a tap cannot land while the pages are
    // moving.
    deshabilitarBotones = false;
}

engine::Sequence Control::SonidoDeBoton() { return literal::sonidoDeRetroalimentacion(audioS, seleccionarbtn, 0, 1); }

engine::Sequence Control::IncorrectoSonido() { return literal::sonidoDeRetroalimentacion(audioS, sonidoIncorrecto, 0.3, 0); }

void Control::actualizarNumeroIteracion() {
    const int total = static_cast<int>(iteracionDatos.size());
    // i counts from zero, so i = 1 of 11 shows "2/11". An index past the last entry leaves the
    // text as it is.
    if (numeroIteracion && total >= i + 1) numeroIteracion->text = std::to_string(i + 1) + "/" + std::to_string(total);
}

void Control::Terminar() {
    // Terminar can be reached from the last tap and by name through namedHandlers; the flag lets
    // only the first call start the exit.
    if (terminando_) return;
    terminando_ = true;
    literal::terminar(*this, fader.get(), 1, [this] { Salir(); });
}

void Control::Salir() {
    literal::entregarResultados(
        app(), kActividad,
        literal::puntosPorAciertos(lavariablequeguardacuantasrespuestascorrectashaotenidoelusuarioenestaactividad,
                                   kPuntosPorAcierto));
}

void Control::namedHandlers(Handlers& h) {
    h.add("Terminar", [this] { Terminar(); });
    h.add("Salir", [this] { Salir(); });
}

// Redirects the handles after cloning. A new handle field has to be added here as well, including
// one inside IteracionObjetos.
void Control::remap(const engine::CloneMap& map) {
    for (auto& o : iteracionObjetos) {
        o.boton1.remap(map), o.boton2.remap(map), o.textoBoton1.remap(map), o.textoBoton2.remap(map);
        o.textoExpresion.remap(map), o.textoSignificadoExpresion.remap(map);
    }
    for (auto& o : opcion) o.remap(map);
    scroll.remap(map), numeroIteracion.remap(map), correcto.remap(map), fader.remap(map), audioS.remap(map);
}

}  // namespace ondrel
