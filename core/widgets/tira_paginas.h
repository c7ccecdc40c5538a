#pragma once
// A strip of pages: an image `name` (clear) as the viewport, its child
// "Contenido" as the scroll area's content, and the snap strip that lays
// the pages out `anchoPagina` wide and `espacio` apart.
//
//   engine::SnapStrip& s = kit::tiraPaginas(canvas, "Paginas", {0, -30, 600, 540}, {600, 0, false});
#include <string>

#include "core/widgets/ui_kit.h"

namespace engine {
class SnapStrip;
}

namespace ondrel::kit {

struct TiraOpciones {
    float anchoPagina;
    float espacio = 0;
    bool swipes = true;       // off: only code moves the strip
    bool mascara = true;      // pages clipped to the viewport
    bool tomaToques = false;  // the viewport itself takes hits
};

engine::SnapStrip& tiraPaginas(engine::Object& parent, const std::string& name, Box box, const TiraOpciones& o);

}  // namespace ondrel::kit
