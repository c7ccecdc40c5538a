#pragma once
// The character builder as a dialogue: one component runs the eight
// phases, a speech bubble types each phase's prompt, and the inputs of
// each phase come and go on timers, which end with their phase. Back and
// continue are locked until the phase's prompt has been typed and 2.4 s
// more have passed.
//
// The colour phases advance through the swatches, which call the phase
// controller (CrearPersonajeScript) of the screen; its transitions must
// call Fase5()..Fase8() (and Fase7() on the way back from 8).
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/stage.h"

namespace engine {
class Text;
}

namespace ondrel {

class crearPersonajeController : public engine::Component {
public:
    int fase = 1;
    bool hombre = false;
    int noDejar = 0;  // 1: back and continue do nothing
    std::string globoDialogoTextoActual;

    engine::Handle<engine::Object> globoDialogo;  // "Expander", "Contraer"
    engine::Handle<engine::Text> textoGloboDialogo;
    engine::Handle<engine::Object> fondoInterfaz;  // "Expander", "Contraer"
    engine::Handle<engine::Object> personaje;      // scaled by the height
    engine::Handle<engine::Object> hombrePersonaje, mujerPersonaje;
    engine::Handle<engine::Object> nombrePersonaje;   // carries the plain-text name label
    engine::Handle<engine::Object> botonHombreMujer;  // the two gender buttons
    engine::Handle<engine::Object> inputNombre;       // carries the input field
    engine::Handle<engine::Object> scroll;            // carries the height scroll bar
    engine::Handle<engine::Object> coloresPelo, coloresPiel, coloresOjos, coloresCamisa;
    engine::Handle<engine::Object> botonesColorPelo, botonesColorPiel, botonesColorOjos, botonesColorCamisa;
    engine::Handle<engine::Object> botonAtras, botonContinuar;  // each with a Boton
    engine::Handle<engine::Object> opcionesSiNO;
    engine::Handle<engine::Object> botonNo;
    engine::Handle<engine::Object> botonSiNo;  // carries BotonSiNoScript
    std::shared_ptr<engine::AudioClip> regresar, continuar, seleccionar2;

    static constexpr double kEsperaCandado = 2.4;  // after a prompt, before back and continue open

    void botonContinuarDown();
    void BotonAtras();
    void botonHombreRelease();
    void botonMujerRelease();
    void SonidoSeleccionar();

    void Fase1();
    void Fase2();
    void Fase3();
    void Fase4();
    void Fase5();
    void Fase6();
    void Fase7();
    void Fase8();

    void start() override;
    void update() override;
    void namedHandlers(Handlers& h) override;

private:
    engine::Sequence mostrarTextoGlobo(std::string texto, int faseActual);
    engine::Sequence delayMostrarTextoGlobo(double seconds, std::string texto, int faseActual);
    engine::Sequence reaparecerInput(double delay);
    engine::Sequence reaparecerPersonaje(double delay);
    engine::Sequence ReaparecerScroll(double delay);
    engine::Sequence desvanecerPersonaje(double delay);
    void MostrarOpcionesHombreMujer();
    void ActivarBotonAtrasyContinuar();
    void MostrarOpcionesSiNo();
    // Shows a colour choice `delay` into its phase.
    void mostrarColoresEn(const engine::Handle<engine::Object>& colores, double delay, const char* name);
    // Types a phase's prompt after 0.35 s.
    void prompt(const char* texto);
    // Phase `n` begins: every timed step of the phase before ends with it.
    void nuevaFase(int n);
    void sonar(const std::shared_ptr<engine::AudioClip>& clip);
    void habilitar(bool on);  // Boton::Enable or Disable on back and continue
    void activarBotones(bool on);
    engine::Object* filaDeFase() const;
    engine::Handle<engine::AudioSource> audioS;
    engine::Stage etapa_;  // the phase's timed steps: prompt, lock, what it shows
};

}  // namespace ondrel
