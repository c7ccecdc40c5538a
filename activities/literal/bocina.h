#pragma once
// A speaker button (BocinaBotonScript): a round button with the speaker
// picture "Icono" and three sound lines, its own audio source, the states
// "ReproducirSonido" (a slow pulse), "Pausa" and "Idle", and pointer
// bindings for hover, press and release.
#include <string>

#include "core/widgets/ui_kit.h"

namespace engine {
class Object;
}

namespace ondrel::literal {

engine::Object& bocina(engine::Object& parent, const std::string& name, kit::Box box);

}  // namespace ondrel::literal
