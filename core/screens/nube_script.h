#pragma once
// A cloud of the main menu: drifts right at its own speed and, on touching
// the marker tagged "destruirNube", jumps back to a random respawn point.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/world/box_collider.h"

namespace ondrel {

class nubeScript : public engine::Component, public engine::ICollisionHandler, public engine::ITriggerHandler {
public:
    ENGINE_CLONEABLE(nubeScript)
    engine::Handle<engine::Object> reposicionadorDeNubes;  // its children are the respawn points
    float speed = 40;                                      // world units per second
    std::vector<engine::Handle<engine::Object>> posiciones;
    int i = 0;
    int cantidadDePosiciones = 0;
    int rng = 0;

    void start() override;
    void update() override;
    void onCollisionEnter(engine::Object& other) override { tocar(other); }
    void onTriggerEnter(engine::Object& other) override { tocar(other); }
    void remap(const engine::CloneMap& map) override;

private:
    void tocar(engine::Object& other);
};

}  // namespace ondrel
