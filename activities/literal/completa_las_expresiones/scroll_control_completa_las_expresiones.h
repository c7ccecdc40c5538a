#pragma once
// Complete the expressions: 5 pages of 1, 2, 3, 3 and 3 expressions and
// three example phrases each, in the paged view (no swipes). When every
// expression of the page is linked, the page is graded expression by
// expression and the view turns; after the fifth page the right links go
// to "Resultados".
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"

namespace ondrel {

class ExpresionControl;

class ScrollControlCompletaLasExpresiones : public engine::Component {
public:
    static constexpr int kPaginas = 5;
    static constexpr int kActividad = 2;
    static constexpr float kPuntosPorAcierto = 83.333336f;
    static constexpr std::array<int, kPaginas> kExpresionesPorPagina{1, 2, 3, 3, 3};

    struct DatosIteracion {
        std::shared_ptr<engine::AudioClip> audioExpresionCompleta;
        std::string expresion, significado, frase;
    };
    struct Expresiones {
        engine::Handle<engine::Text> expresion;  // its parent carries the ExpresionControl
        engine::Handle<engine::Text> significado;
        engine::Handle<engine::Object> fondoExpresion;  // state "Flicker"
        int respuestaCorrecta = -1;
    };
    struct Frases {
        engine::Handle<engine::Text> frase;  // "TextoFrase0".."TextoFrase2"
    };
    struct ObjetosIteracion {
        std::vector<Expresiones> expresiones;
        std::vector<Frases> frases;
    };

    std::vector<DatosIteracion> datosIteracion;
    std::vector<ObjetosIteracion> objetosIteracion;
    engine::Handle<engine::Object> fader;
    engine::Handle<actividad::IndexTableManager> index;
    engine::Handle<actividad::PagedScrollRect> scroll;
    engine::Handle<engine::Text> textoFase;
    std::array<std::shared_ptr<engine::AudioClip>, 6> sonidoCorrecto;
    std::shared_ptr<engine::AudioClip> sonidoIncorrecto, cambiarIteracion, audioExpresion;
    int fase = 0;
    int audioCorrectoSecuencia = 0;
    int cantidadDeRespuestasCorrectas = 0;
    engine::Handle<engine::AudioSource> audioS;
    int k = 0, j = 0;
    std::array<int, 3> respuestaExpresion{-1, -1, -1};

    void start() override;
    void fixedUpdate() override;
    bool resting() const override;
    void ExpresionRespondida();
    engine::Sequence Evaluar(float delayInicial, float delayEntrePreguntas);
    // Runs once.
    void Terminar();
    void Salir();
    void namedHandlers(Handlers& h) override;

    // The example index a phrase label's name gives ("TextoFrase2": 2);
    // -1 (logged) when its eleventh character is no digit 0 to 2.
    static int indiceDeFrase(const std::string& nombre);
    ExpresionControl* controlDe(const Expresiones& e) const;

private:
    const ObjetosIteracion* pagina() const;
    void elogiar();
    int evaluada_ = -1;  // the page being or already graded
    bool terminando_ = false;
};

}  // namespace ondrel
