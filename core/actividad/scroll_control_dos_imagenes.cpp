/*
 * Drives a run of two-picture pages from one index, i, which selects the record to grade, the next
 * scroll position and the moment to finish. Seleccionar sets the lock, grades the tap through the
 * subclass's hooks and then starts moverScroll, which clears the lock after the glide, or goes to
 * Terminar, which leads to Salir. start has to run before the first tap, since it sets the
 * colours, finds the audio source, shuffles the records and fills the pages.
 */
#include "core/actividad/scroll_control_dos_imagenes.h"

#include <algorithm>
#include <string>

#include "core/actividad/pantalla_actividad.h"
#include "core/widgets/deslizar_scroll.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/tarjeta_imagen.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"

namespace ondrel {

using engine::Object;
using Control = ScrollControlDosImagenes;

void Control::start() {
    actividad::inicioActividad(app());
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    // The green part is full and the red part 0.098, which is 25 of 255 once PintarBorde works in
    // 8-bit channels.
    verde = {0.098f, 1, 0, 1};
    rojo = {1, 0, 0, 1};
    normal = engine::Color::bytes(255, 255, 255, 255);
    obscurecido = engine::Color::bytes(160, 160, 160, 255);
    // Comes before the pages are filled: mostrarPagina(p) shows record p, and Seleccionar later
    // grades page p against the same record, so the order must not change after this.
    barajar();
    if (ajustes_.registrarCuenta) engine::Log::write(std::to_string(cuenta()));
    // The smaller count wins, so neither a missing record nor a missing page object is touched: 10
    // records with 8 pages fill 8.
    const size_t n = std::min(cuenta(), paginasConObjetos());
    for (size_t p = 0; p < n; ++p) {
        mostrarPagina(p);
        if (ajustes_.intercambiarLados) ShuffleComponents(2 * p, 2 * p + 1);
    }
}

void Control::update() {
    if (engine::Input::current().keyDown(engine::Key::Space) && scroll)
        engine::Log::write(std::to_string(scroll->horizontalNormalizedPosition()));
}

// The draw comes before the check of the pictures, so each call takes one number from the class's
// generator whether or not the pictures exist. Page 3 passes 6 and 7.
void Control::ShuffleComponents(size_t a, size_t b) {
    if (engine::Random::forClass(ajustes_.clase).uniformInt(0, 2) != 0) return;
    if (a >= opcion.size() || b >= opcion.size() || !opcion[a] || !opcion[b]) {
        engine::Log::write(std::string(ajustes_.clase) + ": no picture objects " + std::to_string(a) + " and " +
                           std::to_string(b));
        return;
    }
    kit::intercambiarLugares(*opcion[a], *opcion[b]);
}

void Control::Seleccionar(Object& button) {
    if (deshabilitarBotones) return;
    deshabilitarBotones = true;
    if (ajustes_.clicEnCadaToque) startSequence(SonidoDeBoton());
    // The card is known by the button's name, not by its side. Any other name gives 0, which
    // grades nothing.
    const int n = button.name() == "Imagen1" ? 1 : button.name() == "Imagen2" ? 2 : 0;
    const size_t pagina = static_cast<size_t>(i);
    Object* elegido = n != 0 && pagina < cuenta() ? botonDe(pagina, n) : nullptr;
    if (engine::Image* imagen = kit::dibujoDe(elegido)) {
        if (opcionCorrectaDe(pagina) == n) {
            ++aciertos();
            if (correcto) {
                correcto->setActive(true);
                menu::moveOnto(*correcto, *elegido);
            }
            SeleccionarOpcion(*elegido, true);
            const engine::Vec3 s = button.transform.localScale;
            x = s.x, y = s.y, z = s.z;
            const float k = ajustes_.escalaAcierto;
            button.transform.localScale = {x * k, y * k, z * k};
            imagen->color = normal;
        } else {
            SeleccionarOpcion(*elegido, false);
            imagen->color = obscurecido;
        }
    }
    // The cast to int keeps an empty list out of this branch: 0 - 1 is -1, where size_t would
    // wrap. With 5 records the taps at i = 0 to 3 glide and the one at i = 4 finishes, leaving the
    // lock set.
    if (i < static_cast<int>(cuenta()) - 1) {
        const size_t siguiente = pagina + 1;
        // Without a stored position the target is where the area already stands, so moverScroll
        // still runs and frees the buttons.
        float destino = scroll ? scroll->horizontalNormalizedPosition() : 0.f;
        if (siguiente < posicionScroll.size())
            destino = posicionScroll[siguiente];
        else
            engine::Log::write(std::string(ajustes_.clase) + ": no scroll position for page " +
                               std::to_string(siguiente));
        startSequence(moverScroll(1.5f, destino, ajustes_.velocidad));
    } else if (ajustes_.esperaTerminar > 0) {
        invoke("Terminar", ajustes_.esperaTerminar, [this] { Terminar(); });
    } else {
        Terminar();
    }
    // The delayed callback in moverScroll reads i after this step, so the counter gets the new
    // page's index.
    ++i;
}

void Control::SeleccionarOpcion(Object& carta, bool acierto) {
    if (!ajustes_.clicEnCadaToque) startSequence(SonidoDeBoton());
    if (acierto) {
        PintarBorde(carta, verde);
        // The 6 is the size of sonidoCorrecto and has to follow it if clips are added.
        const int k = engine::Random::forClass(ajustes_.clase).uniformInt(0, 6);
        if (audioS && sonidoCorrecto[static_cast<size_t>(k)])
            audioS->playOneShot(sonidoCorrecto[static_cast<size_t>(k)], kit::volumenVoces());
    } else {
        PintarBorde(carta, rojo);
        startSequence(IncorrectoSonido());
    }
}

void Control::PintarBorde(Object& carta, engine::Color color) { kit::pintarBorde(carta, color); }

engine::Sequence Control::moverScroll(float delay, float posicionFinal, float speed) {
    co_await deslizarScroll(scroll, delay, posicionFinal, speed, ajustes_.umbral, [this] {
        if (correcto) correcto->setActive(false);
        actualizarNumeroIteracion();
    });
    deshabilitarBotones = false;
}

engine::Sequence Control::SonidoDeBoton() { return menu::sonidoDeRetroalimentacion(audioS, seleccionarbtn, 0, 1); }

engine::Sequence Control::IncorrectoSonido() {
    return menu::sonidoDeRetroalimentacion(audioS, sonidoIncorrecto, 0.3, 0);
}

void Control::actualizarNumeroIteracion() {
    const int total = static_cast<int>(cuenta());
    if (numeroIteracion && total >= i + 1) numeroIteracion->text = actividad::contador(i, total);
}

// Both the delayed call from Seleccionar and the named handler can arrive here; the flag lets only
// the first start the exit.
void Control::Terminar() {
    if (terminando_) return;
    terminando_ = true;
    actividad::terminar(*this, fader.get(), 1, [this] { Salir(); });
}

void Control::Salir() {
    const int puntos = actividad::puntosPorAciertos(aciertos(), ajustes_.puntosPorAcierto);
    puntosObtenidos = static_cast<float>(puntos);
    actividad::entregarResultados(app(), ajustes_.area, ajustes_.actividad, puntos);
}

void Control::namedHandlers(Handlers& h) {
    h.add("Terminar", [this] { Terminar(); });
    h.add("Salir", [this] { Salir(); });
}

}  // namespace ondrel
