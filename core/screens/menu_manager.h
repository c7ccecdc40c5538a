#pragma once
// The developer's prototype activity menu: eight placeholder entries, a
// picture and four typed description lines for the chosen one, an open
// button for its test scene, and two scroll buttons for the list.
#include <array>
#include <string>
#include <vector>

#include "core/data/handoff.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace engine {
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace ondrel {

class MenuManager : public engine::Component {
public:
    static constexpr int kEntradas = 8;
    static inline const int& Control = handoff::entradaPrototipo;  // the chosen entry, 0 to 7 (a hand-off)

    engine::Handle<engine::Image> ActividadImage;
    std::vector<std::string> Imagenes;      // one picture per entry
    engine::Handle<engine::Object> Canvas;  // "Vanish" and "Reaparecer"
    bool locked = false;
    std::array<engine::Handle<engine::Text>, 4> lineaTexto;
    std::array<std::string, 4> texto;
    std::string textoActual;
    float delay = 0.02f;  // seconds per character
    engine::Handle<engine::ScrollRect> scrollRect;
    bool buttonDown = false;
    bool buttonUp = false;

    void start() override;
    void update() override;
    bool resting() const override { return !buttonDown && !buttonUp; }
    void MostrarImagen(int n);
    void IrAOtraEscena();
    void ButtonDownPresionado() { buttonDown = true; }
    void ButtonUpPresionado() { buttonUp = true; }

private:
    void mostrarImagenActual();
    void escribirDescripcion();
    engine::Sequence cambiar(int n);
    engine::Sequence escribir(int linea, double espera);
    void desplazar(float paso);

    std::array<engine::SequenceId, 4> escribiendo_{};
};

}  // namespace ondrel
