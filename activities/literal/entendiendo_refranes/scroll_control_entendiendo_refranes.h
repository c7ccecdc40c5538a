#pragma once
// Understanding proverbs: 15 pages, each a spoken proverb, a text about it,
// a sentence with a blank and two (pages 1 to 6) or four (7 to 15)
// captioned pictures. One tap a page; a right one types its caption into
// the blank. 2 s later the area glides to the next page and 3 s after the
// tap the next proverb plays, unless the child started it. The tap on page
// 15 fades out 3 s later and the hits go to "Resultados" 1 s after that.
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
#include "engine/core/stage.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace ondrel {

class BocinaBotonScript;

class ScrollControlEntiendiendoRefranes : public engine::Component {
public:
    static constexpr int kPaginas = 15;
    static constexpr int kActividad = 1;
    static constexpr float kPuntosPorAcierto = 66.666664f;

    // One page's content: N pictures with their captions.
    template <size_t N>
    struct Datos {
        std::array<std::string, N> opcion;       // picture names
        std::array<std::string, N> textoOpcion;  // captions
        std::shared_ptr<engine::AudioClip> refranAudio;
        std::string significado, definicion;
        int opcionCorrecta = 1;
    };
    // One page's objects: the cards "Imagen1".."ImagenN" (see
    // actividad::tarjetaImagen), their captions, the two texts and the speaker.
    template <size_t N>
    struct Objetos {
        std::array<engine::Handle<engine::Object>, N> boton;
        std::array<engine::Handle<engine::Text>, N> textoBoton;
        engine::Handle<engine::Text> textoSignificado, textoDefinicion;
        engine::Handle<engine::Object> bocina;
    };
    using Iteracion1a6Datos = Datos<2>;
    using Iteracion7a15Datos = Datos<4>;
    using Iteracion1a6Objetos = Objetos<2>;
    using Iteracion7a15Objetos = Objetos<4>;

    std::vector<Iteracion1a6Datos> iteracionDatos1a6;
    std::vector<Iteracion7a15Datos> iteracionDatos7a15;
    std::vector<Iteracion1a6Objetos> iteracionObjetos1a6;
    std::vector<Iteracion7a15Objetos> iteracionObjetos7a15;
    std::vector<float> posicionScroll;  // entry p shows page p + 1
    int i = 0;
    int iteracion = 1;
    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::Text> numeroIteracion;
    engine::Handle<engine::Object> correcto1, fader;
    std::array<std::shared_ptr<engine::AudioClip>, 6> sonidoCorrecto;
    std::shared_ptr<engine::AudioClip> sonidoIncorrecto, select;
    engine::Color verde, rojo, normal, obscurecido;
    bool deshabilitarBotones = false;
    float x = 1, y = 1, z = 1;
    int cantidadRespuestasCorrectas = 0;
    engine::Handle<engine::AudioSource> audioS;
    std::vector<engine::Handle<engine::Object>> bocinas;  // bocina1..bocina15

    void start() override;
    void update() override;
    // It acts only on a key pressed in this frame, and a key press wakes the window.
    bool resting() const override { return true; }
    void Seleccionar1a6(engine::Object& button);
    void Seleccionar7a15(engine::Object& button);
    static void PintarBorde(engine::Object& carta, engine::Color color);
    void actualizarNumeroIteracion();
    void DetenerAudios();
    void Shuffle2Components(size_t n);
    void Shuffle4Components(size_t n);
    // Runs once.
    void Terminar();
    void Salir();
    void namedHandlers(Handlers& h) override;

    // The caption typed into the blank: "#00C8FF" turns "green", then the
    // blank gives way to `respuesta`.
    engine::Sequence EscribirRespuestaCorrecta(engine::Handle<engine::Text> textObject, std::string respuesta);
    // The line grows by one character every two frames, from empty.
    engine::Sequence EscribirTextoLinea(std::string texto, engine::Handle<engine::Text> lineaTexto);

private:
    template <size_t N>
    void mostrar(const Datos<N>& d, const Objetos<N>& o);
    template <size_t N>
    void mezclar(const Objetos<N>& o);
    template <size_t N>
    void seleccionar(engine::Object& button, const Datos<N>& d, const Objetos<N>& o, bool ultima);
    void moverAdelante(bool primeraClase);
    BocinaBotonScript* bocinaDe(int pagina) const;
    engine::Sequence SeleccionarOpcion(engine::Handle<engine::Object> carta, float delay, bool correcto);
    engine::Sequence moverScroll(float delay, float posicionFinal, float speed);
    engine::Sequence reproducirAudio(engine::Handle<engine::Object> bocina, float delay);
    engine::Sequence SonidoDeBoton();
    engine::Sequence IncorrectoSonido();
    bool terminando_ = false;
    // From one answer to the next: the next page's proverb waits in it.
    engine::Stage sinResponder_;
};

}  // namespace ondrel
