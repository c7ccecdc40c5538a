#pragma once
// What a two-picture screen (ScrollControlDosImagenes) builds around its
// pages: the pages' positions, the praise, error and click sounds, the
// frame of the controller's area with its counter, the horizontal area
// (each page filled by the screen), the instruction, the check mark and
// the fader.
//
//   pantallaDosImagenes(app, c, content, {kEscena, "Contacto visual", ...}, Control::kPaginas,
//                       [h = h](engine::Object& pagina) { ... });
#include <functional>

#include "core/data/content_file.h"
#include "core/widgets/ui_kit.h"

namespace engine {
class App;
class Object;
}  // namespace engine

namespace ondrel {

class ScrollControlDosImagenes;

struct MarcoDosImagenes {
    const char* escena;  // names the log lines
    const char* titulo;  // when the content has none
    kit::Box area;       // the horizontal area
    kit::Box instruccion;
    kit::LabelStyle estiloInstruccion;  // sized for the youngest readers of the screen
    engine::Vec2 marca;                 // the check mark's corner
    const char* spriteMarca;
};

void pantallaDosImagenes(engine::App& app, ScrollControlDosImagenes& c, const ContentFile& content,
                         const MarcoDosImagenes& m, int paginas,
                         const std::function<void(engine::Object& pagina)>& llenarPagina);

}  // namespace ondrel
