#pragma once
// The results screen that ends every activity: stores the attempt (a score
// row, the best-score and star keys), then fills the score bar, plays the
// star animation and types the feedback message; continue returns to the
// area submenu on this activity's card, play again reloads the activity.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/handoff.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"
#include "engine/world/particle_system.h"

namespace engine {
class PrefsStore;
}

namespace ondrel {

class Calificacion_DataService;
struct ActivityInfo;

class ResultadosController : public engine::Component {
public:
    // Hand-off from the finishing activity (core/data/handoff.h).
    static inline const int& puntos = handoff::puntos;
    static inline const int& actividad = handoff::actividad;
    static inline const int& apartado = handoff::apartado;

    int puntajeMaximo = 0;
    int cantidadEstrellas = 0;
    float fillSpeed = 0.5f;  // points per second
    engine::Handle<engine::Object> fader;
    engine::Handle<engine::Object> barraDeProgreso;              // with a Slider, 0..1000
    engine::Handle<engine::Object> barraFillArea;                // with an Image
    engine::Handle<engine::Object> porcentajeBarra;              // with a Text
    engine::Handle<engine::Object> puntosSobreBarra;             // Text, state "twitch"
    engine::Handle<engine::Object> estrellas;                    // the star row's states
    engine::Handle<engine::Object> retroalimentacion;            // state "expander"; first child: the text
    engine::Handle<engine::Object> botonVolver, botonContinuar;  // with Boton
    engine::Handle<engine::Object> avisoNoGuardado;              // inactive; shown when the score could not be stored
    engine::Handle<engine::Object> avisoAdelantar;               // how to skip the fill, shown while the bar fills
    engine::Handle<engine::ParticleSystem> particles1, particles2, particles3;
    std::shared_ptr<engine::AudioClip> scoring, estrellaObtenida, sonidoRetroalimentacion, sonidoClick;
    std::shared_ptr<engine::AudioClip> sonidoPositivo1, sonidoPositivo2, sonidoPositivo3, sonidoPositivo4;
    engine::Handle<engine::AudioSource> audioS;
    bool de0a1Estrella = false, de1a2Estrella = false, de2a3Estrella = false, de3a4Estrella = false,
         de4a5Estrella = false, de5a5Estrella = false;
    bool adelantarPaso = false;
    float delayEntreClicks = 0;

    void start() override;
    void update() override;
    // The hook only counts time, and the frame after a wait counts all of it.
    bool resting() const override { return true; }
    void onDestroy() override;

    void AdelantarPaso();
    void Terminar();
    void IrASubmenu();
    void VolverAJugar();
    void Regresar();

    int ObtenerPuntajeMaximo();
    int ObtenerEstrellas();
    void ModificarPuntajeMaximo(int nuevoValor);
    void ModificarCantidadEstrellas(int nuevoValor);

    engine::Sequence Paso1_LlenarBarra();
    engine::Sequence Paso2_Estrellas();
    engine::Sequence Paso3_Retroalimentacion();
    engine::Sequence EscribirTextoLinea(std::string texto, engine::Handle<engine::Text> lineaTexto);

    // The feedback message of a score band.
    static const char* mensajePara(int puntos);

private:
    void storeAttempt();
    std::optional<int> appendRow();  // the row's ID
    void tintByStars();
    // Inside the attempt's batch: the keys for row `id`, unless the marker
    // already covers it.
    void applyKeys(engine::PrefsStore& prefs, int id);
    // Reads the keys, marks the star step and, with `write`, writes the rules' keys.
    void grade(bool write);
    void showValue(float valor);
    engine::Sequence fillBar();
    void setButtonsEnabled(bool on);
    void leave(const char* invokeName, void (ResultadosController::*next)());
    const ActivityInfo* activity() const;
    using KeyOf = std::string (*)(std::string_view stem);
    int readKey(KeyOf keyOf);
    void writeKey(KeyOf keyOf, int value);

    int p_ = 0;  // the attempt's points, capped
    bool leaving_ = false;
    bool guardado_ = false;  // the attempt's row is stored
    bool graded_ = false;
    std::shared_ptr<Calificacion_DataService> service_;  // open for the screen's life
    // While the attempt's batch runs: the key lines to log once it commits.
    std::optional<std::vector<std::string>> heldLines_;
};

}  // namespace ondrel
