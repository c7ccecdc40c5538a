/*
 * Shuffles and shows the quiz pages, grades one tap on each and hands over the points. start()
 * prepares all pages at once: it shuffles the question pools, and mostrar() writes each record
 * into the widgets of its page. update() copies the current page from the shared IndexTableManager
 * into fase, and Seleccionar() uses fase to find the record to grade against. The records must
 * keep their order after start(), because entry 0 of imagenes is both the picture on screen and
 * the source of the right answer. The tap on the last page calls Terminar(), which leads to
 * Salir().
 */
#include "activities/recognition/reconozco/reconozco_scroll_control.h"

#include "activities/recognition/nombre_imagen.h"
#include "activities/recognition/puntos_reconocimiento.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace ondrel {

using actividad::textoDe;

namespace {

// The entry of page `pagina` in the three lists of pages 1-10, 11 and
// 12-13; null out of range.
template <class Self, class List>
auto porPagina(Self& self, List a, List b, List c, int pagina) -> decltype(&(self.*a)[0]) {
    if (pagina < 0 || pagina >= ReconozcoScrollControl::kPaginas) return nullptr;
    auto& lista = pagina < 10 ? self.*a : pagina == 10 ? self.*b : self.*c;
    // Turns the page index into a position within its own list: page 4 stays 4, page 10 becomes 0
    // in the second list, and page 12 becomes 1 in the third.
    const size_t i = static_cast<size_t>(pagina < 10 ? pagina : pagina == 10 ? 0 : pagina - 11);
    // A list shorter than its range of pages also gives null, so callers must check even for a
    // valid page.
    return i < lista.size() ? &lista[i] : nullptr;
}

}  // namespace

// The scene builder creates its buttons from this same count, which keeps buttons and labels in
// step. It must not exceed four, the size of textoOpcion.
int ReconozcoScrollControl::opcionesDe(int pagina) { return pagina < 10 ? 2 : pagina == 10 ? 3 : 4; }

// With a const this, porPagina deduces a pointer to const; the overload below gives start() a
// record it can shuffle in place.
const ReconozcoScrollControl::DatosPreguntas* ReconozcoScrollControl::datosDe(int pagina) const {
    return porPagina(*this, &ReconozcoScrollControl::iteracionDatosPreguntas1a10,
                     &ReconozcoScrollControl::iteracionDatosPreguntas11,
                     &ReconozcoScrollControl::iteracionDatosPreguntas12a13, pagina);
}

ReconozcoScrollControl::DatosPreguntas* ReconozcoScrollControl::datosDe(int pagina) {
    return porPagina(*this, &ReconozcoScrollControl::iteracionDatosPreguntas1a10,
                     &ReconozcoScrollControl::iteracionDatosPreguntas11,
                     &ReconozcoScrollControl::iteracionDatosPreguntas12a13, pagina);
}

const ReconozcoScrollControl::ObjetosIteracion* ReconozcoScrollControl::objetosDe(int pagina) const {
    return porPagina(*this, &ReconozcoScrollControl::objetosIteracion1a10, &ReconozcoScrollControl::objetosIteracion11,
                     &ReconozcoScrollControl::objetosIteracion12a13, pagina);
}

void ReconozcoScrollControl::start() {
    actividad::inicioActividad(app());
    index = actividad::IndexTableManager::deEscena(app());
    verde = {0.098f, 1, 0, 1};
    rojo = {1, 0, 0, 1};
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    // Each pool is shuffled within itself, so a record only moves between pages that show the same
    // number of options. This has to come before the loop, which picks records by position.
    engine::fisherYates(iteracionDatosPreguntas1a10);
    engine::fisherYates(iteracionDatosPreguntas12a13);
    for (int pagina = 0; pagina < kPaginas; ++pagina) {
        DatosPreguntas* datos = datosDe(pagina);
        const ObjetosIteracion* objetos = objetosDe(pagina);
        if (!datos || !objetos) {
            engine::Log::write("ReconozcoScrollControl: no data for page " + std::to_string(pagina + 1));
            continue;
        }
        mostrar(*datos, *objetos, opcionesDe(pagina), pagina != 10);
    }
    sumaAciertos = 0;
}

// Page 11 keeps its picture and expression order; the others shuffle all three lists.
void ReconozcoScrollControl::mostrar(DatosPreguntas& datos, const ObjetosIteracion& objetos, int opciones, bool todo) {
    if (todo) {
        engine::fisherYates(datos.imagenes);
        engine::fisherYates(datos.expresiones);
    }
    engine::fisherYates(datos.opciones);
    // Entry 0 after the shuffle is what the page shows, and Seleccionar() grades against that same
    // entry. That is why datos is a reference to the stored record and not a copy.
    if (objetos.imagen1 && !datos.imagenes.empty())
        reconocimiento::ponerImagen(*objetos.imagen1, datos.imagenes[0].imagen);
    if (objetos.expresion1 && !datos.expresiones.empty()) objetos.expresion1->text = datos.expresiones[0];
    // Runs over the page's buttons rather than the record's options, so a record with too few
    // leaves the remaining labels blank.
    for (size_t i = 0; i < static_cast<size_t>(opciones); ++i)
        if (objetos.textoOpcion[i]) objetos.textoOpcion[i]->text = i < datos.opciones.size() ? datos.opciones[i] : "";
}

void ReconozcoScrollControl::update() {
    if (index) fase = index->fase;
    if (textoFase) textoFase->text = actividad::contador(fase, kPaginas);
}

bool ReconozcoScrollControl::resting() const {
    return actividad::paginaAlDia(index.get(), fase, textoFase.get(), actividad::contador(fase, kPaginas));
}

void ReconozcoScrollControl::Seleccionar(engine::Object& button) {
    // paginaRespondida_ starts at -1, so page 0 does not count as answered. It is set only after
    // the data checks below, and a page counts as answered until fase changes.
    if (fase == paginaRespondida_) return;
    const DatosPreguntas* datos = datosDe(fase);
    const ObjetosIteracion* objetos = objetosDe(fase);
    if (!datos || !objetos || datos->imagenes.empty()) return;
    paginaRespondida_ = fase;
    actividad::playFeedback(audioS.get(), seleccionarbtn);
    const std::string& esperada = datos->imagenes[0].respuestaCorrecta;
    setHitTestable(&button, false);
    auto* imagen = button.getComponent<engine::Image>();
    const engine::Text* texto = textoDe(&button);
    // Grades by the button's visible text, since the shuffle leaves no fixed position for the
    // answer. The comparison is exact: case, accents and spaces all count.
    if (texto && texto->text == esperada) {
        ++sumaAciertos;
        actividad::playState(objetos->imagen1.get(), "twitch");
        if (imagen) imagen->color = verde;
        if (correcto) correcto->setActive(true);
        actividad::reproducirElogio(audioS.get(), sonidoCorrecto, "ReconozcoScrollControl");
    } else {
        actividad::playState(objetos->imagen1.get(), "desvanecer");
        if (imagen) imagen->color = rojo;
        // The error sound waits 0.3 s, so it follows the click instead of starting with it.
        invoke("SonidoIncorrecto", 0.3, [this] { actividad::playFeedback(audioS.get(), sonidoIncorrecto); });
    }
    invoke("Avanzar", 1.5, [this] {
        if (scroll) scroll->ScrollForward();
    });
    // The end starts with the tap itself and does not wait for the 1.5 s move. sumaAciertos is
    // already final here, because the grading above comes first.
    if (fase == kPaginas - 1) Terminar();
}

void ReconozcoScrollControl::inhabilitarBoton(engine::Object& button) {
    if (auto* b = button.getComponent<Boton>()) b->Disable();
    setHitTestable(&button, false);
}

void ReconozcoScrollControl::Terminar() {
    // terminando_ keeps a second call from ending the run again. Salir() reads sumaAciertos when
    // the callback runs.
    actividad::terminarUnaVez(*this, terminando_, fader.get(), [this] { Salir(); });
}

void ReconozcoScrollControl::Salir() {
    actividad::entregarResultados(app(), Area::kReconocimiento, kActividad,
                                  reconocimiento::puntosReconozco(sumaAciertos));
}

}  // namespace ondrel
