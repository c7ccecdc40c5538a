#pragma once
// A page arrow of the diary page: "Select" and "Soltar" while it answers;
// disabled, neither its image nor its background takes taps. A click while
// it answers raises onClick.
#include "core/widgets/boton_flecha2_script.h"
#include "engine/ui/events.h"

namespace ondrel {

class botonFlechaDiarioEmociones : public FlechaSelectSoltar,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler,
                                   public engine::IPointerClickHandler {
public:
    engine::Handle<engine::Object> fondo;
    engine::Event<> onClick;

    void Disable();
    void Enable();

    void onPointerDown(engine::PointerEvent&) override { Down(); }
    void onPointerUp(engine::PointerEvent&) override { Up(); }
    void onPointerClick(engine::PointerEvent&) override;

private:
    void setHitTesting(bool on);
};

}  // namespace ondrel
