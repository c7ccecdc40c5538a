#pragma once
// A component of the diary questionnaire's scene with the fields of a
// results list (pivots, centre, content, scroll view); no behaviour.
#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
}

namespace ondrel {

class DiarioResultadosListaMagnetismo : public engine::Component {
public:
    std::array<engine::Handle<engine::Object>, 4> pivote;
    engine::Handle<engine::Object> centro, content, scroll;
    int cantidadPivotes = 0;
};

}  // namespace ondrel
