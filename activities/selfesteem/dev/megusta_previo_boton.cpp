/*
 * Tracks one picture button from press to release and recolours it. Click() stores the horizontal
 * position that Release() later logs beside the new one, so the press has to come first for the
 * pair to belong together. The colours are assigned in start(), and painting before that uses
 * whatever the members held.
 */
#include "activities/selfesteem/dev/megusta_previo_boton.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace ondrel {

void BotonPrevio::start() {
    select = engine::Color(255, 255, 255);
    unselect = engine::Color(220, 220, 220);
    lineaGris = engine::Color(220, 220, 220);
    lineaCeleste = engine::Color(0, 200, 250);
}

void BotonPrevio::Click() { posicionOriginal = object().worldPosition().x; }

void BotonPrevio::Release() {
    posicionActual = object().worldPosition().x;
    char linea[64];
    std::snprintf(linea, sizeof linea, "%g   -   %g", posicionOriginal, posicionActual);
    engine::Log::write(linea);
    if (lineasAlSoltar()) PintarLineasCelestes();
    // Flipped before the tint is picked, so the tint shows the new state. The distance moved is
    // not considered: a release after a drag toggles too.
    selected = !selected;
    if (imagen) imagen->color = selected ? select : unselect;
}

void BotonPrevio::pintarLineas(engine::Color c) {
    for (auto* l : {&linea1, &linea2, &linea3, &linea4})
        if (*l) (*l)->color = c;
}

namespace {

void enfocar(engine::Object& imagen, engine::Color lineas, bool negritas) {
    size_t i = 0;
    for (auto& hijo : imagen.children()) {
        // The counter advances for each child, even one without a Graphic, so position alone
        // decides: children 0 to 2 are recoloured, and from 3 on only the text weight changes.
        if (i++ < 3) {
            if (auto* g = hijo->getComponent<engine::Graphic>()) g->color = lineas;
        } else if (auto* t = hijo->getComponent<engine::Text>()) {
            t->bold = negritas;
        }
    }
}

}  // namespace

void BotonMeGustaScript::EnfocarImagen(engine::Object& imagen) { enfocar(imagen, lineaCeleste, true); }
void BotonMeGustaScript::DesenfocarImagen(engine::Object& imagen) { enfocar(imagen, lineaGris, false); }

}  // namespace ondrel
