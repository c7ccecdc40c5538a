#pragma once
// "Consejos para responder información personal": five pages, each a
// question someone asks the child and three answer bubbles to drag onto the
// answer field. A wrong bubble goes home greyed; the right one ends the
// page. Each page credits 1 / (wrong drops + 1); the points are the ceiling
// of the credit x 200 in single precision.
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
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {
class ConsejosRespuesta;
class ConsejosCampoRespuesta;

// Points of a run from its credit, capped at 1000.
int puntosConsejos(float sumaAciertos);

class ConsejosScrollControl : public engine::Component {
public:
    static constexpr int kPaginas = 5;
    static constexpr int kActividad = 1;

    struct Preguntas {
        std::string imagenFondo;  // picture name
        std::string textoGlobo;
        float tamanoTexto = 32;
        std::string respuestaCorrecta;
    };
    struct Opciones {
        std::string opcionTextoGlobo;
        float tamanoTexto = 28;
    };
    struct DatosPreguntas {
        std::vector<Preguntas> preguntas;
        std::vector<Opciones> opciones;
    };
    struct ObjetosIteracion {
        engine::Handle<engine::Text> globo;
        engine::Handle<ConsejosRespuesta> respuestaGlobo1, respuestaGlobo2, respuestaGlobo3;
        engine::Handle<engine::Image> imagenFondo;
        engine::Handle<ConsejosCampoRespuesta> campoRespuesta;
    };

    std::vector<DatosPreguntas> datosPreguntas;
    std::vector<ObjetosIteracion> objetosIteracion;
    engine::Handle<engine::Text> textoIteracion;
    engine::Handle<engine::Object> fader;
    std::array<std::shared_ptr<engine::AudioClip>, 6> sonidoCorrecto;
    std::shared_ptr<engine::AudioClip> sonidoIntentalo1, sonidoIntentalo2;
    engine::Handle<actividad::PagedScrollRect> scroll;

    engine::Handle<engine::AudioSource> audioS;
    int fase = 0;
    int sonido = 0;
    float sumaAciertos = 0;
    std::array<int, kPaginas> intentos{};

    void start() override;
    void Responder(ConsejosRespuesta& respuesta, ConsejosRespuesta* rv1, ConsejosRespuesta* rv2);
    engine::Sequence Calificar(engine::Handle<ConsejosRespuesta> respuesta,
                               engine::Handle<ConsejosRespuesta> respuestaVecina1,
                               engine::Handle<ConsejosRespuesta> respuestaVecina2, bool respuestaCorrecta,
                               float delayCalificar, float delaySigIteracion);
    void SonidoRespuestaPositiva();
    void Salir();

private:
    void llenarPagina(size_t p);
    void escribirPregunta();
    // Only the page being played keeps its trigger areas on: the others
    // take no part in the checks of every fixed step.
    void areasDePagina(int p);
    const Preguntas* pregunta(int p) const;
    bool saliendo_ = false;
};

}  // namespace ondrel
