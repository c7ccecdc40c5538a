#pragma once
// The answer field of an advice page: a trigger area that tells a bubble
// entering it that it touches this field, and leaving it that it does not.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/world/box_collider.h"

namespace ondrel {

class ConsejosCampoRespuesta : public engine::Component, public engine::ITriggerHandler {
public:
    engine::Handle<engine::Object> respuesta;  // the last bubble that entered

    void onTriggerEnter(engine::Object& other) override;
    void onTriggerExit(engine::Object& other) override;
};

}  // namespace ondrel
