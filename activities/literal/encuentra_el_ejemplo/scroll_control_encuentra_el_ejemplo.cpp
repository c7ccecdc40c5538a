/*
 * Supplies the settings, the shuffle and the page filling for a two-picture choice game whose flow
 * lies in the base class. Records and page objects are matched by position, so page p shows record
 * p of the shuffled list.
 */
#include "activities/literal/encuentra_el_ejemplo/scroll_control_encuentra_el_ejemplo.h"

#include "core/actividad/actividad.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace ondrel {

using Control = ScrollControlEncuentraElEjemplo;

const AjustesDosImagenes Control::kAjustes = {
    .clase = "ScrollControlEncuentraElEjemplo",
    .area = Area::kLiteralidad,
    .actividad = kActividad,
    .puntosPorAcierto = kPuntosPorAcierto,
    .escalaAcierto = 1.1f,
    .velocidad = 0.7f,
    .umbral = 0.001f,
    .esperaTerminar = 0,
    .clicEnCadaToque = false,
    .intercambiarLados = true,
    .registrarCuenta = true,
};

// Moves whole records, so opcionCorrecta stays with the pictures and captions it refers to.
void Control::barajar() { engine::fisherYates(iteracionDatos); }

// The index is not checked: p must be valid in both lists.
void Control::mostrarPagina(size_t p) {
    const IteracionDatos& d = iteracionDatos[p];
    const IteracionObjetos& o = iteracionObjetos[p];
    if (auto* a = actividad::dibujoDe(o.boton1.get())) a->sprite = d.opcion1;
    if (auto* b = actividad::dibujoDe(o.boton2.get())) b->sprite = d.opcion2;
    if (o.textoBoton1) o.textoBoton1->text = d.textoOpcion1;
    if (o.textoBoton2) o.textoBoton2->text = d.textoOpcion2;
    if (o.textoExpresion) o.textoExpresion->text = d.expresion;
    if (o.textoSignificadoExpresion) o.textoSignificadoExpresion->text = d.significadoExpresion;
}

}  // namespace ondrel
