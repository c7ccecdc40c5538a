/*
 * Lets the player mark pictures on a paged view and then types the marked skills and a free text
 * as a summary on the second page of an outer view. SeleccionarContinuar() resets the summary
 * state and schedules MostrarResultados(), which picks one entry and hands it to
 * EscribirResultado(); the end of that line calls MostrarResultados() again until no entry is
 * left. detenerResumen() is the one place that breaks this chain, and continue, back and finish
 * all go through it. Page number and button states are polled from the page indicator in
 * fixedUpdate().
 */
#include "activities/selfesteem/dev/autoestima_mis_habilidades_son_scroll.h"

#include "activities/selfesteem/cuestionario_comun/cuestionario_comun.h"
#include "activities/selfesteem/cuestionario_comun/escritura_resumen.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"

namespace ondrel {

using engine::Handle;
using engine::Object;
using namespace autoestima;

namespace {

// Fixed volume scales for the mark and page sounds; the unmark sound goes through
// reproducirRetro() and takes no level from here.
constexpr float kVolumenSel = 1;
constexpr float kVolumenCambio = 0.6f;
constexpr int kLineasMarco = 4;  // the first children of a picture: its frame

}  // namespace

// The position in this list is the number in the picture's object name: Imagen0 is "Leer libros".
// Reordering it changes which text a marked picture writes in the summary.
const std::array<const char*, AutoestimaMisHabilidadesSonScroll::kImagenes>&
AutoestimaMisHabilidadesSonScroll::lineas() {
    static const std::array<const char*, kImagenes> l{"Leer libros",
                                                      "Pintar arte",
                                                      "Dibujar",
                                                      "Tocar instrumento musical",
                                                      "Recordar datos",
                                                      "Ser ordenado",
                                                      "Hacer mecánica",
                                                      "Resolver problemas mátematicos",
                                                      "Actuar",
                                                      "Relatar historias",
                                                      "Computación",
                                                      "Construir con bloques",
                                                      "Escribir cuentos",
                                                      "Ordenar información",
                                                      "Observar animales",
                                                      "Ayudar en las labores de la casa",
                                                      "Crear historietas",
                                                      "Armar rompecabezas",
                                                      "Jugar deportes"};
    return l;
}

void AutoestimaMisHabilidadesSonScroll::start() {
    app().setTargetFrameRate(30);
    index = actividad::IndexTableManager::deEscena(app());
    if (Object* o = app().find("Scroll contenido"))
        ScrollContenido = Handle<actividad::PagedScrollRect>(o->getComponent<actividad::PagedScrollRect>());
    // A missing object is logged and the screen goes on; later uses of both handles test them
    // first.
    if (!index || !ScrollContenido)
        engine::Log::write(object().name() + ": falta \"Index Table\" o \"Scroll contenido\"");
    lineaGris = engine::Color::bytes(100, 100, 100, 255);
    lineaCeleste = engine::Color::bytes(0, 200, 250, 255);
    audioS = Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    // The summary needs up to 20 lines, one for each picture and one for the typed text, which is
    // the size of Escrito.
    if (textoResultado.size() < Escrito.size())
        engine::Log::write(object().name() + ": textoResultado tiene " + std::to_string(textoResultado.size()) +
                           " de " + std::to_string(Escrito.size()) + " líneas");
}

void AutoestimaMisHabilidadesSonScroll::update() {
    // This is the picture view on the component's own object, not ScrollContenido; the blocker
    // takes taps only while the pictures turn.
    auto* vista = object().getComponent<actividad::PagedScrollRect>();
    scrolling = vista && vista->isScrolling;
    if (bloquearInputs) bloquearInputs->raycastTarget = scrolling;
}

void AutoestimaMisHabilidadesSonScroll::fixedUpdate() {
    if (index) fase = index->fase;
    if (textoFase) textoFase->text = actividad::contador(fase, kPaginas);
    // The button is touched only when its state differs from the wanted one, so Enable() or
    // Disable() runs once per change and not on each fixed step.
    if (botonAtras && botonAtras->interactable() != (fase != 0)) {
        if (fase != 0)
            botonAtras->Enable();
        else
            botonAtras->Disable();
    }
    if (!botonAdelante) return;
    const Handle<Object> adelante(&botonAdelante->object());
    // Pages count from 0: the forward arrow goes off on page 19, the last, and comes back on page
    // 18.
    if (fase == kPaginas - 2 && flechaApagada(adelante))
        botonAdelante->Enable();
    else if (fase == kPaginas - 1 && !flechaApagada(adelante))
        botonAdelante->Disable();
}

// The whole name is compared, so Imagen1 does not match Imagen12, and an object with any other
// name is ignored. A second call for the same picture undoes the first.
void AutoestimaMisHabilidadesSonScroll::Seleccionar(Object& boton) {
    int k = -1;
    for (int i = 0; i < kImagenes; ++i)
        if (boton.name() == "Imagen" + std::to_string(i)) k = i;
    if (k < 0) return;
    const auto i = static_cast<size_t>(k);
    seleccionado[i] = !seleccionado[i];
    marcar(boton, seleccionado[i]);
    if (seleccionado[i]) {
        if (audioS && sel) audioS->playOneShot(sel, kVolumenSel);
    } else {
        reproducirRetro(audioS, des);
    }
}

// The card (the picture's grandparent) grows, the frame turns light blue
// and the caption bold; unmarked, all back.
void AutoestimaMisHabilidadesSonScroll::marcar(Object& imagen, bool elegida) {
    Object* tarjeta = imagen.parent() ? imagen.parent()->parent() : nullptr;
    const float s = elegida ? kEscalaElegida : 1.f;
    // The scale is set outright, not multiplied, so repeated marking cannot make the card drift in
    // size.
    if (tarjeta) tarjeta->transform.localScale = {s, s, s};
    for (size_t i = 0; i < imagen.childCount(); ++i) {
        Object* hijo = imagen.child(i);
        if (i < kLineasMarco) {
            if (auto* img = hijo->getComponent<engine::Image>()) img->color = elegida ? lineaCeleste : lineaGris;
        } else {
            for (auto* t : hijo->getComponents<engine::Text>()) t->bold = elegida;
        }
    }
}

void AutoestimaMisHabilidadesSonScroll::TextChanged() { seguirTexto(botonContinuar, textoCampo(inputText)); }

// Both halves are needed: the pending start covers the first half second after continue, the
// sequence covers the typing afterwards. Stopping only one would leave a chain that goes on
// writing.
void AutoestimaMisHabilidadesSonScroll::detenerResumen() {
    cancelInvoke("MostrarResultados");
    stopSequence(escribiendo_);
    escribiendo_ = {};
}

// While the content view turns it takes no page request, so continue and
// back then change nothing: the summary never types on a page not shown.
bool AutoestimaMisHabilidadesSonScroll::girando() const { return ScrollContenido && ScrollContenido->isScrolling; }

// An empty text field blinks and the page stays. Only a truly empty string counts, so a text of
// spaces passes.
void AutoestimaMisHabilidadesSonScroll::SeleccionarContinuar() {
    if (terminando_ || girando()) return;
    if (textoCampo(inputText).empty()) {
        actividad::playState(inputText.get(), "Blink");
        return;
    }
    // A chain still typing, or a start still pending, would write the same lines.
    detenerResumen();
    if (ScrollContenido) ScrollContenido->ScrollForward();
    // Escrito, the lines, the line counter and the skip flag are reset together before the new
    // start, so a second visit begins at the first line and a leftover tap cannot skip it.
    Escrito.assign(Escrito.size(), false);
    vaciarLineas(textoResultado, true);
    c = 0;
    adelantar = false;
    invoke("MostrarResultados", 0.5, [this] { MostrarResultados(); });
}

// The index tells three cases apart: negative ends the chain, below 19 is a picture, and otherwise
// the typed text is due. Nothing here marks an entry in Escrito, so siguienteEntrada() is relied
// on to advance it.
void AutoestimaMisHabilidadesSonScroll::MostrarResultados() {
    const int k = siguienteEntrada(seleccionado, Escrito);
    if (k < 0) return;
    if (k < kImagenes) {
        EscribirResultado(lineas()[static_cast<size_t>(k)], lineaEn(textoResultado, c));
        // Only pictures move the counter, so with two marked it ends at 2, which is also the index
        // of the text's line.
        ++c;
        return;
    }
    Handle<engine::Text> l = lineaEn(textoResultado, c);
    if (l) l->color = kLineaCian;
    EscribirResultado("Otra habilidad: " + textoCampo(inputText), l);
}

// A skip completes the line or ends the pause without a sound here.
void AutoestimaMisHabilidadesSonScroll::EscribirResultado(const std::string& texto, Handle<engine::Text> lineaTexto) {
    // The sequence id is kept so that detenerResumen() can stop the current line; its final
    // callback is what starts the next one.
    escribiendo_ = startSequence(
        escribirResultado(texto, lineaTexto, adelantar, {16, 1}, nullptr, [this] { MostrarResultados(); }));
}

void AutoestimaMisHabilidadesSonScroll::OcultarResultados() {
    if (terminando_ || girando()) return;
    // Typing stops before the lines are emptied, otherwise the running sequence could write into
    // them again.
    detenerResumen();
    vaciarLineas(textoResultado, false);
    adelantar = false;
    if (ScrollContenido) ScrollContenido->ScrollBack();
}

void AutoestimaMisHabilidadesSonScroll::CambiarIteracion() {
    if (audioS && cambiarIteracion) audioS->playOneShot(cambiarIteracion, kVolumenCambio);
}

// The flag makes finishing happen once and also locks continue and back during the one-second
// fade. A turning view does not hold it up.
void AutoestimaMisHabilidadesSonScroll::SelectTerminar() {
    if (terminando_) return;
    terminando_ = true;
    detenerResumen();
    actividad::playState(fader.get(), "Fade_out_rapido");
    invoke("Salir", 1, [this] { app().loadScene(Area::kAutoestima.submenu); });
}

}  // namespace ondrel
