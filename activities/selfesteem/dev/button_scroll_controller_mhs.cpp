/*
 * Binds one shared handler to the buttons of the listed pictures; the handler gets the tapped
 * object and keeps the on/off state in that image's own `outline`.
 */
#include "activities/selfesteem/dev/button_scroll_controller_mhs.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace ondrel {

using engine::Handle;
using engine::Object;

void ButtonScrollControllerMHS::start() {
    if (Imagenes.size() < kImagenes)
        engine::Log::write(object().name() + ": Imagenes tiene " + std::to_string(Imagenes.size()) + " de " +
                           std::to_string(kImagenes));
    // A longer list stops at nineteen; empty handles and pictures without a button are passed
    // over.
    for (size_t i = 0; i < Imagenes.size() && i < kImagenes; ++i) {
        auto* boton = Imagenes[i] ? Imagenes[i]->getComponent<engine::Button>() : nullptr;
        if (!boton) continue;
        boton->onClick.bind(*this, &ButtonScrollControllerMHS::Seleccionar);  // with the picture
    }
}

void ButtonScrollControllerMHS::Seleccionar(Object& imagen) {
    bool nombrada = false;
    // Only the exact names Imagen0 to Imagen18 pass; Imagen19 would be ignored.
    for (int k = 0; k < kImagenes; ++k) nombrada = nombrada || imagen.name() == "Imagen" + std::to_string(k);
    auto* img = imagen.getComponent<engine::Image>();
    if (!nombrada || !img) return;
    img->outline = !img->outline;
    engine::Log::write(img->outline ? "Esta activado" : "Esta desactivado");
}

}  // namespace ondrel
