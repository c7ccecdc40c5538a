#pragma once
// How is your self-esteem: ten yes/no questions, one a page; each answer
// that shows healthy self-esteem adds one to the count. Page 11 shows the
// recommendation of the count's band with its picture and narration, and
// the continue button once the narration has ended. Not graded: 1000.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {

class ComoEstaScrollControl : public engine::Component {
public:
    static constexpr int kActividad = 9;
    static constexpr int kPreguntas = 10;

    struct DatosRecomendaciones {
        std::string imagen;  // picture name
        std::string recomendacion;
        std::shared_ptr<engine::AudioClip> audio;
    };
    struct RecomendacionIteracion {
        engine::Handle<engine::Text> recomendacion;
        engine::Handle<engine::Image> imagen;
    };

    std::vector<std::string> iteracionDatosPreguntas;  // the questions in page order
    std::vector<engine::Handle<engine::Text>> objetosIteracion;
    std::vector<DatosRecomendaciones> iteracionDatosRecomendaciones;  // one per band
    std::vector<RecomendacionIteracion> recomendacionIteracion;
    engine::Handle<engine::Object> textoFase, instruccion, cabecera, fader, btnContinuar;
    engine::Handle<actividad::PagedScrollRect> scroll;
    std::shared_ptr<engine::AudioClip> seleccionarbtn, CambiarIteracion, TerminarActividad;

    engine::Handle<actividad::IndexTableManager> index;
    engine::Handle<engine::AudioSource> audioS;
    int fase = 0;
    std::string nombre;
    int puntaje = 0;
    std::array<bool, 3> reproducirAudio{};

    // Whether the answer named `boton` on page index `fase` adds one.
    static bool cuenta(const std::string& boton, int fase);

    void start() override;
    void update() override;
    bool resting() const override;
    void Seleccionar(engine::Object& button);
    // Runs once.
    void Terminar();
    void Salir();
    void SonidoIteracion();
    void SonidoTerminar();
    // The button's image stops taking hits and the button stops being interactable.
    void inhabilitarBoton(engine::Object& button);

private:
    void recomendar();
    int paginaRespondida_ = -1;
    bool terminando_ = false;
};

}  // namespace ondrel
