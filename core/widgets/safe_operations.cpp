/*
 * Forwards object creation and removal to the engine. `Instantiate` uses the template's own app,
 * `NewSceneObject` the current one, and `Destroy` ignores null.
 */
#include "core/widgets/safe_operations.h"

#include "engine/core/app.h"

namespace ondrel::Velmar {

engine::Object& SafeOperations::Instantiate(const engine::Object& target, engine::Object* parent) {
    return target.app().instantiate(target, parent);
}

engine::Object& SafeOperations::NewSceneObject(const std::string& name, engine::Object* parent) {
    return engine::App::current().createObject(name, parent);
}

void SafeOperations::Destroy(engine::Object* obj) {
    if (obj) obj->destroy();
}

}  // namespace ondrel::Velmar
