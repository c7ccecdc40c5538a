#pragma once
// A picture of the earlier my-skills carousel: on press it notes where the
// picture is, on release where it is then (both to the log), paints its
// four frame lines cyan and toggles its `selected` tint.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"

namespace ondrel {

class BotonMisHabilidadesSonScript : public engine::Component {
public:
    engine::Handle<engine::Image> linea1, linea2, linea3, linea4;
    engine::Handle<engine::Image> imagen;
    float posicionOriginal = 0, posicionActual = 0;  // x positions
    bool selected = false;
    engine::Color select = engine::Color::white();
    engine::Color unselect = engine::Color::white();
    engine::Color lineaCeleste = engine::Color::bytes(0, 255, 255);
    engine::Color lineaGris = engine::Color::white();

    void Click();
    void Release();
    void PintarLineasGrises() { pintar(lineaGris); }

private:
    void pintar(engine::Color c);
};

}  // namespace ondrel
