/*
 * Pairs a press with the next release: the press stores the x that the release logs beside its
 * own, and neither value decides whether the picture is tinted.
 */
#include "activities/selfesteem/dev/boton_mis_habilidades_son_script.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace ondrel {

void BotonMisHabilidadesSonScript::Click() { posicionOriginal = object().worldPosition().x; }

void BotonMisHabilidadesSonScript::Release() {
    posicionActual = object().worldPosition().x;
    engine::Log::write(std::to_string(posicionOriginal) + "   -   " + std::to_string(posicionActual));
    pintar(lineaCeleste);
    // The old `selected` picks the tint: the first release finds false and applies `select`.
    if (imagen) imagen->color = selected ? unselect : select;
    selected = !selected;
}

void BotonMisHabilidadesSonScript::pintar(engine::Color c) {
    for (auto* l : {&linea1, &linea2, &linea3, &linea4})
        if (*l) (*l)->color = c;
}

}  // namespace ondrel
