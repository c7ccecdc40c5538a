#pragma once
// Good morning and social guidelines: pages of a picture (and, in the
// guidelines, a short expression) with three text options in the paged
// view. One tap per page: input locks through the fader's hit-testing, the
// option turns green or red, 1.5 s later the view turns and input opens
// again after the page's wait. The tap on the last page ends the run once.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"

namespace ondrel {

class BuenosDiasScrollControl : public engine::Component {
public:
    // What sets one activity apart from the other.
    struct Ajustes {
        int paginas = 6;
        int actividad = 2;  // also the submenu card on leaving
        std::string estadoCorrecto = "correctobd", estadoIncorrecto = "incorrectobd";
        double esperaTrasGiro = 1.0;  // from the page move to the unlock
        int (*puntos)(int sumaAciertos) = nullptr;
    };
    static Ajustes buenosDias();
    static Ajustes pautasSociales();

    struct Imagen {
        std::string imagen;  // sprite
        std::string respuestaCorrecta;
        std::string caption;  // the placeholder's, never the answer
    };
    struct DatosPreguntas {
        std::vector<Imagen> imagenes;
        std::vector<std::string> expresiones;  // guidelines only
        std::vector<std::string> opciones;
    };
    struct ObjetosIteracion {
        std::array<engine::Handle<engine::Text>, 3> textoOpcion;
        engine::Handle<engine::Object> imagen1;
        engine::Handle<engine::Text> expresion1;
    };

    Ajustes ajustes = buenosDias();
    std::vector<DatosPreguntas> iteracionDatosPreguntas;
    std::vector<ObjetosIteracion> objetosIteracion;
    engine::Handle<engine::Text> textoFase;
    engine::Handle<engine::Object> fader;
    engine::Handle<actividad::PagedScrollRect> scroll;
    std::array<std::shared_ptr<engine::AudioClip>, 6> sonidoCorrecto;
    std::shared_ptr<engine::AudioClip> sonidoIncorrecto, seleccionarbtn;

    engine::Handle<engine::AudioSource> audioS;
    engine::Handle<actividad::IndexTableManager> index;
    int fase = 0;
    int sumaAciertos = 0;
    engine::Color verde, rojo;

    void start() override;
    void update() override;
    bool resting() const override;
    void Seleccionar(engine::Object& button);
    void inhabilitarBoton(engine::Object& button);
    void Terminar();
    void Salir();

private:
    engine::Sequence moverScroll(double delay);
    engine::Sequence Bloquear();
    void mostrar(DatosPreguntas& datos, const ObjetosIteracion& objetos);
    const ObjetosIteracion* objetosDe(int pagina) const;
    int paginaRespondida_ = -1;
    bool terminando_ = false;
};

}  // namespace ondrel
