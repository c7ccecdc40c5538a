/*
 * Plays one run of paged questions, from shuffled content to the score. start deals the records
 * out to the pages, and Seleccionar grades a tap against the same record, found through fase,
 * which update copies from the page index. Timers and sequences then turn the page or, on the last
 * one, lead through Terminar and Bloquear to Salir, which hands over the points. Because start
 * shuffles the records in place, record, page and fase share one numbering that must not be
 * disturbed during the run.
 */
#include "activities/social/buenos_dias/buenos_dias_scroll_control.h"

#include "activities/social/controles_sociales.h"
#include "activities/social/puntos_sociales.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace ondrel {

// Input opens 1.5 + 1.0 = 2.5 s after a tap here, against 1.5 + 0.4 = 1.9 s in pautasSociales.
BuenosDiasScrollControl::Ajustes BuenosDiasScrollControl::buenosDias() {
    return {6, 2, "correctobd", "incorrectobd", 1.0, social::puntosBuenosDias};
}

BuenosDiasScrollControl::Ajustes BuenosDiasScrollControl::pautasSociales() {
    return {8, 3, "correctops", "incorrectops", 0.4, social::puntosPautas};
}

void BuenosDiasScrollControl::start() {
    actividad::inicioActividad(app());
    index = actividad::IndexTableManager::deEscena(app());
    verde = {0.098f, 1, 0, 1};
    rojo = {1, 0, 0, 1};
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    // Shuffling before the pages are filled means that content with more records than pages can
    // show a different selection in another run.
    engine::fisherYates(iteracionDatosPreguntas);
    for (int p = 0; p < ajustes.paginas; ++p) {
        const ObjetosIteracion* objetos = objetosDe(p);
        if (!objetos || p >= static_cast<int>(iteracionDatosPreguntas.size())) {
            engine::Log::write(object().name() + ": no data for page " + std::to_string(p + 1));
            continue;
        }
        mostrar(iteracionDatosPreguntas[static_cast<size_t>(p)], *objetos);
    }
}

// datos is shuffled in place: Seleccionar later takes the answer from imagenes[0], which must be
// the picture put on the page here. With a copy the two could differ.
void BuenosDiasScrollControl::mostrar(DatosPreguntas& datos, const ObjetosIteracion& objetos) {
    engine::fisherYates(datos.imagenes);
    engine::fisherYates(datos.expresiones);
    engine::fisherYates(datos.opciones);
    if (objetos.imagen1 && !datos.imagenes.empty())
        social::ponerImagen(*objetos.imagen1, datos.imagenes[0].imagen, datos.imagenes[0].caption);
    if (objetos.expresion1 && !datos.expresiones.empty()) objetos.expresion1->text = datos.expresiones[0];
    for (size_t i = 0; i < objetos.textoOpcion.size(); ++i)
        if (objetos.textoOpcion[i]) objetos.textoOpcion[i]->text = i < datos.opciones.size() ? datos.opciones[i] : "";
}

const BuenosDiasScrollControl::ObjetosIteracion* BuenosDiasScrollControl::objetosDe(int pagina) const {
    if (pagina < 0 || pagina >= ajustes.paginas || pagina >= static_cast<int>(objetosIteracion.size())) return nullptr;
    return &objetosIteracion[static_cast<size_t>(pagina)];
}

void BuenosDiasScrollControl::update() {
    if (index) fase = index->fase;
    if (textoFase) textoFase->text = actividad::contador(fase, ajustes.paginas);
}

bool BuenosDiasScrollControl::resting() const {
    return actividad::paginaAlDia(index.get(), fase, textoFase.get(), actividad::contador(fase, ajustes.paginas));
}

// A page takes one answer: once it is graded, taps on it do nothing until
// the page changes; on the last page that is until the scene changes.
void BuenosDiasScrollControl::Seleccionar(engine::Object& button) {
    // paginaRespondida_ starts at -1, so page 0 accepts its first tap.
    if (fase == paginaRespondida_ || terminando_) return;
    paginaRespondida_ = fase;
    setHitTestable(fader.get(), true);
    std::string esperada;
    if (fase >= 0 && fase < ajustes.paginas && fase < static_cast<int>(iteracionDatosPreguntas.size())) {
        const auto& imagenes = iteracionDatosPreguntas[static_cast<size_t>(fase)].imagenes;
        if (!imagenes.empty()) esperada = imagenes[0].respuestaCorrecta;
    }
    // The last page is paginas - 1, so page 5 in a run of six. Terminar is booked whether the
    // answer is right or wrong.
    if (fase == ajustes.paginas - 1) invoke("Terminar", 1, [this] { Terminar(); });
    const ObjetosIteracion* objetos = objetosDe(fase);
    engine::Object* imagen1 = objetos ? objetos->imagen1.get() : nullptr;
    const engine::Text* texto = actividad::textoDe(&button);
    auto* img = button.getComponent<engine::Image>();
    actividad::playFeedback(audioS.get(), seleccionarbtn);
    // An empty esperada means the page has no answer to compare with, and then no option is right,
    // not even a blank one whose text would equal it.
    if (texto && !esperada.empty() && texto->text == esperada) {
        ++sumaAciertos;
        actividad::playState(imagen1, ajustes.estadoCorrecto);
        if (img) img->color = verde;
        actividad::reproducirElogio(audioS.get(), sonidoCorrecto, "BuenosDiasScrollControl");
    } else {
        actividad::playState(imagen1, ajustes.estadoIncorrecto);
        if (img) img->color = rojo;
        invoke("IncorrectoSonido", 0.3, [this] { actividad::playFeedback(audioS.get(), sonidoIncorrecto); });
    }
    startSequence(moverScroll(1.5));
}

void BuenosDiasScrollControl::inhabilitarBoton(engine::Object& button) {
    if (auto* b = button.getComponent<Boton>()) b->Disable();
}

engine::Sequence BuenosDiasScrollControl::moverScroll(double delay) {
    co_await engine::wait(delay);
    if (scroll) scroll->ScrollForward();
    co_await engine::wait(ajustes.esperaTrasGiro);
    setHitTestable(fader.get(), false);
}

void BuenosDiasScrollControl::Terminar() {
    if (terminando_) return;
    terminando_ = true;
    startSequence(Bloquear());
    invoke("Salir", 1, [this] { Salir(); });
}

engine::Sequence BuenosDiasScrollControl::Bloquear() {
    // The wait ends 1.4 s after the last tap, before moverScroll would unlock; taps that get
    // through during the fade are dropped by terminando_ and paginaRespondida_.
    co_await engine::wait(0.4);
    setHitTestable(fader.get(), false);
    actividad::playState(fader.get(), "Fade_out_rapido");
}

void BuenosDiasScrollControl::Salir() {
    // Without a scoring function the run still ends, with 0 points.
    const int puntos = ajustes.puntos ? ajustes.puntos(sumaAciertos) : 0;
    actividad::entregarResultados(app(), Area::kHabilidades, ajustes.actividad, puntos);
}

}  // namespace ondrel
