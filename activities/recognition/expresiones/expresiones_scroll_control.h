#pragma once
// Facial expressions: 12 pages, each naming an emotion in its colour and
// showing four faces. Every face tap is graded at once; the first tap of a
// page opens the continue button, which moves on; continue on page 12 ends
// the run. A face is graded once.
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

namespace ondrel {
class Boton;

class ExpresionesScrollControl : public engine::Component {
public:
    static constexpr int kPaginas = 12;
    static constexpr int kCaras = 4;
    static constexpr int kActividad = 0;

    struct DatosPreguntas {
        std::vector<std::string> imagenes;     // face picture names
        std::vector<std::string> expresiones;  // emotion names
    };
    struct ObjetosIteracion {
        std::array<engine::Handle<engine::Object>, kCaras> imagen;  // imagen1..imagen4
        engine::Handle<engine::Text> expresion1;
    };

    std::vector<DatosPreguntas> iteracionDatosPreguntas;
    std::vector<ObjetosIteracion> objetosIteracion;
    engine::Handle<engine::Text> textoFase;
    engine::Handle<Boton> botonContinuar;
    engine::Handle<engine::Object> fader;
    std::array<std::shared_ptr<engine::AudioClip>, 6> sonidoCorrecto;
    std::shared_ptr<engine::AudioClip> sonidoIncorrecto, seleccionarbtn, CambiarIteracion;

    engine::Handle<actividad::IndexTableManager> index;
    int fase = 0;
    engine::Color verde, rojo, amarillo, azul, morado, gris;
    engine::Handle<engine::AudioSource> audioS;
    std::string emocion, texto, nombreImagen;
    int sumaAciertos = 0;

    void start() override;
    void update() override;
    bool resting() const override;
    void Seleccionar(engine::Object& button);
    void SonidoIteracion();
    void DeshabilitarBotonContinuar();
    void inhabilitarBoton(engine::Object& button);
    // Runs once.
    void Terminar();
    void Salir();

    // The emotion of page `pagina` (its first expression); empty out of range.
    std::string emocionDe(int pagina) const;
    engine::Color colorDe(const std::string& emocion) const;

private:
    void calificada(engine::Object& button, engine::Color color, bool correcta);
    std::array<std::array<bool, kCaras>, kPaginas> calificadas_{};
    bool terminando_ = false;
};

}  // namespace ondrel
