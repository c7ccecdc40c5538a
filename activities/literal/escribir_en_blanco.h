#pragma once
// Typing an answer into the blank of a rich-text label, one step a frame:
// the span from the first to the last "_" vanishes from its end, one
// character a frame (the first in the frame it starts), then the words
// appear in its place, one character a frame. Counts are code points.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"

namespace ondrel::literal {

// A text without "_" is kept as it is and logged, naming `quien`; a single
// "_" is a blank of one.
engine::Sequence escribirEnBlanco(engine::Handle<engine::Text> label, std::string palabras, std::string quien);

// Every occurrence of `de` in `texto` replaced by `a` (none for an empty `de`).
void reemplazarTodo(std::string& texto, const std::string& de, const std::string& a);

// Whether `texto` holds a blank: a run of at least two "_", the only "_"
// in it, inside a `<color=#00C8FF>` tag.
bool blancoValido(const std::string& texto);

}  // namespace ondrel::literal
