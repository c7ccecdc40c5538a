#pragma once
// Unplaced: no screen uses this yet; its own tests keep it working.
// A tap on a toggle inside a scroll area (see TapEventsEnMundo), plus the
// two handlers that make a pair of toggles exclusive neighbours.
#include "core/widgets/scroll_boton_eventos.h"

namespace engine {
class Toggle;
}

namespace ondrel {

class EventoToggleScript : public TapEventsEnMundo {
public:
    bool habilitado = false;  // the own toggle's state, refreshed every frame

    void update() override;
    bool resting() const override;
    // Switches `toggle` on while this toggle is off.
    void EsteToggleSeleccionado(engine::Toggle& toggle);
    // Switches `toggle` off while this toggle is on.
    void DeshabilitarToggleVecino(engine::Toggle& toggle);
};

}  // namespace ondrel
