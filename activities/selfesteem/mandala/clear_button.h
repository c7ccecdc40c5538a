#pragma once
// Clears the canvas (a snapshot first) when the pointer goes down on its
// object.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/events.h"

namespace ondrel {

class Trazalia;

class ClearButton : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Handle<Trazalia> painter;  // the screen's canvas when empty
    void start() override;
    void onPointerDown(engine::PointerEvent&) override;
};

}  // namespace ondrel
