/*
 * Runs the interview on a single label and a single input that all the lines share. start types
 * the first line; after that fase decides everything: line fase - 1 of the data, the counter, the
 * button's caption and when to finish. Text changes in the input switch the continue button on and
 * off through HabilitarBotonContinuar. The finish passes through a sequence and a delayed call
 * before the results are handed over.
 */
#include "activities/communication/entrevista/comunicacion_entrevista.h"

#include "activities/communication/mecanografo.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"

namespace ondrel {

void ComunicacionEntrevista::start() {
    actividad::inicioActividad(app());
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    if (botonContinuar) botonContinuar->Disable();
    fase = 1;
    if (!datosIteraciones.empty()) EscribirTextoLinea(datosIteraciones[0].dialogo1);
}

const ComunicacionEntrevista::IteracionObjetos* ComunicacionEntrevista::objetos() const {
    return iteracionObjetos.empty() ? nullptr : &iteracionObjetos[0];
}

void ComunicacionEntrevista::EscribirTextoLinea(const std::string& texto) {
    // Without this the older sequence would go on writing into the same label as the new one.
    stopSequence(escribiendo_);
    if (const IteracionObjetos* o = objetos())
        escribiendo_ = startSequence(comunicacion::escribirTexto(o->textoDialogo, texto));
}

void ComunicacionEntrevista::HabilitarBotonContinuar() {
    if (!botonContinuar) return;
    const IteracionObjetos* o = objetos();
    if (!o || !o->textoField || o->textoField->text().empty())
        botonContinuar->Disable();
    else
        botonContinuar->Enable();
}

void ComunicacionEntrevista::SiguienteIteracion() {
    if (fase > kLineas) return;
    stopSequence(escribiendo_);
    ++fase;
    // Returns before the counter is touched, so it still reads "6/6" while fase is 7.
    if (fase > kLineas) {
        startSequence(TerminarActividad());
        return;
    }
    actualizarNumeroIteracion();
    SonidoIteracion();
    const size_t i = static_cast<size_t>(fase - 1);
    if (i < datosIteraciones.size())
        EscribirTextoLinea(datosIteraciones[i].dialogo1);
    else
        engine::Log::write("Entrevista: no hay línea " + std::to_string(fase));
    // The emptied field is what disables continue again, through the change event that the scene
    // binds to HabilitarBotonContinuar.
    if (const IteracionObjetos* o = objetos(); o && o->textoField) o->textoField->setText("");
    if (fase == kLineas && botonContinuar)
        if (engine::Object* t = botonContinuar->texto.get())
            if (auto* label = t->getComponent<engine::Text>()) label->text = "TERMINAR";
}

void ComunicacionEntrevista::actualizarNumeroIteracion() {
    if (numeroIteracion) numeroIteracion->text = std::to_string(fase) + "/" + std::to_string(kLineas);
}

void ComunicacionEntrevista::SonidoIteracion() { actividad::playFeedback(audioS.get(), CambiarIteracion); }

engine::Sequence ComunicacionEntrevista::TerminarActividad() {
    if (terminando_) co_return;
    terminando_ = true;
    actividad::playFeedback(audioS.get(), sonidoFinish);
    co_await engine::wait(1.4);
    Terminar();
}

void ComunicacionEntrevista::Terminar() {
    if (isInvoking("Salir")) return;
    actividad::playState(fader.get(), "Fade_out");
    // Together with the 1.4 s wait in TerminarActividad, the results come 2.4 s after the last
    // press.
    invoke("Salir", 1, [this] { Salir(); });
}

void ComunicacionEntrevista::Salir() { actividad::entregarResultados(app(), Area::kComunicacion, kActividad, 1000); }

}  // namespace ondrel
