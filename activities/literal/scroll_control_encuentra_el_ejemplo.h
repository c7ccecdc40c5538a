#pragma once
// Find the example: 11 pages of an expression, its meaning and two
// captioned pictures. One tap a page, right or wrong; 1.5 s later the area
// glides to the next page. The tap on the last page fades out, and 1 s
// later the hits go to "Resultados".
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace ondrel {

class ScrollControlEncuentraElEjemplo : public engine::Component {
public:
    ENGINE_CLONEABLE(ScrollControlEncuentraElEjemplo)
    static constexpr int kPaginas = 11;
    static constexpr int kActividad = 0;
    static constexpr float kPuntosPorAcierto = 90.90909f;

    struct IteracionDatos {
        std::string opcion1, opcion2;            // picture names
        std::string textoOpcion1, textoOpcion2;  // their captions
        std::string expresion, significadoExpresion;
        int opcionCorrecta = 1;
    };
    struct IteracionObjetos {
        // The cards "Imagen1" and "Imagen2": a white image taking the tap,
        // the picture "Dibujo", the caption "Texto" and the border sprites.
        engine::Handle<engine::Object> boton1, boton2;
        engine::Handle<engine::Text> textoBoton1, textoBoton2;
        engine::Handle<engine::Text> textoExpresion, textoSignificadoExpresion;
    };

    std::vector<IteracionDatos> iteracionDatos;
    std::vector<IteracionObjetos> iteracionObjetos;
    std::vector<float> posicionScroll;
    std::vector<engine::Handle<engine::Object>> opcion;  // page p: 2p and 2p + 1
    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::Text> numeroIteracion;
    engine::Handle<engine::Object> correcto, fader;
    std::array<std::shared_ptr<engine::AudioClip>, 6> sonidoCorrecto;
    std::shared_ptr<engine::AudioClip> sonidoIncorrecto, seleccionarbtn;

    engine::Color verde, rojo, normal, obscurecido;
    bool deshabilitarBotones = false;
    int i = 0;
    int lavariablequeguardacuantasrespuestascorrectashaotenidoelusuarioenestaactividad = 0;
    engine::Handle<engine::AudioSource> audioS;
    float x = 1, y = 1, z = 1;

    void start() override;
    void update() override;
    void Seleccionar(engine::Object& button);
    // Click, border of the card and praise or the delayed error sound.
    void SeleccionarOpcion(engine::Object& carta, bool correcto);
    // The sprite of every direct child of the card (its border) takes the
    // colour in 8-bit channels.
    static void PintarBorde(engine::Object& carta, engine::Color color);
    void actualizarNumeroIteracion();
    void ShuffleComponents(size_t a, size_t b);
    // Runs once.
    void Terminar();
    void Salir();
    void namedHandlers(Handlers& h) override;

    void remap(const engine::CloneMap& map) override;

private:
    engine::Sequence moverScroll(float delay, float posicionFinal, float speed);
    engine::Sequence SonidoDeBoton();
    engine::Sequence IncorrectoSonido();
    void mostrarPaginas();
    bool terminando_ = false;
};

}  // namespace ondrel
