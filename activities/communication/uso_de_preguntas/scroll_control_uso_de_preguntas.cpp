/*
 * Drives a paged activity in which each page has a question line and an answer line to play before
 * the next page opens. fase, counted from 1, picks the page, and fase - 1 indexes the data, the
 * widgets and both progress arrays. The two EscribirDialogo methods start typing, voice and a
 * one-second lock; update then turns the arrows on or off from fase, habilitar, escribiendo and
 * the audio source. The arrow clicks change fase and start a glide, and on the last page continue
 * opens the save dialog, whose confirmation leads through TerminarAct to the results.
 */
#include "activities/communication/uso_de_preguntas/scroll_control_uso_de_preguntas.h"

#include <algorithm>
#include <cmath>

#include "activities/communication/mecanografo.h"
#include "core/actividad/actividad.h"
#include "core/screens/reproductor_aleatorio.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace ondrel {

namespace {
constexpr float kLlegada = 0.0001f;
}

void ScrollControlUsoDePreguntas::start() {
    actividad::inicioActividad(app());
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    if (botonAtras) botonAtras->Disable();
    if (botonContinuar) botonContinuar->Disable();
    fase = 1;
    if (scroll) scroll->setHorizontalNormalizedPosition(posicion(0));
    // Shuffling comes before the widgets are filled, and the dialogue methods read the same
    // shuffled list, so the picture, caption and voices of a page stay together. With more than
    // six records, the six that come first after the shuffle are shown.
    engine::fisherYates(iteracionDatos);
    for (size_t i = 0; i < kPaginas && i < iteracionDatos.size() && i < iteracionObjetos.size(); ++i) {
        if (iteracionObjetos[i].imagen) iteracionObjetos[i].imagen->sprite = iteracionDatos[i].imagen1;
        if (iteracionObjetos[i].textoExpresion) iteracionObjetos[i].textoExpresion->text = iteracionDatos[i].expresion;
    }
}

// Takes a 0-based page index; an index without a position gives 0, the first page.
float ScrollControlUsoDePreguntas::posicion(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= posicionScroll.size()) return 0;
    return std::clamp(posicionScroll[static_cast<size_t>(i)], 0.f, 1.f);
}

bool ScrollControlUsoDePreguntas::encendida(const engine::Handle<BotonFlecha3Script>& flecha) const {
    auto* img = flecha ? flecha->object().getComponent<engine::Image>() : nullptr;
    return img && img->raycastTarget;
}

void ScrollControlUsoDePreguntas::update() {
    if (botonContinuar) {
        // While continue is off it is checked again every frame, since the end of a voice or of
        // typing raises no event here; HabilitarBotonContinuar decides whether the page is done.
        if (!encendida(botonContinuar) && !escribiendo) HabilitarBotonContinuar();
        if (encendida(botonContinuar) && escribiendo) botonContinuar->Disable();
    }
    if (!botonAtras) return;
    if (fase >= 2 && fase <= kPaginas) {
        if (!encendida(botonAtras) && !escribiendo && !sonando()) botonAtras->Enable();
        if (encendida(botonAtras) && escribiendo && sonando()) botonAtras->Disable();
    } else if (fase == 1 && encendida(botonAtras)) {
        botonAtras->Disable();
    }
}

// While a voice plays, its end changes the arrows: the screen keeps stepping.
bool ScrollControlUsoDePreguntas::resting() const {
    // The conditions mirror update: the answer is false while update would still change an arrow.
    // The shows() tests let the screen rest with an arrow that is off and already as update wants
    // it.
    if (sonando()) return false;
    if (botonContinuar) {
        const bool hecha = fase >= 1 && fase <= kPaginas && habilitar[static_cast<size_t>(fase - 1)];
        if (!encendida(botonContinuar) && !escribiendo && !botonContinuar->shows(hecha)) return false;
        if (encendida(botonContinuar) && escribiendo && !botonContinuar->shows(false)) return false;
    }
    if (!botonAtras) return true;
    if (fase >= 2 && fase <= kPaginas) return encendida(botonAtras) || escribiendo || botonAtras->shows(true);
    return fase != 1 || !encendida(botonAtras) || botonAtras->shows(false);
}

void ScrollControlUsoDePreguntas::HabilitarBotonContinuar() {
    if (!botonContinuar) return;
    const bool hecha = fase >= 1 && fase <= kPaginas && habilitar[static_cast<size_t>(fase - 1)];
    if (hecha && !sonando() && !escribiendo)
        botonContinuar->Enable();
    else
        botonContinuar->Disable();
}

void ScrollControlUsoDePreguntas::EscribirDialogo1(int pagina) {
    if (pagina != fase || audioReproduciendo || escribiendo) return;
    const size_t k = static_cast<size_t>(fase - 1);
    if (k >= iteracionDatos.size() || k >= iteracionObjetos.size()) return;
    startSequence(EscribirTextoLinea(iteracionDatos[k].dialogo1, iteracionObjetos[k].textodialogo1));
    actividad::reproducirVoz(audioS.get(), iteracionDatos[k].audio1);
    dialogo1sel[k] = true;
    audioReproduciendo = true;
    startSequence(Delay());
}

void ScrollControlUsoDePreguntas::EscribirDialogo2(int pagina) {
    const size_t k = static_cast<size_t>(fase - 1);
    // With fase 0 the cast would wrap to a huge k, which the size test rejects before
    // dialogo1sel[k] is read.
    if (pagina != fase || audioReproduciendo || escribiendo || k >= dialogo1sel.size() || !dialogo1sel[k] || sonando())
        return;
    if (k >= iteracionDatos.size() || k >= iteracionObjetos.size()) return;
    startSequence(EscribirTextoLinea(iteracionDatos[k].dialogo2, iteracionObjetos[k].textodialogo2));
    actividad::reproducirVoz(audioS.get(), iteracionDatos[k].audio2);
    // The page counts as done once the answer starts, but continue still waits in
    // HabilitarBotonContinuar for typing and voice to end.
    habilitar[k] = true;
    audioReproduciendo = true;
    startSequence(Delay());
}

engine::Sequence ScrollControlUsoDePreguntas::EscribirTextoLinea(std::string texto,
                                                                 engine::Handle<engine::Text> lineaTexto) {
    escribiendo = true;
    co_await comunicacion::escribirTexto(lineaTexto, std::move(texto));
    co_await engine::nextFrame();
    escribiendo = false;
}

engine::Sequence ScrollControlUsoDePreguntas::Delay() {
    // For this second both dialogue methods refuse to start, even if the typing has already ended.
    co_await engine::wait(1);
    audioReproduciendo = false;
}

void ScrollControlUsoDePreguntas::BajarVolumenMusica(int dialogo) {
    // ejecutandoAccion stays 1 until VolverASubirElVolumen has finished, so a second call
    // meanwhile changes nothing.
    if (ejecutandoAccion != 0 || (dialogo != 1 && dialogo != 2)) return;
    const size_t k = static_cast<size_t>(fase - 1);
    if (k >= iteracionDatos.size()) return;
    ejecutandoAccion = 1;
    const auto& clip = dialogo == 1 ? iteracionDatos[k].audio1 : iteracionDatos[k].audio2;
    if (ReproductorAleatorio* m = ReproductorAleatorio::instance.get()) {
        m->volumenMax = 0.2f;
        m->ManejarVolumen();
    }
    startSequence(VolverASubirElVolumen(clip ? clip->duration() : 0));
}

engine::Sequence ScrollControlUsoDePreguntas::VolverASubirElVolumen(double delay) {
    co_await engine::wait(delay);
    ReproductorAleatorio* m = ReproductorAleatorio::instance.get();
    // Raises the music only if the limit is still the 0.2 set above; if other code changed it
    // meanwhile, that value stays.
    if (m && m->volumenMax == 0.2f && ejecutandoAccion == 1) {
        m->volumenMax = 0.4f;
        m->ManejarVolumen();
    }
    ejecutandoAccion = 0;
}

void ScrollControlUsoDePreguntas::moverA(float destino) {
    // An earlier glide is stopped first, or two would write the scroll position in the same frames
    // towards different targets.
    stopSequence(scrollRoutine);
    const float desde = scroll ? scroll->horizontalNormalizedPosition() : destino;
    scrollRoutine = startSequence(moverScroll(desde, destino, kVelocidad));
}

void ScrollControlUsoDePreguntas::clickContinuar() {
    if (botonAtras) botonAtras->Disable();
    if (botonContinuar) botonContinuar->Disable();
    stopSequence(scrollRoutine);
    if (fase >= 1 && fase <= kPaginas - 1) {
        // fase is 1-based and posicion 0-based, so before the increment posicion(fase) is the next
        // page: from page 1 it is index 1, page 2.
        moverA(posicion(fase));
        ++fase;
        actualizarNumeroIteracion();
    } else if (fase == kPaginas) {
        if (modalGuardar) modalGuardar->setActive(true);
        if (modalSalir) modalSalir->setActive(false);
        actividad::playState(modalGuardar.get(), "AbrirModal");
    }
    if (botonAtras) {
        if (fase > 1)
            botonAtras->Enable();
        else
            botonAtras->Disable();
    }
}

void ScrollControlUsoDePreguntas::clickAtras() {
    if (fase < 2 || fase > kPaginas) {
        engine::Log::write("Uso de preguntas: no hay página antes de la " + std::to_string(fase));
        return;
    }
    if (botonAtras) botonAtras->Disable();
    // From page 3 this is index 1, page 2.
    moverA(posicion(fase - 2));
    --fase;
    if (botonContinuar) botonContinuar->Enable();
    actualizarNumeroIteracion();
}

engine::Sequence ScrollControlUsoDePreguntas::moverScroll(float posicionS, float posicionFinal, float speed) {
    for (;;) {
        if (!scroll) co_return;
        const float actual = scroll->horizontalNormalizedPosition();
        const float d = std::fabs(actual - posicionFinal);
        if (d <= kLlegada) {
            scroll->setHorizontalNormalizedPosition(posicionFinal);
            break;
        }
        // speed / d turns a fixed speed into a share of the remaining way: with d 0.2 and a frame
        // of 1/60 s, t is about 0.058, a step of 0.0117. The clamp to 1 prevents overshoot, and
        // the arrival test above keeps d from being 0.
        const float t = std::clamp(speed / d * static_cast<float>(app().time().deltaTime), 0.f, 1.f);
        posicionS = std::clamp(actual + (posicionFinal - actual) * t, 0.f, 1.f);
        scroll->setHorizontalNormalizedPosition(posicionS);
        co_await engine::nextFrame();
    }
    if (botonAtras) {
        if (fase > 1)
            botonAtras->Enable();
        else
            botonAtras->Disable();
    }
}

void ScrollControlUsoDePreguntas::actualizarNumeroIteracion() {
    if (numeroIteracion) numeroIteracion->text = std::to_string(fase) + "/" + std::to_string(kPaginas);
}

void ScrollControlUsoDePreguntas::SonidoIteracion(bool FlechaDerecha) {
    actividad::playFeedback(audioS.get(), fase == kPaginas && FlechaDerecha ? actFINISH : CambiarIteracion);
}

void ScrollControlUsoDePreguntas::TerminarAct() {
    if (terminando_) return;
    terminando_ = true;
    startSequence(TerminarActividad());
}

engine::Sequence ScrollControlUsoDePreguntas::TerminarActividad() {
    co_await engine::nextFrame();
    actividad::playState(fader.get(), "Fade_out");
    // The 1 s wait gives the fade and the closing sound time before the scene changes.
    invoke("Salir", 1, [this] { Salir(); });
    actividad::playFeedback(audioS.get(), actFINISH);
}

void ScrollControlUsoDePreguntas::Salir() {
    actividad::entregarResultados(app(), Area::kComunicacion, kActividad, 1000);
}

void ScrollControlUsoDePreguntas::DesactivarModalRegresar() {
    // This hides the save dialog; its back button calls this and then ActivarModalSalir, so the
    // leave dialog takes its place.
    if (modalGuardar) modalGuardar->setActive(false);
}

void ScrollControlUsoDePreguntas::ActivarModalSalir() {
    if (modalSalir) modalSalir->setActive(true);
}

}  // namespace ondrel
