#pragma once
// The option quizzes of the area: four pages, each a text (and, for the
// words quiz, a picture) with option buttons. A tap grades at once against
// the answer of what the page shows, the view moves on 1.5 s later, and the
// tap on page 4 ends the run at 250 points a right answer. A page takes one
// answer; the fader catches taps from the answer until after the page move.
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

namespace engine {
class Random;
}

namespace ondrel {

class QuizOpciones : public engine::Component {
public:
    static constexpr int kPaginas = 4;
    static constexpr int kMaxOpciones = 3;

    struct Imagen {
        std::string imagen;   // picture name
        std::string leyenda;  // the placeholder's caption: the scene, never the answer
        std::string respuestaCorrecta;
    };
    struct Expresion {
        std::string expresion;
        std::string respuestaCorrecta;  // used where the page has no picture
    };
    struct DatosPreguntas {
        std::vector<Imagen> imagenes;
        std::vector<Expresion> expresiones;
        std::vector<std::string> opciones;
        // The answer of what the page shows: its first picture's, else its
        // first expression's.
        const std::string* respuesta() const;
    };
    struct ObjetosIteracion {
        std::array<engine::Handle<engine::Text>, kMaxOpciones> textoOpcion;
        engine::Handle<engine::Object> imagen1;  // null on pages without a picture
        engine::Handle<engine::Text> expresion1;
    };
    // What tells the two quizzes apart.
    struct Forma {
        int actividad = 0;
        bool barajarEntradas = false;          // the entries themselves, before the pages take theirs
        std::array<int, kPaginas> opciones{};  // options shown per page
        std::array<bool, kPaginas> barajarExpresiones{};
        std::string estadoImagenCorrecto, estadoImagenIncorrecto;  // on imagen1
        std::string estadoBotonCorrecto;                           // on the tapped button
        float desbloqueo = 1;                                      // seconds from the page move to the end of the lock
    };

    // Entries in page order (after the shuffle, where there is one).
    std::vector<DatosPreguntas> iteracionDatosPreguntas;
    std::vector<ObjetosIteracion> objetosIteracion;
    engine::Handle<engine::Text> textoFase;
    engine::Handle<actividad::PagedScrollRect> scroll;
    engine::Handle<engine::Object> fader;
    std::array<std::shared_ptr<engine::AudioClip>, 6> sonidoCorrecto;
    std::shared_ptr<engine::AudioClip> sonidoIncorrecto, seleccionarbtn;

    engine::Handle<actividad::IndexTableManager> index;
    int fase = 0;
    engine::Color verde, rojo;
    engine::Handle<engine::AudioSource> audioS;
    int sumaAciertos = 0;
    float puntosObtenidos = 0;

    void start() override;
    void update() override;
    bool resting() const override;
    void Seleccionar(engine::Object& button);
    // Runs once.
    void Terminar();
    void Salir();

    const Forma& forma() const { return forma_; }

    // Puts the answer into one of the first `mostradas` options when the
    // shuffle left it behind them, at a slot drawn from `gen`.
    static void asegurarRespuesta(DatosPreguntas& datos, int mostradas, engine::Random& gen);

protected:
    explicit QuizOpciones(Forma forma) : forma_(std::move(forma)) {}

private:
    void mostrar(int pagina);
    const char* clase() const;
    Forma forma_;
    int paginaRespondida_ = -1;
    bool terminando_ = false;
};

// Self-esteem words: a picture, its expression and three qualities a page.
class PalabrasScrollControl : public QuizOpciones {
public:
    static constexpr int kActividad = 6;
    PalabrasScrollControl();
    // Runs the button's text-button Disable; nothing on a button without one.
    void inhabilitarBoton(engine::Object& button);
};

// Getting to know people: an expression and three options (two on page 2).
class AutoestimaConociendoScroll : public QuizOpciones {
public:
    static constexpr int kActividad = 5;
    AutoestimaConociendoScroll();
    // The button's image stops taking hits and the button stops being interactable.
    void inhabilitarBoton(engine::Object& button);
};

}  // namespace ondrel
