/*
 * Changes blanks in label text and checks them. The coroutine decodes to code points, so an
 * accented letter is one step, and encodes again for each frame; the other two functions search
 * the UTF-8 bytes directly.
 */
#include "activities/literal/escribir_en_blanco.h"

#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace ondrel::literal {

engine::Sequence escribirEnBlanco(engine::Handle<engine::Text> label, std::string palabras, std::string quien) {
    if (!label) co_return;
    std::u32string t = engine::decodeUtf8(label->text);
    const size_t primero = t.find(U'_');
    if (primero == std::u32string::npos) {
        engine::Log::write(quien + ": no blank to type into in \"" + label->text + "\"");
        co_return;
    }
    const size_t ultimo = t.rfind(U'_');
    for (size_t i = 0; i <= ultimo - primero; ++i) {
        // Erasing from the end leaves the earlier positions valid: a blank at 3 to 5 loses 5, then
        // 4, then 3.
        t.erase(ultimo - i, 1);
        label->text = engine::encodeUtf8(t);
        co_await engine::nextFrame();
        // The label can go away while the sequence waits, so the handle is tested before each new
        // use.
        if (!label) co_return;
    }
    const std::u32string cola = t.substr(primero);
    const std::u32string letras = engine::decodeUtf8(palabras);
    for (size_t i = 0; i < letras.size(); ++i) {
        // The first primero + i code points already hold the letters typed so far; the tail is put
        // back behind the new one.
        t = t.substr(0, primero + i) + letras[i] + cola;
        label->text = engine::encodeUtf8(t);
        co_await engine::nextFrame();
        if (!label) co_return;
    }
}

void reemplazarTodo(std::string& texto, const std::string& de, const std::string& a) {
    if (de.empty()) return;
    // Searching on after the inserted text keeps an `a` that contains `de` from being replaced
    // again without end.
    for (size_t at = texto.find(de); at != std::string::npos; at = texto.find(de, at + a.size()))
        texto.replace(at, de.size(), a);
}

bool blancoValido(const std::string& texto) {
    static const std::string abre = "<color=#00C8FF>";
    const size_t tag = texto.find(abre);
    const size_t cierre = tag == std::string::npos ? tag : texto.find("</color>", tag);
    const size_t primero = texto.find('_');
    const size_t ultimo = texto.rfind('_');
    if (tag == std::string::npos || cierre == std::string::npos || primero == std::string::npos) return false;
    // A run that reaches the end of the text gives npos, which is greater than ultimo; "__ __"
    // stops at the space and fails.
    const bool seguido = texto.find_first_not_of('_', primero) > ultimo;
    return seguido && ultimo > primero && primero > tag && ultimo < cierre;
}

}  // namespace ondrel::literal
