/*
 * Runs a picture questionnaire from the marks to the stored answers, driven by the Cuestionario it
 * is given. Taps flip entries of seleccionado; opening the summary clears Escrito, and
 * MostrarResultados then writes one line per call, passing itself on as the callback for the next.
 * SelectTerminar stops that chain, stores the answers and leaves a second later. awake has to come
 * first, since it sizes both lists that the other methods index.
 */
#include "activities/selfesteem/cuestionario/cuestionario_scroll.h"

#include "activities/selfesteem/cuestionario_comun/cuestionario_comun.h"
#include "activities/selfesteem/cuestionario_comun/cuestionario_mundo.h"

#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/storage/prefs_store.h"

namespace ondrel {

using engine::Handle;
using engine::Object;

using namespace autoestima;

void CuestionarioScroll::awake() {
    seleccionado.assign(datos->imagenes.size(), false);
    // One entry more than there are pictures: the last stands for the typed text.
    Escrito.assign(datos->imagenes.size() + 1, false);
}

void CuestionarioScroll::start() {
    engine::Input::current().multiTouchEnabled = false;
    app().setTargetFrameRate(60);
    audioS = Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    // The strip begins on its first page, where there is nothing to go back to.
    estadoFlecha(flechaAtras, false);
    const size_t necesarias = datos->imagenes.size() + 1;
    // Seven pictures need eight lines, one being for the typed text. Too few are only logged and
    // the activity goes on.
    if (textoResultado.size() < necesarias)
        engine::Log::write(object().name() + ": textoResultado tiene " + std::to_string(textoResultado.size()) +
                           " de " + std::to_string(necesarias) + " líneas");
}

void CuestionarioScroll::fixedUpdate() {
    if (datos->faseCadaPaso) ActualizarFase();
}

// What ActualizarFase would set already stands.
bool CuestionarioScroll::resting() const {
    // Without the per-step update there is nothing here to wait for.
    if (!datos->faseCadaPaso) return true;
    if (strip && fase != strip->currentPanel()) return false;
    const std::string cuenta = std::to_string(fase + 1) + "/" + std::to_string(datos->paginas);
    // Mirrors ActualizarFase: at its end page an arrow must be off, elsewhere it must merely not
    // be off. A change to the arrows there needs the same change here.
    auto quieta = [](const engine::Handle<Object>& flecha, bool enExtremo) {
        return enExtremo ? flechaEn(flecha, false) : !flechaApagada(flecha);
    };
    const bool instruccionQuieta = !instruccion || instruccion->activeSelf() == (fase < datos->paginas - 1);
    return (!textoFase || textoFase->text == cuenta) && quieta(flechaAtras, fase == 0) &&
           quieta(flechaAdelante, fase == datos->paginas - 1) && instruccionQuieta;
}

void CuestionarioScroll::ActualizarFase() {
    // Without a strip the page stays as it was. Page index 0 of 8 reads "1/8".
    if (strip) fase = strip->currentPanel();
    const int ultima = datos->paginas - 1;
    if (textoFase) textoFase->text = std::to_string(fase + 1) + "/" + std::to_string(datos->paginas);
    // The last page asks for typed text: the pictures' instruction is not its own.
    if (instruccion) instruccion->setActive(fase < ultima);
    if (fase == 0)
        estadoFlecha(flechaAtras, false);
    else if (flechaApagada(flechaAtras))
        estadoFlecha(flechaAtras, true);
    if (fase == ultima)
        estadoFlecha(flechaAdelante, false);
    else if (flechaApagada(flechaAdelante))
        estadoFlecha(flechaAdelante, true);
}

// Compares whole names, so "Imagen1" is not taken for "Imagen10". Gives -1 for an object that is
// not one of the pictures.
int CuestionarioScroll::indiceDe(const Object& boton) const {
    for (size_t k = 0; k < datos->imagenes.size(); ++k)
        if (boton.name() == "Imagen" + std::to_string(k)) return static_cast<int>(k);
    return -1;
}

void CuestionarioScroll::Seleccionar(Object& boton) {
    const int k = indiceDe(boton);
    if (k < 0) return;
    const auto i = static_cast<size_t>(k);
    // Flipped first, so that the animation and the sound below follow the new state.
    seleccionado[i] = !seleccionado[i];
    actividad::playState(&boton, seleccionado[i] ? "Seleccionar" : "Deseleccionar");
    reproducir(seleccionado[i] ? sel : des);
}

std::string CuestionarioScroll::texto() const { return textoCampo(inputText); }

void CuestionarioScroll::TextChanged() { seguirTexto(botonContinuar, texto()); }

void CuestionarioScroll::SeleccionarContinuar() {
    // Cleared only when the summary really opens; a reopened summary is then written from its
    // first line again.
    if (abrirResumen()) Escrito.assign(Escrito.size(), false);
}

// Each call handles the first chosen picture not yet written. With pictures 1 and 3 of 7 chosen,
// the first call writes 1, the second 3, the third the typed text by way of Escrito[7], and the
// fourth returns without starting anything.
void CuestionarioScroll::MostrarResultados() {
    const size_t n = datos->imagenes.size();
    for (size_t k = 0; k < n; ++k)
        if (seleccionado[k] && !Escrito[k]) {
            // Marked before the writing starts, so the follow-up call moves on to the next
            // picture.
            Escrito[k] = true;
            EscribirResultado(datos->imagenes[k].linea, lineaEn(textoResultado, c));
            ++c;
            return;
        }
    if (Escrito[n]) return;
    Escrito[n] = true;
    Handle<engine::Text> l = lineaRespuesta(textoResultado, c);
    // Only the colour needs the line to exist; the text is passed on even with an empty handle.
    if (l) l->color = kLineaCian;
    EscribirResultado(datos->prefijoTexto + texto(), l);
}

void CuestionarioScroll::EscribirResultado(const std::string& t, Handle<engine::Text> lineaTexto) {
    // The second callback leads back to MostrarResultados and so keeps the chain going.
    escribiendo_ = startSequence(autoestima::escribirResultado(
        t, lineaTexto, adelantar, datos->pausa, [this] { reproducir(click); }, [this] { MostrarResultados(); }));
}

void CuestionarioScroll::SelectTerminar() {
    // Finishing twice would store the answers and schedule the exit twice.
    if (terminando_) return;
    terminando_ = true;
    detenerResumen();
    actividad::playState(fader.get(), "Fade_out_rapido");
    std::vector<Respuesta> respuestas;
    // Pictures left unmarked are stored too, as 0, so a list of seven always gives eight answers
    // with the text.
    for (size_t k = 0; k < seleccionado.size(); ++k)
        respuestas.push_back({datos->imagenes[k].clave, seleccionado[k] ? 1 : 0});
    respuestas.push_back({datos->claveTexto, texto()});
    // The active scene's name goes with the answers, so this happens before Salir hands over to
    // the results.
    guardarRespuestas(app().activeSceneName(), respuestas);
    invoke("Salir", 1, [this] { Salir(); });
}

void CuestionarioScroll::Salir() { actividad::entregarResultados(app(), Area::kAutoestima, datos->actividad, 1000); }

void CuestionarioScroll::reproducir(const std::shared_ptr<engine::AudioClip>& clip) { reproducirRetro(audioS, clip); }

}  // namespace ondrel
