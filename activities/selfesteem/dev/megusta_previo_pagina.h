#pragma once
// The picture page of the earlier likes and difficulties screens: a tap
// toggles a picture (bold caption, cyan borders, full tint; or normal
// caption, grey borders, dimmed), continue glides the camera to the
// summary. The choice lives only here. Space copies `textoLista` under
// `Lista` (a developer aid).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ondrel {

class PaginaPrevia : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> Imagenes;  // picture k; its children are its border lines
    std::vector<engine::Handle<engine::Text>> Textos;      // caption k
    engine::Handle<engine::Object> InputText, camara, posicionCamara1, posicionCamara2, textoLista, Lista;
    engine::Color celeste, gris, normal, obscurecido;
    // imagenSel[k] is set while picture k is chosen.
    std::vector<bool> imagenSel;

    void start() override;
    void update() override;
    // It acts only on a key pressed in this frame, and a key press wakes the window.
    bool resting() const override { return true; }

    void ContinuarClick();
    void MoverCamara(engine::Handle<engine::Object> camara, engine::Vec3 pos, float sec);
    // The pictures this page handles ("Imagen0".."Imagen<n-1>").
    virtual int imagenesEnUso() const = 0;
    bool elegida(int k) const {
        return k >= 0 && static_cast<size_t>(k) < imagenSel.size() && imagenSel[static_cast<size_t>(k)];
    }

protected:
    // The picture named "Imagen<k>" with k in use, or -1.
    int indiceDe(const std::string& nombre) const;
    void alternar(int k);

private:
    engine::SequenceId camara_;
};

// The likes page; with `id` 1 the skills form of 19 pictures.
class ScrollControl : public PaginaPrevia {
public:
    static constexpr int kGustos = 7, kHabilidades = 19;
    int id = 0;

    ScrollControl() { imagenSel.assign(kHabilidades, false); }
    // Bound in the scene to each picture, with the picture.
    void Seleccionar(engine::Object& imagen);
    int imagenesEnUso() const override { return id == 1 ? kHabilidades : kGustos; }
};

// The difficulties page: it binds each picture's button itself.
class ScrollControlMRD : public PaginaPrevia {
public:
    static constexpr int kDificultades = 8;

    ScrollControlMRD() { imagenSel.assign(kDificultades, false); }
    void start() override;
    void Seleccionar(engine::Button& button);
    int imagenesEnUso() const override { return kDificultades; }
};

}  // namespace ondrel
