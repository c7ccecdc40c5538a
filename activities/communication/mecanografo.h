#pragma once
// The typewriter of the communication screens: a label shows the first i
// characters (code points) of a text for i = 0, 1, .. up to the whole text,
// one step a frame, after an optional wait. Rich-text tags are cut like any
// other characters; a tag cut short draws nothing.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"

namespace ondrel::comunicacion {

engine::Sequence escribirTexto(engine::Handle<engine::Text> label, std::string texto, double esperaInicial = 0);

}  // namespace ondrel::comunicacion
