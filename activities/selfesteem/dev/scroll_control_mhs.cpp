/*
 * Keeps one flag for each picture and makes the picture look like its flag. start prepares the
 * colours and binds the buttons to Seleccionar, which finds the index from the tapped object's
 * name, flips the flag and then repaints label, frame and drawing. Continue and the Space key work
 * apart from the flags.
 */
#include "activities/selfesteem/dev/scroll_control_mhs.h"

#include "activities/selfesteem/cuestionario_comun/cuestionario_comun.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace ondrel {

using engine::Handle;
using engine::Object;

void ScrollControlMHS::start() {
    celeste = engine::Color::bytes(0, 200, 255);
    gris = engine::Color::bytes(102, 102, 102);
    normal = engine::Color::bytes(255, 255, 255);
    obscurecido = engine::Color::bytes(200, 200, 200);
    if (Imagenes.size() < imagenSel.size() || Textos.size() < imagenSel.size())
        engine::Log::write(object().name() + ": " + std::to_string(Imagenes.size()) + " imágenes y " +
                           std::to_string(Textos.size()) + " textos de " + std::to_string(imagenSel.size()));
    for (auto& imagen : Imagenes) {
        auto* boton = imagen ? imagen->getComponent<engine::Button>() : nullptr;
        if (!boton) continue;
        boton->onClick.bind(*this, &ScrollControlMHS::Seleccionar);  // with the picture
    }
}

void ScrollControlMHS::update() {
    if (!engine::Input::current().keyDown(engine::Key::Space) || !textoLista || !Lista) return;
    app().instantiate(*textoLista, Lista.get());
}

// The name decides the index, not the place in Imagenes, so Imagenes[k] and Textos[k] must belong
// to "Imagen<k>". "Imagen19" gives 19 with twenty flags but -1 with nineteen.
int ScrollControlMHS::indiceDe(const Object& button) const {
    for (size_t k = 0; k < imagenSel.size(); ++k)
        if (button.name() == "Imagen" + std::to_string(k)) return static_cast<int>(k);
    return -1;
}

void ScrollControlMHS::Seleccionar(Object& button) {
    const int k = indiceDe(button);
    if (k < 0) return;
    const auto i = static_cast<size_t>(k);
    // The flag flips before the picture is looked up, so the choice counts even when Imagenes is
    // too short to show it.
    imagenSel[i] = !imagenSel[i];
    const bool elegida = imagenSel[i];
    if (i < Textos.size() && Textos[i]) Textos[i]->bold = elegida;
    Object* imagen = i < Imagenes.size() ? Imagenes[i].get() : nullptr;
    if (!imagen) {
        engine::Log::write(object().name() + ": no hay imagen " + std::to_string(k) + " en Imagenes");
        return;
    }
    // Only direct children with an image are painted as frame; a child without one, such as a text
    // label, is passed over.
    for (size_t j = 0; j < imagen->childCount(); ++j)
        if (auto* borde = imagen->child(j)->getComponent<engine::Image>()) borde->color = elegida ? celeste : gris;
    if (auto* dibujo = imagen->getComponent<engine::Image>()) dibujo->color = elegida ? normal : obscurecido;
}

void ScrollControlMHS::ContinuarClick() {
    if (autoestima::textoCampo(InputText).empty()) {
        actividad::playState(InputText.get(), "Blink");
        return;
    }
    if (!camara || !posicionCamara2) return;
    // A repeated tap replaces the glide instead of adding a second one.
    stopSequence(camara_);
    camara_ = startSequence(
        autoestima::moverCamaraPorTiempo(camara, posicionCamara2->transform.localPosition, kSegundosCamara));
}

}  // namespace ondrel
