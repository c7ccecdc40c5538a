#pragma once
// The builder's background: types its line (scene text) into its label,
// independently of the phase prompts.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

namespace ondrel {

class CrearPersonajeBackgroundScript : public engine::Component {
public:
    engine::Handle<engine::Text> texto;
    std::string txt;

    void EscribirTexto();
    void namedHandlers(Handlers& h) override;
};

}  // namespace ondrel
