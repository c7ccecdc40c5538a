#pragma once
// A page number on a toggle: when its toggle turns on, the label
// `iteracion` reads this page's number, a slash and the total.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

namespace ondrel {

class SubmenuNumeracionScript : public engine::Component {
public:
    engine::Handle<engine::Text> iteracion;
    int cantidadIteraciones = 0;
    std::string numeroIteracion;  // from the label at the first child's second child

    void start() override;
    void Seleccionado();
};

}  // namespace ondrel
