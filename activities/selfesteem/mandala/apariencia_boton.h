#pragma once
// The looks of the colouring screen's buttons: the image's tint, the
// object's scale and the first child's label weight; and the alpha of
// the image while the pointer is over it.
#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace ondrel::mandala {

inline constexpr engine::Color kTinteActivo = engine::Color::bytes(190, 240, 255, 255);

void Aspecto(engine::Object& boton, engine::Color tinte, float escala, bool negrita);
// Active: tinted, 0.67, bold. Pressed-up: white, 0.62, normal.
inline void AspectoActivo(engine::Object& b) { Aspecto(b, kTinteActivo, 0.67f, true); }
inline void AspectoInactivo(engine::Object& b) { Aspecto(b, engine::Color::white(), 0.67f, false); }
inline void AspectoSuelto(engine::Object& b) { Aspecto(b, engine::Color::white(), 0.62f, false); }
// Alpha 200 (over) or 255, the colour kept.
void AlfaEncima(engine::Object& boton, bool encima);

}  // namespace ondrel::mandala
