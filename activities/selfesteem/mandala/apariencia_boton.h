#pragma once
// The looks of the colouring screen's buttons, in the kit's button colours:
// the image's colour, the object's scale and the first child's label
// weight; and the alpha of the image while the pointer is over it.
#include "core/actividad/actividad.h"
#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace ondrel::mandala {

void Aspecto(engine::Object& boton, engine::Color color, float escala, bool negrita);
// Active or pressed: the kit's pressed colour, 0.67, bold. Inactive: its
// usual colour, 0.67; let go: the same at 0.62, normal.
inline void AspectoActivo(engine::Object& b) { Aspecto(b, actividad::ButtonStyle{}.seleccionado, 0.67f, true); }
inline void AspectoInactivo(engine::Object& b) { Aspecto(b, actividad::ButtonStyle{}.normal, 0.67f, false); }
inline void AspectoSuelto(engine::Object& b) { Aspecto(b, actividad::ButtonStyle{}.normal, 0.62f, false); }
// Alpha 200 (over) or 255, the colour kept.
void AlfaEncima(engine::Object& boton, bool encima);

}  // namespace ondrel::mandala
