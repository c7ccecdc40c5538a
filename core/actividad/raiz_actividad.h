#pragma once
// What every activity builder starts with: the scene's content file, then
// the root object with an audio source and the screen's controller on it.
//
//   auto [content, root, c, h] = actividad::raiz<YoSientoScroll>(app, kEscena, "YoSientoScroll");
//
// A lambda takes one of these names as `[h = h]`: clang 14 (the fuzz and
// stress build) cannot capture a structured binding by name.
#include <string>
#include <utility>

#include "core/data/content_file.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace ondrel::actividad {

template <class C>
struct Raiz {
    ContentFile content;
    engine::Object& root;
    C& c;
    engine::Handle<C> h;
};

template <class C>
Raiz<C> raiz(engine::App& app, const std::string& escena, const std::string& nombre) {
    ContentFile content = kit::loadContent(escena);
    engine::Object& root = app.createObject(nombre);
    kit::audioSource(root);
    C& c = root.addComponent<C>();
    return {std::move(content), root, c, engine::Handle<C>(&c)};
}

}  // namespace ondrel::actividad
