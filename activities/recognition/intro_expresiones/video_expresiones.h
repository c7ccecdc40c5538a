/*
 * Declares the component that drives the intro as a chain of sequences. The scene builder fills in
 * the handles, clips and texts; update then plays the opening and starts joy, and private helpers
 * keyed by Seccion do the shared work behind the methods named after an emotion. Two flags record
 * what has already begun, and the sequences hand over to one another, so nothing outside has to
 * call the sections in turn.
 */
#pragma once
// The narrated intro to facial expressions: the opening narration with its
// four captions and the talking character, then joy, sadness, fear and
// anger, each with its picture, a typed description and four examples; then
// the activity loads at once.
#include <array>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/events.h"
#include "engine/ui/text.h"

namespace ondrel {

class VideoExpresiones : public engine::Component {
public:
    using H = engine::Handle<engine::Object>;
    using Clip = std::shared_ptr<engine::AudioClip>;

    H texto1, texto2, texto3, texto4;
    H personaje, boca, ojo_izq, ojo_der, boca2;
    H Alegria, Tristeza, Miedo, Enojo;
    engine::Handle<engine::Text> DescripcionAlegria, DescripcionTristeza, DescripcionMiedo, DescripcionEnojo;
    std::array<H, 16> Boton;  // Boton1..Boton16: four examples each of joy, sadness, fear, anger
    Clip intro, alegria, cuandoAlegres, tristeza, cuandoTristes, miedo, cuandoMiedo, enojo, cuandoEnojo;
    std::string textoAlegria, textoTristeza, textoMiedo, textoEnojo;
    // Raised once, in the same update that starts the opening narration; the scene binds the
    // progress counter to it.
    engine::Event<> ComenzoAReproducirElAudio;

    engine::Handle<engine::AudioSource> audioS;
    // True once the opening narration has been started, not a request to play it.
    bool ReproducirAudio = false;
    bool EscribirAlegria = false;

    void start() override;
    void update() override;

    void AparecerTexto1() { aparecer(texto1); }
    void AparecerTexto2() { aparecer(texto2); }
    void AparecerTexto3() { aparecer(texto3); }
    void AparecerTexto4() { aparecer(texto4); }
    void TextoAlegría();
    void AudioCuando();
    void CargarEscena();

    engine::Sequence EscribirTextoLinea(std::string texto, engine::Handle<engine::Text> lineaTexto);
    // Unlike EscribirTextoLinea, which only types, this and the next two run a whole section up to
    // the start of its examples.
    engine::Sequence EscribirTextoLineaTristeza(std::string texto, engine::Handle<engine::Text> lineaTexto);
    engine::Sequence EscribirTextoLineaMiedo(std::string texto, engine::Handle<engine::Text> lineaTexto);
    engine::Sequence EscribirTextoLineaEnojo(std::string texto, engine::Handle<engine::Text> lineaTexto);
    engine::Sequence MostrarImagenes(H button1, H button2, H button3, H button4);
    engine::Sequence MostrarImagenesTristeza(H button1, H button2, H button3, H button4);
    engine::Sequence MostrarImagenesMiedo(H button1, H button2, H button3, H button4);
    engine::Sequence MostrarImagenesEnojo(H button1, H button2, H button3, H button4);

private:
    // The order carries meaning: the value times 4 is the section's first index in Boton, and the
    // scene's content lists its sections in this order.
    enum Seccion { kAlegria, kTristeza, kMiedo, kEnojo };
    struct Partes {
        H titulo;
        engine::Handle<engine::Text> descripcion;
        // clip plays over the typed description, cuando over the examples.
        Clip clip, cuando;
        std::string texto;
    };
    Partes partes(Seccion s) const;
    static void aparecer(const H& caption);
    void mostrarPersonaje(bool on, const H& bocaActual);
    void voz(const Clip& clip);
    engine::Sequence escribirSeccion(Seccion s, std::string texto, engine::Handle<engine::Text> linea);
    engine::Sequence imagenesSeccion(Seccion s, std::array<H, 4> botones);
    void siguiente(Seccion s);
};

}  // namespace ondrel
