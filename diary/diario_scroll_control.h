#pragma once
// A questionnaire form of the diary on the paged view: the pages are gated
// by answered flags, colours mark the choices, and a continue and a back
// button take the place of the arrows. It stores no row.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "diary/diario_de_emociones_script.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class InputField;
class Object;
class Random;
class Text;
class Toggle;
}  // namespace engine

namespace ondrel {

class Boton;

// Emotion words of this page, in its order.
enum CuestionarioEmocion { Alegria = 0, Enojo = 1, Tristeza = 2, Miedo = 3 };

struct CuestionarioEmocionDatos {
    std::array<bool, 5> iteracionRespondida{};  // pages 0..4 answered
    std::array<bool, 3> entroOtro{}, contestoOtro{};
    engine::Handle<engine::Object> texto;                    // the face page's title
    std::array<engine::Handle<engine::Object>, 4> img;       // faces
    std::array<engine::Handle<engine::Object>, 3> pregunta;  // question pages' content
    std::array<engine::Handle<engine::InputField>, 3> otro;
    engine::Handle<engine::Object> background;
};

class DiarioScrollControl : public engine::Component {
public:
    std::vector<DatosRecomendaciones> iteracionDatosRecomendaciones;
    engine::Handle<engine::Text> recomendacion;
    engine::Handle<engine::Image> imagen;
    engine::Handle<engine::Object> audio;  // speaker
    engine::Handle<Boton> botonContinuar, botonAtras;
    engine::Handle<engine::Text> Fecha, Hora;
    engine::Handle<engine::Object> index;
    int fase = 0;
    int TogglesOnF2 = 0, TogglesOnF3 = 0, TogglesOnF4 = 0;
    std::string emocion;
    engine::Color rojo, amarillo, morado, azul, gris;
    std::shared_ptr<engine::AudioClip> sel, des, CambiarIteracion;
    engine::Handle<engine::AudioSource> audioS;
    std::array<CuestionarioEmocionDatos, 4> emociones;
    std::shared_ptr<engine::Random> aleatorio;  // the class's generator when empty

    void start() override;
    void update() override;
    bool resting() const override;

    void Seleccionar(engine::Object& button);
    void DeSeleccionar(engine::Object& button);
    void CargarImagenes(int id);
    void SeleccionarImagen(engine::Object& button);
    void DeSeleccionarImagen(engine::Object& button);
    void CargarPreguntas();
    void SeleccionarOpcion(engine::Toggle& toggle);
    void SeleccionarOpcionOtro(engine::Toggle& toggle);
    // The free answer of the current question changed.
    void OtroTextoCambiado();
    void HabilitarBotonContinuar();
    void GuardarInformacion();
    void AudioCambiarIteracion();

    // The chosen emotion (Miedo's data before any choice).
    int elegida() const;

private:
    int& contador(int page);
    int pagina() const { return fase == 2 || fase == 3 ? fase : 4; }
    engine::Color colorDe(int e) const;
    // Whether the page's answers let the child continue.
    bool continuarHabilitado() const;
    void play(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace ondrel
