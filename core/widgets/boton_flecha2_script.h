#pragma once
// Arrow button shown by the states "Select" and "Soltar", disabled by the
// state "Deshabilitar" and the hit-testing of its image. Callers read
// `habilitado` to ignore a disabled arrow.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace ondrel {

// Press and release of the arrows that answer only while `habilitado` and
// hit-testable; shared by botonFlecha2Script and botonFlecha3.
class FlechaSelectSoltar : public engine::Component {
public:
    engine::Handle<engine::Animator> anim;  // found at creation
    bool habilitado = true;

    void awake() override;
    void Down();
    void Up();

protected:
    void playIfAnswering(const char* state);
};

class botonFlecha2Script : public FlechaSelectSoltar {
public:
    void Disable();
    void Enable();
};

}  // namespace ondrel
