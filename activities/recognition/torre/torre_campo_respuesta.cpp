#include "activities/recognition/torre/torre_campo_respuesta.h"

#include "activities/recognition/torre/torre_respuesta.h"
#include "core/actividad/actividad.h"
#include "engine/core/log.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {

void TorreCampoRespuesta::start() {
    anim = engine::Handle<engine::Animator>(object().getComponent<engine::Animator>());
}

std::string TorreCampoRespuesta::texto() const {
    const engine::InputField* f = campo();
    return f ? f->text() : std::string();
}

void TorreCampoRespuesta::onTriggerEnter(engine::Object& other) {
    auto* r = other.getComponent<TorreRespuesta>();
    if (!r) return;
    actividad::playState(&object(), "Focus");
    respuesta = engine::Handle<TorreRespuesta>(r);
    r->entraCampo(*this);
}

void TorreCampoRespuesta::onTriggerExit(engine::Object& other) {
    auto* r = other.getComponent<TorreRespuesta>();
    if (!r) return;
    actividad::playState(&object(), "UnFocus");
    r->saleCampo(*this);
    if (respuesta.get() == r) respuesta = {};
}

// The card's number leaves the neighbour that held it: that neighbour gets
// this field's old text, or is emptied when this field was empty.
void TorreCampoRespuesta::Responder(TorreRespuesta& r) {
    const engine::Text* t = actividad::textoDe(&r.object());
    const std::string nuevo = t ? t->text : std::string();
    const std::string actual = texto();
    const engine::Handle<TorreCampoRespuesta> vecinos[] = {campoRespuestaVecino1, campoRespuestaVecino2};
    for (size_t i = 0; i < 2; ++i) {
        TorreCampoRespuesta* v = vecinos[i].get();
        if (!v || v->texto() != nuevo) continue;
        if (actual.empty()) {
            if (auto* f = v->campo()) f->setText("");
        } else {
            v->escribir(actual);
            if (i == 0) engine::Log::write("Intercambio");  // not the number, which the child may have typed
        }
        break;
    }
    escribir(nuevo);
}

void TorreCampoRespuesta::escribir(const std::string& nuevo) {
    stopSequence(escribiendo_);
    escribiendo_ = startSequence(EscribirTextoLinea(nuevo, engine::Handle<engine::InputField>(campo()), texto()));
}

// Empty first, then one more character every frame; it ends a frame later.
engine::Sequence TorreCampoRespuesta::EscribirTextoLinea(std::string nuevo,
                                                         engine::Handle<engine::InputField> lineaTexto,
                                                         std::string textoActual) {
    (void)textoActual;
    const size_t n = engine::codePointCount(nuevo);
    for (size_t i = 0; i <= n; ++i) {
        if (!lineaTexto) co_return;
        lineaTexto->setText(engine::codePointPrefix(nuevo, i));
        co_await engine::nextFrame();
    }
}

void TorreCampoRespuesta::ActualizarColor(bool respondido) {
    const engine::Color c = respondido ? colorRespondido : engine::Color::white();
    engine::Object* cuadro = cuadroConNumero.get();
    if (!cuadro) return;
    if (auto* img = cuadro->getComponent<engine::Image>()) img->color = c;
    // The tick shows only once the field holds an answer.
    if (auto* t = actividad::textoDe(cuadro)) t->color = respondido ? c : engine::Color::clear();
}

}  // namespace ondrel
