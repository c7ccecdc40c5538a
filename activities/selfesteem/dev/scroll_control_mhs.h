#pragma once
// The picture component of the earlier camera screens of "Mis habilidades
// son...": a tap on a picture marks or unmarks it (its flag, a bold label,
// light blue frame and full colour; unmarked: grey frame, dimmed picture);
// continue glides the camera to the summary; Space adds a copy of the
// template line to its list. ScrollControlerHabilidades is the same with
// twenty pictures.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ondrel {

class ScrollControlMHS : public engine::Component {
public:
    static constexpr float kSegundosCamara = 0.7f;

    explicit ScrollControlMHS(int imagenes = 19) : imagenSel(static_cast<size_t>(imagenes), false) {}

    std::vector<engine::Handle<engine::Object>> Imagenes;  // each with a button and an image; children: its frame
    std::vector<engine::Handle<engine::Text>> Textos;      // one label a picture
    engine::Handle<engine::Object> InputText, camara, posicionCamara2, textoLista, Lista;
    // imagenSel[n - 1] is the flag imagen<n>sel: picture n - 1 is chosen.
    std::vector<bool> imagenSel;
    engine::Color celeste, gris, normal, obscurecido;

    void start() override;
    void update() override;
    // It acts only on a key pressed in this frame, and a key press wakes the window.
    bool resting() const override { return true; }
    void Seleccionar(engine::Object& button);
    void ContinuarClick();

private:
    int indiceDe(const engine::Object& button) const;
    engine::SequenceId camara_;
};

class ScrollControlerHabilidades : public ScrollControlMHS {
public:
    ScrollControlerHabilidades() : ScrollControlMHS(20) {}
};

}  // namespace ondrel
