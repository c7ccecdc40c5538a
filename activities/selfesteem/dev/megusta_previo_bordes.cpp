/*
 * Lets a tap switch a picture's outline. At start each usable picture's button gets a listener
 * that carries a handle to the image on the same object, and the listener passes both to Borde(),
 * which checks the button's name before it toggles. The on/off state lives only in the image's
 * outline flag.
 */
#include "activities/selfesteem/dev/megusta_previo_bordes.h"

#include <algorithm>
#include <string>

#include "activities/selfesteem/cuestionario_comun/cuestionario_comun.h"
#include "engine/core/log.h"

namespace ondrel {

using engine::Handle;

void BordesPrevio::start() {
    const size_t n = static_cast<size_t>(imagenesEnUso());
    if (Imagenes.size() < n)
        engine::Log::write(object().name() + ": " + std::to_string(Imagenes.size()) + " imágenes de " +
                           std::to_string(n));
    // The smaller count keeps a short list from being read past its end: with 7 in use and 5
    // supplied, the shortage is logged and 5 are wired.
    for (size_t k = 0; k < std::min(n, Imagenes.size()); ++k) {
        engine::Object* imagen = Imagenes[k].get();
        auto* button = imagen ? imagen->getComponent<engine::Button>() : nullptr;
        auto* outline = imagen ? imagen->getComponent<engine::Image>() : nullptr;
        if (!button || !outline) {
            engine::Log::write(object().name() + ": la imagen " + std::to_string(k) + " no tiene botón o borde");
            continue;
        }
        button->onClick.bind(*this, [ho = Handle<engine::Image>(outline)](BordesPrevio& b, engine::Button& boton) {
            // The handle is tested at tap time because the image may have gone since start().
            if (ho) b.Borde(boton, *ho);
        });
    }
}

void BordesPrevio::Borde(engine::Button& button, engine::Image& Bordes) {
    if (autoestima::indiceImagen(button.object().name(), imagenesEnUso()) < 0) return;
    Bordes.outline = !Bordes.outline;
    engine::Log::write(Bordes.outline ? "Esta activado" : "Esta desactivado");
}

}  // namespace ondrel
