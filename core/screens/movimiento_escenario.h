#pragma once
// The drifting scenery of the start screen: its own object (the main
// layer) swings left and right between two turning points while two
// parallax layers move the other way; after the start it flies up.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace ondrel {

class movimientoEscenario : public engine::Component {
public:
    engine::Handle<engine::Object> objT11, objT12, objT13, objT14;  // first parallax layer
    engine::Handle<engine::Object> objT21, objT22, objT23, objT24;  // second parallax layer
    float minx = -1;
    float maxx = 1;
    float velocidad = 0.3f;  // units per second
    float aceleracion = 6;   // units per second squared, after the start
    bool izquierda = true;   // the main layer moves left
    bool click = false;      // the start was pressed

    void start() override;
    void fixedUpdate() override;
    void botonClick();

private:
    void moverCapa(engine::Handle<engine::Object>* capa, float dx) const;
};

}  // namespace ondrel
