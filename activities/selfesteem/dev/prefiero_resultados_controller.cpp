/*
 * Types the chosen preferences one line after another, as a chain that feeds itself.
 * MostrarResultados takes the first set flag, clears it, types its line and hands itself over as
 * the callback for the end of that line; with no flag left it types the closing line and ends the
 * chain. The flags, the line counter c and detenerse carry the progress from one call to the next.
 */
#include "activities/selfesteem/dev/prefiero_resultados_controller.h"

#include "activities/selfesteem/cuestionario_comun/cuestionario_comun.h"
#include "activities/selfesteem/cuestionario_comun/escritura_resumen.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"

namespace ondrel {

using engine::Handle;
using namespace autoestima;

// Entry i belongs to imagenesSel[i]. Entries 2n and 2n + 1 are the two directions of the same
// choice, as 0 and 1 are.
const std::array<const char*, 12>& PrefieroResultadosController::lineas() {
    static const std::array<const char*, 12> l{"Estar solo que estar con tus amigos",
                                               "Estar con tus amigos que estar solo",
                                               "Estar en la biblioteca que salir al patio",
                                               "Salir al patio que estar en la biblioteca",
                                               "Jugar videojuegos que hacer deporte",
                                               "Hacer deporte que jugar videojuegos",
                                               "Estar con adultos que con personas de tu edad",
                                               "Estar con personas de tu edad que con adultos",
                                               "Visitar un museo que escribir",
                                               "Escribir que visitar un museo",
                                               "Jugar juegos de mesa que dibujar",
                                               "Dibujar que jugar juegos de mesa"};
    return l;
}

// The lines are spaced in frames, so the frame rate decides how long the summary takes.
void PrefieroResultadosController::start() { app().setTargetFrameRate(60); }

void PrefieroResultadosController::MostrarResultados() {
    // Set once the closing line starts, so a later call can't type it again.
    if (detenerse) return;
    // One chain: a call while a line types takes over from it.
    stopSequence(escribiendo_);
    auto siguiente = [this] { MostrarResultados(); };
    for (size_t i = 0; i < imagenesSel.size(); ++i)
        if (imagenesSel[i]) {
            imagenesSel[i] = false;
            escribiendo_ = startSequence(escribirResultado(lineas()[i], lineaEn(textoResultado, c), adelantar_, {0, 1},
                                                           nullptr, siguiente, true));
            ++c;
            return;
        }
    // The closing line gets no callback, so nothing follows it.
    detenerse = true;
    Handle<engine::Text> l = lineaEn(textoResultado, c);
    if (l) l->color = kLineaCian;
    escribiendo_ = startSequence(
        escribirResultado("Prefiero: " + textoCampo(inputText), l, adelantar_, {0, 1}, nullptr, nullptr, true));
}

void PrefieroResultadosController::TextChanged() { seguirTexto(botonContinuar, textoCampo(inputText)); }

void PrefieroResultadosController::AtrasResultados() {
    vaciarLineas(textoResultado, false);
    if (!camara || !posicionCamara1) return;
    stopSequence(camara_);
    camara_ = startSequence(
        moverCamara(camara, camara->transform.localPosition, posicionCamara1->transform.localPosition, 0.7f, nullptr));
}

void PrefieroResultadosController::ContinuarResultados() {
    // A second tap during the fade would otherwise schedule another scene load.
    if (terminando_) return;
    terminando_ = true;
    actividad::playState(Fader.get(), "Fade_out_rapido");
    invoke("Salir", 1, [this] { app().loadScene(Area::kAutoestima.submenu); });
}

}  // namespace ondrel
