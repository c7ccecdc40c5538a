#pragma once
// The earlier, unscored form of recognise your emotions: 13 pages of a
// picture, a situation and two options. A tap on an option colours it green
// or red, with praise or a gentle error, and the view moves on 1.5 s later.
// It has no end and hands nothing to the results screen. A page takes one
// tap; the tapped option keeps taking hits.
#include <memory>
#include <string>
#include <vector>

#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ondrel {

class ReconozcoScroll : public engine::Component {
public:
    static constexpr int kPaginas = 13;

    struct IteracionDatos {
        std::string imagen1;  // picture name
        std::string expresion, opcion1, opcion2;
        int opcionCorrecta = 1;  // 1 or 2
    };
    struct IteracionObjetos {
        engine::Handle<engine::Object> imagen;
        engine::Handle<engine::Text> textoExpresion, textoOpcion1, textoOpcion2;
    };

    std::vector<IteracionDatos> iteracionDatos;
    std::vector<IteracionObjetos> iteracionObjetos;  // one per page
    engine::Handle<engine::Text> textoFase;
    engine::Handle<actividad::PagedScrollRect> scroll;
    std::shared_ptr<engine::AudioClip> sonidoCorrecto1, sonidoCorrecto2, sonidoIncorrecto1, SonidoIncorrecto2;

    engine::Handle<actividad::IndexTableManager> index;
    int fase = 0;
    engine::Color verde, rojo;
    engine::Handle<engine::AudioSource> audioS;

    void start() override;
    void fixedUpdate() override;
    bool resting() const override;
    void Seleccionar(engine::Object& button);

    // 1 or 2 when the button's first child is named "Texto1" or "Texto2"; 0 otherwise.
    static int opcionDe(const engine::Object& button);

private:
    void mostrar(const IteracionDatos& datos, const IteracionObjetos& objetos);
    int paginaRespondida_ = -1;
};

}  // namespace ondrel
