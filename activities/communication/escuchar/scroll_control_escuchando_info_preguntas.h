#pragma once
// "Escuchar información personal": five characters introduce themselves one
// after another on a character pager; after a character's recording has
// been heard to its end, the child answers three questions about it on the
// question pager, one tap each. The points are the right answers x
// 66.666664 in single precision, rounded up.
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

// Points of a run from its right answers, capped at 1000.
int puntosEscuchar(float sumaAciertos);

class ScrollControlEscuchandoInfoPreguntas : public engine::Component {
public:
    static constexpr int kPersonajes = 5;
    static constexpr int kPreguntas = 15;
    static constexpr int kActividad = 0;

    struct ScrollAudios {
        engine::Handle<engine::Image> fondo;
        engine::Handle<BocinaBotonScript> bocina;
        std::string audio;  // the name of the character on this page
    };
    struct ImagenesScrollAudios {
        std::string imagen;  // picture name
        std::string nombreNino;
        std::shared_ptr<engine::AudioClip> audioNinoClip;
    };
    struct DatosPreguntasIteraciones {
        std::vector<std::string> preguntas;   // wordings
        std::vector<std::string> opciones;    // three
        std::vector<std::string> respuestas;  // entry 0 is the right one
    };
    struct IteracionObjetosAudios {
        engine::Handle<engine::Text> textoBoton1, textoBoton2, textoBoton3, textoPregunta;
    };
    using Lista = std::vector<DatosPreguntasIteraciones>;

    std::vector<ScrollAudios> scrollAudios;
    std::vector<ImagenesScrollAudios> imagenesScrollAudios;
    Lista datosPreguntasIteraciones, datosPreguntasIteraciones2, datosPreguntasIteraciones3, datosPreguntasIteraciones4,
        datosPreguntasIteraciones5;
    std::vector<IteracionObjetosAudios> iteracionObjetosAudios;
    engine::Handle<actividad::PagedScrollRect> scroll, scrolldeAudios;
    engine::Handle<engine::Object> fader;
    std::shared_ptr<engine::AudioClip> sonidoSeleccionar, sonidoSeleccionarSutil, sonidoIncorrecto;
    std::array<std::shared_ptr<engine::AudioClip>, 6> sonidoCorrecto;
    engine::Handle<engine::Text> textoFase, textoFaseAudios;
    std::vector<engine::Handle<engine::Object>> Paneles;

    engine::Handle<BocinaBotonScript> BocinaAcual;
    int fase = 0, faseAudios = 0, faseReal = 0;
    engine::Handle<actividad::IndexTableManager> index, indexAudios;
    engine::Handle<engine::AudioSource> audioS;
    std::array<bool, kPersonajes> seReproducio{};
    int faseActualAudios = 0;
    float sumaAciertos = 0;
    float puntosObtenidos = 0;
    bool permitidoContestar = false;
    bool ContestoPregunta = false;
    int contestado = 0;
    bool nadaSonando = true;
    bool nadaSonando2 = true;
    int bocinadesactivada = 0;
    bool NoHayMasBocinas = false;

    void start() override;
    void fixedUpdate() override;
    bool resting() const override;

    void Seleccionar(engine::Object& boton);
    void AlTerminarAudio();
    void AlPausar();
    void BocinaSonidoSeleccion();
    void Activar();
    void DesactivarBotones(int complemento);
    void Salir();

    // The question list of a name; none for a name that is none of the five.
    Lista* listaDe(const std::string& nombre);

private:
    void llenarComponentes();
    engine::Sequence EjecutarBocina();
    engine::Sequence Calificar(float delay);
    engine::Sequence VolverASubirElVolumen(double delay);
    engine::Sequence SonidosDeBotonParaBotones();
    engine::Sequence IncorrectoSonido();
    void BajarVolumenMusica();
    void techoMusica(float volumen);
    void aspecto(int pagina, bool activo);
    BocinaBotonScript* bocina(int pagina) const;
};

}  // namespace ondrel
