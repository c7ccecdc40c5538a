#pragma once
// Companion of an area results submenu: reads the stars of the area's
// activities and labels the "Yo soy..." card as finished or not.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace ondrel {

class SubmenuResultadosApartadoController : public engine::Component {
public:
    int Apartado = 0;
    std::vector<int> cantidadEstrellas;  // the area's activities, in card order
    engine::Handle<engine::Text> terminadaYoSoy;

    void start() override;
};

}  // namespace ondrel
