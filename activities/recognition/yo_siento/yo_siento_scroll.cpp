/*
 * Runs a paged activity in which picking a button answers the page. The page number belongs to the
 * scene's IndexTableManager: fixedUpdate copies it into `fase` and derives the counter and both
 * arrows from it, so the button handlers only record the answer and the look follows on the next
 * step. On the last page a dialog leads to Terminar, which delivers a fixed 1000.
 */
#include "activities/recognition/yo_siento/yo_siento_scroll.h"

#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"

namespace ondrel {

using actividad::textoDe;

void YoSientoScroll::start() {
    actividad::inicioActividad(app());
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    index = actividad::IndexTableManager::deEscena(app());
    if (botonContinuar) botonContinuar->Disable();
    faseRespondida.fill(false);
}

void YoSientoScroll::fixedUpdate() {
    if (index) fase = index->fase;
    if (textoFase) textoFase->text = actividad::contador(fase, kPaginas);
    if (botonAtras) {
        if (fase == 0)
            botonAtras->Disable();
        else
            botonAtras->Enable();
    }
    if (botonContinuar) {
        if (fase >= 0 && fase < kPaginas && faseRespondida[static_cast<size_t>(fase)])
            botonContinuar->Enable();
        else
            botonContinuar->Disable();
    }
}

// Mirrors fixedUpdate: true when another step would change nothing. Whatever fixedUpdate comes to
// set should be compared here too.
bool YoSientoScroll::resting() const {
    const bool respondida = fase >= 0 && fase < kPaginas && faseRespondida[static_cast<size_t>(fase)];
    return actividad::paginaAlDia(index.get(), fase, textoFase.get(), actividad::contador(fase, kPaginas)) &&
           (!botonAtras || botonAtras->shows(fase != 0)) && (!botonContinuar || botonContinuar->shows(respondida));
}

void YoSientoScroll::BotonSeleccionado(engine::Object& boton) {
    actividad::playFeedback(audioS.get(), seleccionarbtn);
    if (auto* img = boton.getComponent<engine::Image>()) img->color = colorSeleccionado;
    if (auto* t = textoDe(&boton)) t->bold = true;
    if (fase >= 0 && fase < kPaginas) faseRespondida[static_cast<size_t>(fase)] = true;
}

// Restores the look only. The page's answered flag stays set, so a page once answered remains so.
void YoSientoScroll::BotonNoSeleccionado(engine::Object& boton) {
    if (auto* img = boton.getComponent<engine::Image>()) img->color = engine::Color::white();
    if (auto* t = textoDe(&boton)) t->bold = false;
}

void YoSientoScroll::SonidoIteracion(bool FlechaDerecha) {
    // Going back from the last page still makes the ordinary page sound.
    const bool fin = fase == kPaginas - 1 && FlechaDerecha;
    actividad::playFeedback(audioS.get(), fin ? terminarSonido : CambiarIteracion);
}

// Acts on the last page only, where it swaps modalSalir for the save dialog; the continue button
// itself is left to fixedUpdate.
void YoSientoScroll::deshabilitarBotonContinuar() {
    if (fase != kPaginas - 1) return;
    if (modalGuardar) modalGuardar->setActive(true);
    if (modalSalir) modalSalir->setActive(false);
    actividad::playState(modalGuardar.get(), "AbrirModal");
}

void YoSientoScroll::Terminar() {
    if (actividad::terminarUnaVez(*this, terminando_, fader.get(), [this] { Salir(); }))
        actividad::playFeedback(audioS.get(), terminarSonido);
}

void YoSientoScroll::Salir() { actividad::entregarResultados(app(), Area::kReconocimiento, kActividad, 1000); }

void YoSientoScroll::DesactivarModalRegresar() {
    if (modalGuardar) modalGuardar->setActive(false);
}

void YoSientoScroll::ActivarModalSalir() {
    if (modalSalir) modalSalir->setActive(true);
}

}  // namespace ondrel
