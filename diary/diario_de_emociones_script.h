#pragma once
// The diary page: six pages (emotion, face, three questions, recommendation)
// on the paged view. The arrows move on only through the page gates;
// leaving the third question saves one row of the diary table and shows a
// recommendation of the chosen emotion; the exit appears two seconds later.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "diary/diario_opciones.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class InputField;
class Object;
class Random;
class Text;
}  // namespace engine

namespace ondrel {

class BocinaBotonScript;
class botonFlechaDiarioEmociones;

struct DatosRecomendaciones {
    std::string recomendacion;
    std::string imagen;  // sprite
    std::shared_ptr<engine::AudioClip> audio;
};

// What the page holds for one emotion.
struct EmocionDiario {
    bool elegida = false;
    std::array<bool, diario::kCaras> cara{};
    std::array<std::vector<bool>, diario::kPreguntas> op;  // I3, I4, I5; the last slot is "otro"
    std::array<engine::Handle<engine::InputField>, diario::kPreguntas> otro;
    std::array<engine::Handle<engine::Object>, 4> objetosIteracion;  // its content of pages 1..4
    engine::Handle<engine::Object> boton;                            // on page 0
};

class DiarioDeEmocionesScript : public engine::Component {
public:
    static constexpr float kRetrasoSalir = 2;

    std::vector<DatosRecomendaciones> iteracionDatosRecomendaciones;
    engine::Handle<engine::Text> textoFechaI1, textoHoraI2, textoIteracion, textoRecomendacion;
    engine::Handle<engine::Object> fader, index, background, botonSalir, bocina;
    engine::Handle<engine::Object> botonAbandonar;   // the leave button, until the entry is stored
    engine::Handle<engine::Object> avisoNoGuardado;  // inactive; shown when the entry could not be stored
    engine::Handle<botonFlechaDiarioEmociones> flechaIzquierda, flechaDerecha;
    engine::Handle<engine::Image> imagenRecomendacion;
    std::array<EmocionDiario, diario::kEmociones> emociones;
    std::shared_ptr<engine::AudioClip> select, CambiarIteracion, terminarActividad;
    engine::Handle<engine::AudioSource> audioS;
    std::shared_ptr<engine::Random> aleatorio;  // the class's generator when empty

    int iteracionActual = 0;
    std::string emocionString;
    std::string respuestaQueSientesEnTuCuerpo, respuestaEnQuePiensas, respuestaComoDemuesrasTuEmocionHoy;
    int rostro = 0;

    void start() override;
    void update() override;
    bool resting() const override;

    void seleccionarEmocion(engine::Object& emocion);
    void UnToggleEmociones(const std::string& emocionSeleccionada);
    void seleccionarRostro(engine::Object& rostroPulsado);
    void unSelectRostro(engine::Object& rostroPulsado);
    void seleccionarCheck(int emocion, int opcion);
    void seleccionarCheckAlegria(int opcion) { seleccionarCheck(diario::Alegre, opcion); }
    void seleccionarCheckTristeza(int opcion) { seleccionarCheck(diario::Triste, opcion); }
    void seleccionarCheckEnojo(int opcion) { seleccionarCheck(diario::Enojado, opcion); }
    void seleccionarCheckMiedo(int opcion) { seleccionarCheck(diario::Miedoso, opcion); }
    void ActualizarFlechas();
    void MoverseAIteracionResultados();
    void mostrarResultado();
    void GuardarResultados();
    void MostrarBotonSalir(float delay);
    void AudioCambiarIteracion();
    void Terminar();
    void Salir();

    // The chosen emotion, -1 with none.
    int elegida() const;
    bool guardado() const { return guardado_; }

private:
    void playSelect();
    void gate(bool forwardOn);
    engine::Random& random();
    bool guardado_ = false;
    bool terminando_ = false;
};

}  // namespace ondrel
