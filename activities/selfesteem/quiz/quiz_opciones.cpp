/*
 * Runs an option quiz from the first shuffle to the handover of points. `start` deals content onto
 * all four pages at once, and `update` then follows the page index so that `fase` names the page
 * in view. A tap goes through `Seleccionar`, which locks the page, grades it and queues the rest
 * on timers: the sound, the page move, the unlock and, on the last page, the ending. What differs
 * between the quizzes is read from `forma_`. Content and page objects are two lists matched by
 * position, so both must be filled before `start`.
 */
#include "activities/selfesteem/quiz/quiz_opciones.h"

#include <algorithm>

#include "activities/selfesteem/puntos_autoestima.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace ondrel {

// Points into the first entry of a list, so it has to be asked after the shuffles; a shuffle
// changes which answer it names. Null means that the page has neither a picture nor an expression.
const std::string* QuizOpciones::DatosPreguntas::respuesta() const {
    if (!imagenes.empty()) return &imagenes.front().respuestaCorrecta;
    if (!expresiones.empty()) return &expresiones.front().respuestaCorrecta;
    return nullptr;
}

void QuizOpciones::asegurarRespuesta(DatosPreguntas& datos, int mostradas, engine::Random& gen) {
    const std::string* r = datos.respuesta();
    if (!r || mostradas <= 0) return;
    auto& o = datos.opciones;
    const auto it = std::find(o.begin(), o.end(), *r);
    // An answer missing from the options cannot be placed, and one already in view keeps the place
    // the shuffle gave it.
    if (it == o.end() || it - o.begin() < mostradas) return;
    const int slot = gen.uniformInt(0, std::min(mostradas, static_cast<int>(o.size())));
    // A swap keeps every option exactly once. With three shown, A B C D E, answer E and slot 1,
    // the list becomes A E C D B.
    std::iter_swap(it, o.begin() + slot);
}

// The name serves the log, the choice of random generator and the praise, so each quiz keeps its
// own.
const char* QuizOpciones::clase() const {
    return forma_.actividad == PalabrasScrollControl::kActividad ? "PalabrasScrollControl"
                                                                 : "AutoestimaConociendoScroll";
}

void QuizOpciones::start() {
    actividad::inicioActividad(app());
    index = actividad::IndexTableManager::deEscena(app());
    verde = {0.098f, 1, 0, 1};
    rojo = {1, 0, 0, 1};
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    // Has to come before the pages are filled, since page i takes entry i from then on, both for
    // showing and for grading.
    if (forma_.barajarEntradas) engine::fisherYates(iteracionDatosPreguntas);
    for (int pagina = 0; pagina < kPaginas; ++pagina) mostrar(pagina);
}

void QuizOpciones::mostrar(int pagina) {
    const auto i = static_cast<size_t>(pagina);
    // A page without an entry or without its objects is logged and left as built, and the
    // remaining pages are still filled. `Seleccionar` makes the same check before it grades.
    if (i >= iteracionDatosPreguntas.size() || i >= objetosIteracion.size()) {
        engine::Log::write(std::string(clase()) + ": no content for page " + std::to_string(pagina + 1));
        return;
    }
    DatosPreguntas& datos = iteracionDatosPreguntas[i];
    const ObjetosIteracion& objetos = objetosIteracion[i];
    engine::fisherYates(datos.imagenes);
    if (forma_.barajarExpresiones[i]) engine::fisherYates(datos.expresiones);
    engine::fisherYates(datos.opciones);
    const int mostradas = forma_.opciones[i];
    // Comes after all three shuffles: those of pictures and expressions decide which answer
    // counts, and that of the options may push it out of view.
    asegurarRespuesta(datos, mostradas, engine::Random::forClass(clase()));
    if (objetos.imagen1 && !datos.imagenes.empty())
        if (auto* img = objetos.imagen1->getComponent<engine::Image>()) {
            img->sprite = datos.imagenes[0].imagen;
            img->caption = datos.imagenes[0].leyenda;
        }
    if (objetos.expresion1 && !datos.expresiones.empty()) objetos.expresion1->text = datos.expresiones[0].expresion;
    // A button with no option left for it is blanked, so it does not keep an old text.
    for (size_t k = 0; k < static_cast<size_t>(mostradas) && k < objetos.textoOpcion.size(); ++k)
        if (objetos.textoOpcion[k]) objetos.textoOpcion[k]->text = k < datos.opciones.size() ? datos.opciones[k] : "";
}

void QuizOpciones::update() {
    if (index) fase = index->fase;
    if (textoFase) textoFase->text = actividad::contador(fase, kPaginas);
}

bool QuizOpciones::resting() const {
    return actividad::paginaAlDia(index.get(), fase, textoFase.get(), actividad::contador(fase, kPaginas));
}

void QuizOpciones::Seleccionar(engine::Object& button) {
    // `fase` changes only once the index reports another page, so until then a second tap on the
    // same page stops here even if it gets past the fader.
    if (fase == paginaRespondida_ || fase < 0 || fase >= kPaginas) return;
    const auto i = static_cast<size_t>(fase);
    if (i >= iteracionDatosPreguntas.size() || i >= objetosIteracion.size()) return;
    const std::string* esperada = iteracionDatosPreguntas[i].respuesta();
    if (!esperada) return;
    paginaRespondida_ = fase;
    setHitTestable(fader.get(), true);
    actividad::playFeedback(audioS.get(), seleccionarbtn);
    // The ending runs beside the page timers: `Terminar` 1 s after the tap and `Salir` 1 s after
    // that. The hit is counted further down in this same call, well before `Salir` reads the sum.
    if (fase == kPaginas - 1) invoke("Terminar", 1, [this] { Terminar(); });
    auto* imagen = button.getComponent<engine::Image>();
    const engine::Text* texto = actividad::textoDe(&button);
    engine::Object* imagen1 = objetosIteracion[i].imagen1.get();
    // Graded by the text on the button and not by its position, since the options were shuffled.
    if (texto && texto->text == *esperada) {
        ++sumaAciertos;
        if (!forma_.estadoImagenCorrecto.empty()) actividad::playState(imagen1, forma_.estadoImagenCorrecto);
        if (!forma_.estadoBotonCorrecto.empty()) actividad::playState(&button, forma_.estadoBotonCorrecto);
        if (imagen) imagen->color = verde;
        actividad::reproducirElogio(audioS.get(), sonidoCorrecto, clase());
    } else {
        if (!forma_.estadoImagenIncorrecto.empty()) actividad::playState(imagen1, forma_.estadoImagenIncorrecto);
        if (imagen) imagen->color = rojo;
        // Held back 0.3 s so that the error is heard after the click and not on top of it.
        invoke("SonidoIncorrecto", 0.3, [this] { actividad::playFeedback(audioS.get(), sonidoIncorrecto); });
    }
    // The unlock is queued inside the move, so its delay counts from there: 1.5 + 1 = 2.5 s after
    // the tap for the words quiz, 1.5 + 0.4 = 1.9 s for the other.
    invoke("MoverScroll", 1.5, [this] {
        if (scroll) scroll->ScrollForward();
        invoke("Desbloquear", forma_.desbloqueo, [this] { setHitTestable(fader.get(), false); });
    });
}

void QuizOpciones::Terminar() {
    // The flag is set before anything is queued, so a repeated call cannot fade or hand over the
    // results twice.
    if (terminando_) return;
    terminando_ = true;
    invoke("Bloquear", 0.4, [this] {
        setHitTestable(fader.get(), false);
        actividad::playState(fader.get(), "Fade_out_rapido");
    });
    invoke("Salir", 1, [this] { Salir(); });
}

void QuizOpciones::Salir() {
    puntosObtenidos = static_cast<float>(sumaAciertos) * 250.f;
    actividad::entregarResultados(app(), Area::kAutoestima, forma_.actividad,
                                  autoestima::puntosPorAciertos(sumaAciertos));
}

PalabrasScrollControl::PalabrasScrollControl()
    : QuizOpciones({kActividad, true, {3, 3, 3, 3}, {true, true, true, true}, "twitch2", "desvanecer2", "", 1.f}) {}

void PalabrasScrollControl::inhabilitarBoton(engine::Object& button) {
    if (auto* b = button.getComponent<Boton>()) b->Disable();
}

// The values follow the field order of `Forma`. Entries stay in the order given because the second
// page shows two options and needs the entry written for it.
AutoestimaConociendoScroll::AutoestimaConociendoScroll()
    : QuizOpciones({kActividad, false, {3, 2, 3, 3}, {true, false, true, true}, "", "", "correctoc", 0.4f}) {}

void AutoestimaConociendoScroll::inhabilitarBoton(engine::Object& button) { actividad::inhabilitarOpcion(button); }

}  // namespace ondrel
