/*
 * Keeps the chosen pictures of a page and shows each choice in the caption, border lines and tint.
 * Both page types reduce a tap to a picture name, which indiceDe() turns into an index for
 * alternar(), the one place here that changes a flag. The summary later reads those flags through
 * elegida(), so they must outlast the camera move. Continuing depends on the text field alone, not
 * on any picture being chosen.
 */
#include "activities/selfesteem/dev/megusta_previo_pagina.h"

#include "activities/selfesteem/cuestionario_comun/cuestionario_comun.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"

namespace ondrel {

using engine::Handle;
using engine::Object;

void PaginaPrevia::start() {
    celeste = engine::Color(0, 0.784f, 1);
    gris = engine::Color(0.4f, 0.4f, 0.4f);
    normal = engine::Color::bytes(255, 255, 255, 255);
    obscurecido = engine::Color::bytes(200, 200, 200, 255);
    const size_t n = static_cast<size_t>(imagenesEnUso());
    if (Imagenes.size() < n || Textos.size() < n)
        engine::Log::write(object().name() + ": " + std::to_string(Imagenes.size()) + " imágenes y " +
                           std::to_string(Textos.size()) + " textos de " + std::to_string(n));
}

void PaginaPrevia::update() {
    if (!engine::Input::current().keyDown(engine::Key::Space) || !textoLista || !Lista) return;
    app().instantiate(*textoLista, Lista.get()).setActive(true);
}

int PaginaPrevia::indiceDe(const std::string& nombre) const {
    return autoestima::indiceImagen(nombre, imagenesEnUso());
}

void PaginaPrevia::alternar(int k) {
    // Rejects the -1 of an unknown name, and also bounds the index by the flags allocated in the
    // subclass constructor.
    if (k < 0 || static_cast<size_t>(k) >= imagenSel.size()) return;
    const auto i = static_cast<size_t>(k);
    imagenSel[i] = !imagenSel[i];
    const bool sel = imagenSel[i];
    // The flag is already changed here, so a missing caption or picture costs only its visual and
    // the choice still counts.
    if (i < Textos.size() && Textos[i]) Textos[i]->bold = sel;
    Object* imagen = i < Imagenes.size() ? Imagenes[i].get() : nullptr;
    if (!imagen) return;
    for (auto& hijo : imagen->children())
        if (auto* g = hijo->getComponent<engine::Graphic>()) g->color = sel ? celeste : gris;
    // The picture's own graphic is tinted apart from its children, which are the border lines and
    // use the other pair of colours.
    if (auto* g = imagen->getComponent<engine::Graphic>()) g->color = sel ? normal : obscurecido;
}

void PaginaPrevia::ContinuarClick() {
    // An empty field blinks and the camera stays on the page.
    if (autoestima::textoCampo(InputText).empty()) {
        actividad::playState(InputText.get(), "Blink");
        return;
    }
    if (posicionCamara2) MoverCamara(camara, posicionCamara2->transform.localPosition, 0.7f);
}

void PaginaPrevia::MoverCamara(Handle<Object> cam, engine::Vec3 pos, float sec) {
    autoestima::glideDesdeAqui(*this, camara_, cam, pos, sec);
}

void ScrollControl::Seleccionar(Object& imagen) {
    if (imagen.name() == "Imagen7") engine::Log::write("id: " + std::to_string(id));
    // The count in use depends on id: "Imagen7" toggles with id 1, but with id 0 only 0 to 6 are
    // in use, so it yields -1 and nothing changes.
    alternar(indiceDe(imagen.name()));
}

void ScrollControlMRD::start() {
    // The base sets the colours that alternar() paints with, so it runs before any button is
    // bound.
    PaginaPrevia::start();
    for (auto& imagen : Imagenes) {
        auto* button = imagen ? imagen->getComponent<engine::Button>() : nullptr;
        if (!button) continue;
        button->onClick.bind(*this, &ScrollControlMRD::Seleccionar);  // with the button
    }
}

void ScrollControlMRD::Seleccionar(engine::Button& button) { alternar(indiceDe(button.object().name())); }

}  // namespace ondrel
