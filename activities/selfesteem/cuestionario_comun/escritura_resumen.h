#pragma once
// The typewriter of the questionnaire summaries: one more code point a frame
// from an empty line, then a pause of a few frames before the next line. A
// skip request (`adelantar`) completes the line at once, or ends the pause,
// and the next line starts one frame later.
//
//   startSequence(escribirResultado(texto, linea, adelantar, kPausaMeGusta, clickFn, siguienteFn));
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"

namespace ondrel::autoestima {

// The pause after a complete line: `vigilados` frames that watch the skip
// request, then `ciegos` frames that do not. The next line starts
// framesPorLetra + vigilados + ciegos frames after the frame that completes
// a line. Each shown prefix stays `framesPorLetra` frames, so n code points
// are complete in frame n * framesPorLetra + 1.
struct PausaResumen {
    int vigilados = 16;
    int ciegos = 1;
    int framesPorLetra = 1;
};

// `escapar`: the label is rich text, so each shown prefix is escaped.
// `alSaltar` runs when a request completes the line or ends the pause;
// `siguiente` runs when the line is done. `adelantar` must outlive the
// sequence (a field of the component that runs it).
engine::Sequence escribirResultado(std::string texto, engine::Handle<engine::Text> linea, bool& adelantar,
                                   PausaResumen pausa, std::function<void()> alSaltar, std::function<void()> siguiente,
                                   bool escapar = false);

// The plain typewriter of the earlier summaries: the first 0, `porPaso`,
// 2 x `porPaso`, ... code points, each kept `espera` seconds (0: one frame;
// a wait resumes on the first frame that reaches it), until the whole text
// shows; no skip and no pause.
engine::Sequence escribirLinea(std::string texto, engine::Handle<engine::Text> linea, size_t porPaso, double espera);

// What a line shows after `n` code points of `texto`.
std::string prefijoMostrado(const std::string& texto, size_t n, bool escapar);

}  // namespace ondrel::autoestima
