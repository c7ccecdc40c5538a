/*
 * Shows shuffled entries on the pages and grades one tap for each. The page number comes from the
 * shared index: fixedUpdate copies it into fase, and Seleccionar uses fase to find the entry. A
 * graded tap schedules the scroll.
 */
#include "activities/recognition/dev/reconozco_scroll.h"

#include "activities/recognition/nombre_imagen.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace ondrel {

void ReconozcoScroll::start() {
    app().setTargetFrameRate(30);
    index = actividad::IndexTableManager::deEscena(app());
    verde = {0.098f, 1, 0, 1};
    rojo = {1, 0, 0, 1};
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    // Must precede the filling below, since Seleccionar looks the answer up by page number in this
    // same order.
    engine::fisherYates(iteracionDatos);
    for (size_t i = 0; i < iteracionObjetos.size(); ++i) {
        // A page without an entry is logged with its number counted from 1 and left as built.
        if (i >= iteracionDatos.size()) {
            engine::Log::write("ReconozcoScroll: no data for page " + std::to_string(i + 1));
            continue;
        }
        mostrar(iteracionDatos[i], iteracionObjetos[i]);
    }
}

void ReconozcoScroll::mostrar(const IteracionDatos& datos, const IteracionObjetos& objetos) {
    if (objetos.imagen) reconocimiento::ponerImagen(*objetos.imagen, datos.imagen1);
    if (objetos.textoExpresion) objetos.textoExpresion->text = datos.expresion;
    if (objetos.textoOpcion1) objetos.textoOpcion1->text = datos.opcion1;
    if (objetos.textoOpcion2) objetos.textoOpcion2->text = datos.opcion2;
}

void ReconozcoScroll::fixedUpdate() {
    // Without an index, fase keeps its last value.
    if (index) fase = index->fase;
    if (textoFase) textoFase->text = actividad::contador(fase, kPaginas);
}

bool ReconozcoScroll::resting() const {
    return actividad::paginaAlDia(index.get(), fase, textoFase.get(), actividad::contador(fase, kPaginas));
}

int ReconozcoScroll::opcionDe(const engine::Object& button) {
    // The name is read from the first child, so a button without children counts as no option.
    if (button.childCount() == 0) return 0;
    const std::string& n = button.child(0)->name();
    return n == "Texto1" ? 1 : n == "Texto2" ? 2 : 0;
}

void ReconozcoScroll::Seleccionar(engine::Object& button) {
    const int opcion = opcionDe(button);
    // paginaRespondida_ starts at -1, so page 0 can be answered. Later taps are dropped until fase
    // changes, which also keeps a second scroll from being scheduled.
    if (opcion == 0 || fase == paginaRespondida_ || fase < 0 || static_cast<size_t>(fase) >= iteracionDatos.size())
        return;
    paginaRespondida_ = fase;
    const bool bien = opcion == iteracionDatos[static_cast<size_t>(fase)].opcionCorrecta;
    if (auto* imagen = button.getComponent<engine::Image>()) imagen->color = bien ? verde : rojo;
    // Drawn for right and wrong alike; it picks one of the two clips of whichever kind applies.
    const bool primero = engine::Random::forClass("ReconozcoScroll").uniformInt(0, 2) == 0;
    if (bien)
        actividad::reproducirVoz(audioS.get(), primero ? sonidoCorrecto1 : sonidoCorrecto2);
    else
        actividad::playFeedback(audioS.get(), primero ? sonidoIncorrecto1 : SonidoIncorrecto2);
    invoke("Avanzar", 1.5, [this] {
        // The handle is tested when the timer fires, not when the tap is made.
        if (scroll) scroll->ScrollForward();
    });
}

}  // namespace ondrel
