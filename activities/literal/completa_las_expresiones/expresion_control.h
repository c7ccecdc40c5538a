#pragma once
// An expression of "Completa las expresiones": pressing it starts a line
// that follows the pointer; releasing over a free example links the two
// circles and types the expression's words into the example's blank.
// Pressing it again, or pressing the linked example, undoes the link.
// Grading colours the link (Respondiendo, RespuestaCorrecta,
// RespuestaIncorrecta).
#include <array>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"
#include "engine/world/line_renderer.h"

namespace ondrel {

class ScrollControlCompletaLasExpresiones;

class ExpresionControl : public engine::Component {
public:
    // Starts after the controller, whose start writes the phrases.
    int executionOrder() const override { return 1; }

    // Children of one example, found when the component starts.
    struct Ejemplo {
        std::array<engine::Handle<engine::Object>, 4> lineas;
        engine::Handle<engine::Object> circulo, relleno;
        engine::Handle<engine::Text> texto;  // "TextoFrase0".."TextoFrase2"
        std::string textoInicial;
        bool relacionando = false;  // relacionandoConE1..E3
    };

    std::array<engine::Handle<engine::Object>, 5> linea;
    engine::Handle<engine::Object> circulo, relleno;
    engine::Handle<engine::Text> textoExpresion;
    std::array<engine::Handle<engine::Object>, 3> ejemplo;  // ejemplo1..ejemplo3
    std::array<Ejemplo, 3> e;
    engine::Handle<ScrollControlCompletaLasExpresiones> scrollControll;
    int Respuesta = -1;
    bool relacionando = false;
    bool interactuable = true;
    engine::Color materialNormal, materialRojo, materialVerde, materialAzul;
    engine::Color colorLineaNormal, colorLineaSel;
    engine::Handle<engine::LineRenderer> lineRenderer;
    engine::Vec2 screenPoint;
    engine::Vec3 worldPoint;
    engine::Handle<engine::AudioSource> audioS;
    std::shared_ptr<engine::AudioClip> buttonDown, buttonUp, click;
    engine::SequenceId subrutinaModificarTextoFrase;

    void start() override;
    void update() override;
    // The line follows the pointer only while a pair is being drawn.
    bool resting() const override { return !relacionando || !lineRenderer || !circulo; }
    void down();
    void up();
    void HoverE1() { hover(0); }
    void HoverE2() { hover(1); }
    void HoverE3() { hover(2); }
    void ExitE1() { exit(0); }
    void ExitE2() { exit(1); }
    void ExitE3() { exit(2); }
    void DownE1() { downE(0); }
    void DownE2() { downE(1); }
    void DownE3() { downE(2); }
    void Respondiendo();
    void RespuestaCorrecta();
    void RespuestaIncorrecta();
    void OcultarLineRenderer();
    // Whether a typing into a phrase is still running.
    bool escribiendo() const { return escribiendo_; }

    engine::Sequence EscribirRespuesta(engine::Handle<engine::Text> textObject, std::string respuesta);
    static void QuitarTextoRespuesta(const std::string& textoRespuesta, engine::Text& textoEjemplo);
    // The expression's words: its label without the "1. " in front.
    static std::string palabras(const std::string& etiqueta);

private:
    void hover(size_t k);
    void exit(size_t k);
    void downE(size_t k);
    // Stops the typing; a typing cut short gives example k its starting text.
    void detenerEscritura();
    void pintarLineas(const engine::Color& c) const;
    void pintarEjemplo(size_t k, const engine::Color& c) const;
    void calificar(const engine::Color& c, const engine::Color& material, const char* color, bool marca);
    void sonar(const std::shared_ptr<engine::AudioClip>& clip) const;
    void ponerPuntos(bool conEjemplo, size_t k);
    bool escribiendo_ = false;
    int escribiendoEn_ = -1;
};

}  // namespace ondrel
