/*
 * Types summary lines letter by letter as sequences that wait between frames. escribirResultado
 * types, pauses and then calls `siguiente`, through which the caller can chain the next line; the
 * tap handler and the sequence share only the `adelantar` flag, which the sequence polls and
 * clears. Cutting by code points keeps letters such as ñ whole.
 */
#include "activities/selfesteem/cuestionario_comun/escritura_resumen.h"

#include <algorithm>

#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"

namespace ondrel::autoestima {

std::string prefijoMostrado(const std::string& texto, size_t n, bool escapar) {
    std::string p = engine::codePointPrefix(texto, n);
    return escapar ? engine::escapeRichText(p) : p;
}

engine::Sequence escribirResultado(std::string texto, engine::Handle<engine::Text> linea, bool& adelantar,
                                   PausaResumen pausa, std::function<void()> alSaltar, std::function<void()> siguiente,
                                   bool escapar) {
    // Drops a request left from before, which would otherwise skip this line.
    adelantar = false;
    const size_t largo = engine::codePointCount(texto);
    bool saltar = false;
    for (size_t n = 0; n <= largo && !saltar; ++n)
        for (int f = 0; f < pausa.framesPorLetra; ++f) {
            if (adelantar) {
                if (linea) linea->text = prefijoMostrado(texto, largo, escapar);
                saltar = true;
                break;
            }
            if (linea && f == 0) linea->text = prefijoMostrado(texto, n, escapar);
            co_await engine::nextFrame();
        }
    for (int m = 0; m < pausa.vigilados && !saltar; ++m) {
        if (adelantar) {
            saltar = true;
            break;
        }
        co_await engine::nextFrame();
    }
    if (saltar) {
        if (alSaltar) alSaltar();
        co_await engine::nextFrame();
    } else {
        // A request made during these frames is not seen, and the reset below discards it.
        for (int m = 0; m < pausa.ciegos; ++m) co_await engine::nextFrame();
    }
    adelantar = false;
    if (siguiente) siguiente();
}

engine::Sequence escribirLinea(std::string texto, engine::Handle<engine::Text> linea, size_t porPaso, double espera) {
    const size_t largo = engine::codePointCount(texto);
    // A step of 0 counts as 1, or the loop would never end; it also stops once the label is gone.
    for (size_t n = 0; linea; n += std::max<size_t>(porPaso, 1)) {
        linea->text = engine::codePointPrefix(texto, std::min(n, largo));
        if (n >= largo) break;
        if (espera > 0)
            co_await engine::wait(espera);
        else
            co_await engine::nextFrame();
    }
}

}  // namespace ondrel::autoestima
