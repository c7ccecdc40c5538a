#pragma once
// "Uso de preguntas": six pages side by side in a scroll area that only code
// moves. On each page the child plays a question and then its answer, each
// typed while its voice plays; continue comes on once both were played and
// nothing types or sounds. After the sixth page the save dialog ends the
// activity with a fixed 1000.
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
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace ondrel {

class ScrollControlUsoDePreguntas : public engine::Component {
public:
    static constexpr int kPaginas = 6;
    static constexpr int kActividad = 3;
    static constexpr float kVelocidad = 0.7f;

    struct IteracionDatos {
        std::string imagen1;  // picture name
        std::string expresion, dialogo1, dialogo2;
        std::shared_ptr<engine::AudioClip> audio1, audio2;
    };
    struct IteracionObjetos {
        engine::Handle<engine::Image> imagen;
        engine::Handle<engine::Text> textoExpresion, textodialogo1, textodialogo2;
    };

    std::vector<IteracionDatos> iteracionDatos;
    std::vector<IteracionObjetos> iteracionObjetos;
    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::Text> numeroIteracion;
    engine::Handle<engine::Object> fader;
    std::vector<float> posicionScroll;
    engine::Handle<BotonFlecha3Script> botonAtras, botonContinuar;
    std::shared_ptr<engine::AudioClip> CambiarIteracion, actFINISH;
    engine::Handle<engine::Object> modalGuardar, modalSalir;

    engine::Handle<engine::AudioSource> audioS;
    int fase = 1;  // page on screen, 1..6
    std::array<bool, kPaginas> dialogo1sel{};
    std::array<bool, kPaginas> habilitar{};
    bool audioReproduciendo = false;
    bool escribiendo = false;
    int ejecutandoAccion = 0;

    void start() override;
    void update() override;  // arrow upkeep
    bool resting() const override;

    void EscribirDialogo1();
    void EscribirDialogo2();
    void BajarVolumenMusica(int dialogo);
    void clickContinuar();
    // Back on the first page is ignored (logged).
    void clickAtras();
    void SonidoIteracion(bool FlechaDerecha);
    void HabilitarBotonContinuar();
    void actualizarNumeroIteracion();
    // Runs the end once: a second confirmation does nothing.
    void TerminarAct();
    void DesactivarModalRegresar();
    void ActivarModalSalir();

    // One glide of the scroll area towards `posicionFinal`, at `speed`
    // normalized units a second; it lands on the target exactly.
    engine::Sequence moverScroll(float posicionS, float posicionFinal, float speed);

private:
    engine::Sequence EscribirTextoLinea(std::string texto, engine::Handle<engine::Text> lineaTexto);
    engine::Sequence Delay();
    engine::Sequence VolverASubirElVolumen(double delay);
    engine::Sequence TerminarActividad();
    void Salir();
    bool encendida(const engine::Handle<BotonFlecha3Script>& flecha) const;
    bool sonando() const { return audioS && audioS->isPlaying(); }
    float posicion(int i) const;
    void moverA(float destino);

    engine::SequenceId scrollRoutine{};
    bool terminando_ = false;
};

}  // namespace ondrel
