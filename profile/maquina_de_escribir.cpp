/*
 * Types by replacing the label's whole text with a longer prefix each frame, so an outside change
 * lasts until the next.
 */
#include "profile/maquina_de_escribir.h"

#include "engine/text/utf8.h"
#include "engine/ui/text.h"

namespace ondrel {

engine::Sequence escribirTexto(engine::Handle<engine::Text> label, std::string texto) {
    const size_t n = engine::codePointCount(texto);
    for (size_t i = 0; i <= n; ++i) {
        // Checked each round, as the label can go away between frames.
        if (!label) co_return;
        label->text = engine::codePointPrefix(texto, i);
        co_await engine::nextFrame();
    }
}

}  // namespace ondrel
