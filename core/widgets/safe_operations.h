#pragma once
// Unplaced: no screen uses this yet; its own tests keep it working.
// Object creation and removal for the paged view's parts.
#include <string>

#include "engine/core/object.h"

namespace ondrel::Velmar {

struct SafeOperations {
    // A copy of the template, placed under parent keeping local placement.
    static engine::Object& Instantiate(const engine::Object& target, engine::Object* parent = nullptr);
    static engine::Object& NewSceneObject(const std::string& name, engine::Object* parent = nullptr);
    // A new object with the listed parts.
    template <class... Parts>
    static engine::Object& NewSceneObjectWith(const std::string& name, engine::Object* parent = nullptr) {
        engine::Object& o = NewSceneObject(name, parent);
        (o.addComponent<Parts>(), ...);
        return o;
    }
    static void Destroy(engine::Object* obj);
    template <class T>
    static T& SafeAddComponent(engine::Object& o) {
        return o.addComponent<T>();
    }
};

}  // namespace ondrel::Velmar
