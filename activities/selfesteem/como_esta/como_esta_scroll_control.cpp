/*
 * Counts the answers to ten yes/no pages and then shows the recommendation that fits the count.
 * Each update takes the page number from the index component and writes the page counter, and on
 * the last page it also calls recomendar. An answer locks its page, moves the strip after half a
 * second and gives input back half a second later. puntaje is built up by Seleccionar and read
 * only once fase reaches kPreguntas.
 */
#include "activities/selfesteem/como_esta/como_esta_scroll_control.h"

#include "activities/selfesteem/puntos_autoestima.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"

namespace ondrel {

namespace {
constexpr const char* kBotonSi = "BotonSi";
// The pages where "yes" shows healthy self-esteem; "no" counts on the rest.
constexpr std::array<bool, ComoEstaScrollControl::kPreguntas> kCuentaSi = {false, true, false, false, true,
                                                                           true,  true, false, true,  false};
}  // namespace

// A point is given when the answer and the page's table entry agree. On page 0 the entry is false,
// so "BotonNo" gives false == false and counts. A name other than "BotonSi" is taken as no, and a
// page outside 0 to 9 never counts.
bool ComoEstaScrollControl::cuenta(const std::string& boton, int fase) {
    if (fase < 0 || fase >= kPreguntas) return false;
    return (boton == kBotonSi) == kCuentaSi[static_cast<size_t>(fase)];
}

void ComoEstaScrollControl::start() {
    actividad::inicioActividad(app());
    index = actividad::IndexTableManager::deEscena(app());
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    // Labels without a question, and questions without a label, are passed over.
    for (size_t i = 0; i < objetosIteracion.size(); ++i)
        if (objetosIteracion[i] && i < iteracionDatosPreguntas.size())
            objetosIteracion[i]->text = iteracionDatosPreguntas[i];
    puntaje = 0;
    reproducirAudio = {};
}

void ComoEstaScrollControl::update() {
    // Without an index the last known page stays.
    if (index) fase = index->fase;
    if (textoFase)
        if (auto* t = textoFase->getComponent<engine::Text>()) t->text = actividad::contador(fase, kPreguntas);
    if (fase == kPreguntas) recomendar();
}

// On the last page the recommendation stands once its voice has played and
// the continue button is back.
bool ComoEstaScrollControl::resting() const {
    const engine::Text* t = textoFase ? textoFase->getComponent<engine::Text>() : nullptr;
    if (!actividad::paginaAlDia(index.get(), fase, t, actividad::contador(fase, kPreguntas))) return false;
    if (fase != kPreguntas) return true;
    const auto b = static_cast<size_t>(autoestima::bandaAutoestima(puntaje));
    // A band outside the array has no voice to wait for and counts as spoken.
    const bool hablo = b >= reproducirAudio.size() || reproducirAudio[b];
    return hablo && !(audioS && audioS->isPlaying()) && (!btnContinuar || btnContinuar->activeSelf());
}

// Runs on each update of the last page, so it must bear repetition: texts and pictures are simply
// set again.
void ComoEstaScrollControl::recomendar() {
    // The continue button is switched off here too and comes back at the end of the same call if
    // no voice is playing.
    for (auto* o : {textoFase.get(), instruccion.get(), cabecera.get(), btnContinuar.get()})
        if (o) o->setActive(false);
    // By the tests, counts of 8 and 10 fall in the first band, 5 and 7 in the second, 0 and 4 in
    // the third.
    const auto b = static_cast<size_t>(autoestima::bandaAutoestima(puntaje));
    if (b < iteracionDatosRecomendaciones.size() && b < recomendacionIteracion.size()) {
        const DatosRecomendaciones& d = iteracionDatosRecomendaciones[b];
        const RecomendacionIteracion& r = recomendacionIteracion[b];
        if (r.recomendacion) r.recomendacion->text = d.recomendacion;
        if (r.imagen) {
            r.imagen->sprite = d.imagen;
            r.imagen->object().setActive(true);
        }
        if (!reproducirAudio[b]) {
            // Set before the voice starts, so later updates do not start it again.
            reproducirAudio[b] = true;
            actividad::reproducirVoz(audioS.get(), d.audio);
        }
    }
    if (btnContinuar && !(audioS && audioS->isPlaying())) btnContinuar->setActive(true);
}

void ComoEstaScrollControl::Seleccionar(engine::Object& button) {
    // The strip stays on the answered page for another half second, and paginaRespondida_ keeps a
    // second tap in that time from counting.
    if (fase == paginaRespondida_ || fase < 0 || fase >= kPreguntas) return;
    paginaRespondida_ = fase;
    // The fader takes hits until "Desbloquear", one second after the answer.
    setHitTestable(fader.get(), true);
    actividad::playFeedback(audioS.get(), seleccionarbtn);
    button.transform.localScale = {1.1f, 1.1f, 1};
    nombre = button.name();
    if (cuenta(nombre, fase)) ++puntaje;
    invoke("MoverScroll", 0.5, [this] {
        if (scroll) scroll->ScrollForward();
        // Nested, so its half second starts when the strip is told to move, not at the tap.
        invoke("Desbloquear", 0.5, [this] { setHitTestable(fader.get(), false); });
    });
}

void ComoEstaScrollControl::Terminar() {
    if (terminando_) return;
    terminando_ = true;
    actividad::playState(fader.get(), "Fade_out_rapido");
    // The results wait one second, during which the fade-out state plays.
    invoke("Salir", 1, [this] { Salir(); });
}

// The points are fixed; puntaje has no part in them.
void ComoEstaScrollControl::Salir() { actividad::entregarResultados(app(), Area::kAutoestima, kActividad, 1000); }

void ComoEstaScrollControl::SonidoIteracion() { actividad::playFeedback(audioS.get(), CambiarIteracion); }

void ComoEstaScrollControl::SonidoTerminar() { actividad::playFeedback(audioS.get(), TerminarActividad); }

void ComoEstaScrollControl::inhabilitarBoton(engine::Object& button) { actividad::inhabilitarOpcion(button); }

}  // namespace ondrel
