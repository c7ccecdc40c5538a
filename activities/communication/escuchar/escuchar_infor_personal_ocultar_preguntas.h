#pragma once
// The companion of a character's answer panel: hides the panel together
// with its dots, or shows the panel again, by their animation states.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace ondrel {

class EscucharInforPersonalOcultarPreguntas : public engine::Component {
public:
    engine::Handle<engine::Animator> anim;     // the panel's own, taken at start
    engine::Handle<engine::Object> dotdotdot;  // hidden with the panel

    void start() override;
    // "Desaparecer" on the panel and on the dots.
    void Ocultar();
    // "Aparecer" on the panel.
    void Mostrar();
};

}  // namespace ondrel
