#pragma once
// An image button of the main menu: pressed, its picture and outline take
// their selected colours and its own image stops taking touches. Nothing
// restores the look: the screen moves on.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ondrel {

class MenuOpcionesBotonImagenR : public engine::Component {
public:
    engine::Handle<engine::Object> imagen, contorno;
    engine::Color colorImagenSeleccionado = engine::Color::bytes(200, 200, 200);
    engine::Color colorContornoSeleccionado = engine::Color::bytes(0, 200, 255);

    void down();
};

}  // namespace ondrel
