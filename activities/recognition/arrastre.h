#pragma once
// Moving UI objects in screen pixels, the one space of the pointer, the
// camera and the drags of the area's screens.
#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace ondrel::reconocimiento {

// The centre of a UI object's rect on the screen.
engine::Vec2 centroEnPantalla(const engine::Object& o);
// Moves a UI object so that its centre lies on the screen point.
void ponerCentroEnPantalla(engine::Object& o, engine::Vec2 punto);
// One step of a glide towards `destino`: at most `paso` pixels straight
// there. True once the object lies within `llegada` of it (then it stays).
bool acercar(engine::Object& o, engine::Vec2 destino, float paso, float llegada);

}  // namespace ondrel::reconocimiento
