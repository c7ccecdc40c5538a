/*
 * Types a text into a label one code point a frame; the label is checked before each write, since
 * it can go while the coroutine is suspended.
 */
#include "activities/communication/mecanografo.h"

#include "engine/text/utf8.h"

namespace ondrel::comunicacion {

engine::Sequence escribirTexto(engine::Handle<engine::Text> label, std::string texto, double esperaInicial) {
    if (esperaInicial > 0) co_await engine::wait(esperaInicial);
    const size_t n = engine::codePointCount(texto);
    for (size_t i = 0; i <= n; ++i) {
        if (!label) co_return;
        label->text = engine::codePointPrefix(texto, i);
        co_await engine::nextFrame();
    }
}

}  // namespace ondrel::comunicacion
