#pragma once
// A speaker button (BocinaBotonScript): a round button with the speaker
// picture "Icono" and three sound lines, its own audio source, the states
// "ReproducirSonido" (a slow pulse), "Pausa" and "Idle", and pointer
// bindings for hover, press and release; coloured like its area.
#include <string>

#include "core/widgets/ui_kit.h"

namespace engine {
class Object;
}

namespace ondrel::kit {

// The speaker's colours at rest, under the pointer and pressed, and the
// sprite of its picture.
struct EstiloBocina {
    engine::Color reposo, hover, click;
    std::string icono;
};

engine::Object& bocina(engine::Object& parent, const std::string& name, Box box, const EstiloBocina& estilo);

}  // namespace ondrel::kit
