#pragma once
// Unplaced: no screen uses this yet; its own tests keep it working.
// Arrow button shown by the colours of its arrow and circle and by the
// states "Select" and "soltar"; disabled through the hit-testing of its
// three images.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ondrel {

class BotonFlechaScript : public engine::Component {
public:
    engine::Color seleccionado;
    engine::Color deshabilitado;
    engine::Color normal;
    engine::Handle<engine::Animator> anim;   // found at creation
    engine::Handle<engine::Object> flecha;   // first child
    engine::Handle<engine::Object> circulo;  // first child of flecha

    void awake() override;
    void Down();
    void Up();
    void Disable();
    void Enable();

private:
    void paint(const engine::Color& c) const;
    void setHitTesting(bool on) const;
};

}  // namespace ondrel
