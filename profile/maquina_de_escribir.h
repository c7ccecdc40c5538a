#pragma once
// The builder's typewriter: shows a text one code point per frame.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/sequence.h"

namespace engine {
class Text;
}

namespace ondrel {

// Shows the empty text at once, then one more code point each frame, so
// the whole text shows after n frames; waits one further frame and ends.
// Stopped, the label keeps the prefix it had reached.
engine::Sequence escribirTexto(engine::Handle<engine::Text> label, std::string texto);

}  // namespace ondrel
