#pragma once
// Recognise your emotions: 13 pages of a picture, a short situation and two,
// three or four options. A tap grades at once against the picture's answer;
// 1.5 s later the paged view moves on, and the tap on page 13 ends the run.
// A page takes one tap: later taps on it do nothing until the page changes.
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
#include "engine/ui/text.h"

namespace ondrel {

class ReconozcoScrollControl : public engine::Component {
public:
    static constexpr int kPaginas = 13;
    static constexpr int kActividad = 3;

    struct Imagen {
        std::string imagen;  // picture name
        std::string respuestaCorrecta;
    };
    struct DatosPreguntas {
        std::vector<Imagen> imagenes;
        std::vector<std::string> expresiones;
        std::vector<std::string> opciones;
    };
    struct ObjetosIteracion {
        std::array<engine::Handle<engine::Text>, 4> textoOpcion;  // as many as the page shows
        engine::Handle<engine::Object> imagen1;
        engine::Handle<engine::Text> expresion1;
    };

    std::vector<DatosPreguntas> iteracionDatosPreguntas1a10, iteracionDatosPreguntas11, iteracionDatosPreguntas12a13;
    std::vector<ObjetosIteracion> objetosIteracion1a10, objetosIteracion11, objetosIteracion12a13;
    engine::Handle<engine::Text> textoFase;
    engine::Handle<actividad::PagedScrollRect> scroll;
    std::array<std::shared_ptr<engine::AudioClip>, 6> sonidoCorrecto;
    std::shared_ptr<engine::AudioClip> sonidoIncorrecto, seleccionarbtn;
    engine::Handle<engine::Object> correcto, fader;

    engine::Handle<actividad::IndexTableManager> index;
    int fase = 0;
    engine::Color verde, rojo;
    engine::Handle<engine::AudioSource> audioS;
    int sumaAciertos = 0;

    void start() override;
    void update() override;
    bool resting() const override;
    void Seleccionar(engine::Object& button);
    void inhabilitarBoton(engine::Object& button);
    // Runs once.
    void Terminar();
    void Salir();

    // The page's data and objects by page index; null out of range.
    const DatosPreguntas* datosDe(int pagina) const;
    DatosPreguntas* datosDe(int pagina);
    const ObjetosIteracion* objetosDe(int pagina) const;
    static int opcionesDe(int pagina);

private:
    void mostrar(DatosPreguntas& datos, const ObjetosIteracion& objetos, int opciones, bool todo);
    int paginaRespondida_ = -1;
    bool terminando_ = false;
};

}  // namespace ondrel
