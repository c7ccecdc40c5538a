#pragma once
// Unplaced: no screen uses this yet; its own tests keep it working.
// On the release of a continue button: starts the quick screen fade, and
// disables the button when it is the screen's "BotonContinuar".
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace ondrel {

class BotonContinuarOpciones : public engine::Component {
public:
    engine::Handle<engine::Object> Fader;

    void Release();
};

}  // namespace ondrel
