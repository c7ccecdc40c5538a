/*
 * Builds the option button as one object that carries the image, sound source, Boton and tap
 * event, and swaps the picture of an existing image object.
 */
#include "activities/social/controles_sociales.h"

#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel::social {

using engine::Object;
namespace color = actividad::color;

Object& opcion(Object& parent, const std::string& name, actividad::Box b, std::function<void(Object&)> alTocar) {
    engine::Image& img = actividad::image(parent, name, b, engine::Color::white());
    img.cornerRadius = 24;
    Object& o = img.object();
    // The label starts empty for the caller to fill and is 24 narrower and 12 shorter than the
    // box, leaving margins of 12 and 6 a side.
    engine::Text& t = actividad::label(o, "Texto", "", {0, 0, b.w - 24, b.h - 12},
                                       {actividad::kFontBoton, color::texto});
    actividad::audioSource(o);
    auto& boton = o.addComponent<Boton>();
    boton.texto = engine::Handle<Object>(&t.object());
    boton.normal = engine::Color::white();
    boton.colorTexto = color::texto;
    boton.deshabilitado = color::botonDeshabilitado;
    boton.colorTextoDeshabilitado = color::textoDeshabilitado;
    // Same white as normal, so the widget shows no colour change on highlight or selection.
    boton.highlight = boton.seleccionado = engine::Color::white();
    // The callback is moved into the listener, which outlives this call; an empty one is skipped.
    o.addComponent<EventoBotonScript>().myEvent.add([alTocar = std::move(alTocar)](Object& self) {
        if (alTocar) alTocar(self);
    });
    return o;
}

void ponerImagen(Object& o, const std::string& sprite, const std::string& caption) {
    if (auto* img = o.getComponent<engine::Image>()) {
        img->sprite = sprite;
        img->caption = caption;
    }
}

}  // namespace ondrel::social
