/*
 * Lets the child pick pictures and then reads the choices back as written lines. Taps reach
 * Seleccionar, which keeps the flags in `seleccionado`; SeleccionarContinuar moves the camera and
 * schedules MostrarResultados, which writes one line and is called again through the callback it
 * hands to escribirResultado. `Escrito` and `c` carry the progress between those calls, so they
 * must be reset before a summary starts.
 */
#include "activities/selfesteem/dev/scroll_controll_prefiero.h"

#include "activities/selfesteem/cuestionario_comun/cuestionario_comun.h"
#include "activities/selfesteem/cuestionario_comun/escritura_resumen.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"

namespace ondrel {

using engine::Handle;
using engine::Object;
using namespace autoestima;

const std::array<const char*, ScrollControllPrefiero::kEnResumen>& ScrollControllPrefiero::lineas() {
    static const std::array<const char*, kEnResumen> l{
        "Hablar de mi tema favorito", "Hacer dibujos", "Comer mucho", "Correr", "Hacer ejercicio", "Leer", "Caminar"};
    return l;
}

void ScrollControllPrefiero::start() {
    app().setTargetFrameRate(30);
    audioS = Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
}

// Sounds of this screen play at full volume.
void ScrollControllPrefiero::reproducir(const std::shared_ptr<engine::AudioClip>& clip) {
    if (audioS && clip) audioS->playOneShot(clip, 1.f);
}

void ScrollControllPrefiero::Seleccionar(Object& boton) {
    int i = -1;
    // The whole name is compared, so "Imagen11" gives 11 while "Imagen12" stays at -1 and is only
    // logged.
    for (int k = 0; k < kImagenes; ++k)
        if (boton.name() == "Imagen" + std::to_string(k)) i = k;
    if (i < 0) {
        engine::Log::write("ScrollControllPrefiero: " + boton.name() + " no es una imagen");
        return;
    }
    const auto ui = static_cast<size_t>(i);
    // Flipping the lowest bit finds the partner: 4 gives 5, and 5 gives 4.
    const size_t pareja = ui ^ 1u;
    if (seleccionado[ui]) {
        seleccionado[ui] = false;
        actividad::playState(&boton, "Deseleccionar");
        reproducir(des);
        return;
    }
    seleccionado[ui] = true;
    seleccionado[pareja] = false;
    // The partner's flag is cleared even when `Opciones` is too short to hold its object.
    // `Opciones` has to follow the picture numbers.
    if (pareja < Opciones.size()) actividad::playState(Opciones[pareja].get(), "Deseleccionar");
    actividad::playState(&boton, "Seleccionar");
    reproducir(sel);
}

void ScrollControllPrefiero::TextChanged() { seguirTexto(botonContinuar, textoCampo(inputText)); }

void ScrollControllPrefiero::detenerResumen() {
    // Both stops are needed: the summary may still be waiting for its delay or already be writing
    // a line.
    cancelInvoke("MostrarResultados");
    stopSequence(escribiendo_);
    escribiendo_ = {};
}

void ScrollControllPrefiero::glide(float altura) {
    if (!camara) return;
    const engine::Vec3 p = camara->transform.localPosition;
    // The new movement starts from the current position, so turning back halfway causes no jump.
    stopSequence(camara_);
    camara_ = startSequence(moverCamara(camara, p, {p.x, altura, p.z}, 0.25f, nullptr));
}

void ScrollControllPrefiero::SeleccionarContinuar() {
    if (terminando_) return;
    if (textoCampo(inputText).empty()) {
        actividad::playState(inputText.get(), "Blink");
        return;
    }
    detenerResumen();
    glide(-480);
    Escrito.fill(false);
    vaciarLineas(textoResultado, true);
    c = 0;
    adelantar = false;
    // The 0.5 s delay outlasts the 0.25 s camera movement.
    invoke("MostrarResultados", 0.5, [this] { MostrarResultados(); });
}

void ScrollControllPrefiero::MostrarResultados() {
    auto escribir = [this](const std::string& t, Handle<engine::Text> l) {
        escribiendo_ = startSequence(escribirResultado(
            t, l, adelantar, {17, 0}, [this] { reproducir(click); }, [this] { MostrarResultados(); }, true));
    };
    for (size_t i = 0; i < kEnResumen; ++i)
        if (seleccionado[i] && !Escrito[i]) {
            Escrito[i] = true;
            escribir(lineas()[i], lineaEn(textoResultado, c));
            ++c;
            return;
        }
    // The extra slot, index 7, stands for the typed text; once it is set, the next callback ends
    // the chain.
    if (Escrito[kEnResumen]) return;
    Escrito[kEnResumen] = true;
    Handle<engine::Text> l = lineaEn(textoResultado, c);
    if (l) l->color = kLineaCian;
    escribir("Tema favorito: " + textoCampo(inputText), l);
}

void ScrollControllPrefiero::OcultarResultados() {
    if (terminando_) return;
    detenerResumen();
    vaciarLineas(textoResultado, false);
    adelantar = false;
    glide(0);
}

void ScrollControllPrefiero::SelectTerminar() {
    if (terminando_) return;
    terminando_ = true;
    detenerResumen();
    actividad::playState(fader.get(), "Fade_out_rapido");
    invoke("Salir", 1, [this] { app().loadScene(Area::kAutoestima.submenu); });
}

}  // namespace ondrel
