#pragma once
// The mandala chooser: ten cards on a snap strip, the page counter "n/10",
// and the tap that records the mandala, fades out and loads the canvas
// scene that fits the screen's shape. Once a card is chosen further taps
// do nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class AudioClip;
class AudioSource;
class Object;
class SnapStrip;
class Texture;
}  // namespace engine

namespace ondrel {

inline constexpr const char* kMenuMandalas = "Autoestima_menuMandalas";
inline constexpr const char* kMandalas = "Autoestima_mandalas";
inline constexpr const char* kMandalas43 = "Autoestima_mandalas43";

class MenuColoreaScrollControler : public engine::Component {
public:
    struct Imagen {
        std::shared_ptr<engine::Texture> imagen;
    };
    struct Mandalas {
        std::vector<Imagen> imagenes;
    };
    struct ObjetosIteracion {
        engine::Handle<engine::Object> imagen1;
    };
    static constexpr int kPaginas = 10;
    static constexpr double kEsperaLienzo = 0.5;  // from the start to making the canvas memory ready

    std::vector<Mandalas> iteracionMandalas;
    std::vector<ObjetosIteracion> objetosIteracion;
    std::shared_ptr<engine::AudioClip> seleccionarbtn, CambiarIteracion;
    engine::Handle<engine::Object> textoFase;
    engine::Handle<engine::Object> fader;
    engine::Handle<engine::SnapStrip> strip;
    engine::Color seleccionado = engine::Color::bytes(0, 200, 255, 255);
    int fase = 0;

    // The canvas scene for a screen: near-square (0.7 < w/h < 1.45, in
    // single precision) gets the 4:3 layout.
    static std::string EscenaPorTamano(int ancho, int alto);

    void start() override;
    void update() override;
    // While the page label shows the strip's page.
    bool resting() const override;

    void IndicarMandala(int numeroMandala);
    void Seleccionar(engine::Object& button);
    void deshabilitarBoton(engine::Object& button);
    void SonidoIteracion();
    void CargarEscena();

private:
    engine::AudioSource* audioS_ = nullptr;
    bool elegido_ = false;
};

}  // namespace ondrel
