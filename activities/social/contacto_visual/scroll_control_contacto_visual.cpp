/*
 * Supplies the settings, the shuffle and the page filling that the shared two-picture screen takes
 * from its derived class.
 */
#include "activities/social/contacto_visual/scroll_control_contacto_visual.h"

#include "core/actividad/actividad.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace ondrel {

using Control = ScrollControlContactoVisual;

const AjustesDosImagenes Control::kAjustes = {
    .clase = "ScrollControlContactoVisual",
    .area = Area::kHabilidades,
    .actividad = kActividad,
    .puntosPorAcierto = 100,
    .escalaAcierto = 1.15f,
    .velocidad = 0.5f,
    .umbral = 0.0001f,
    .esperaTerminar = 2,
    .clicEnCadaToque = true,
    .intercambiarLados = false,
    .registrarCuenta = false,
};

// Whole records move, so opcionCorrecta stays with its two pictures.
void Control::barajar() { engine::fisherYates(iteracionDatos); }

// p must be valid in both lists; a card without a drawing is skipped.
void Control::mostrarPagina(size_t p) {
    if (auto* a = actividad::dibujoDe(iteracionObjetos[p].boton1.get())) a->sprite = iteracionDatos[p].opcion1;
    if (auto* b = actividad::dibujoDe(iteracionObjetos[p].boton2.get())) b->sprite = iteracionDatos[p].opcion2;
}

}  // namespace ondrel
