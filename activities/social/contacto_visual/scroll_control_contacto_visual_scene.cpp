// The scene "HabilidadesSociales_ContactoVisual": 10 pages of two drawn
// pictures of two children talking in a horizontal area that only code
// moves, the instruction, the check mark, the leave dialog and the fader.
#include <string>
#include <vector>

#include "activities/social/contacto_visual/scroll_control_contacto_visual.h"
#include "activities/social/social_scenes.h"
#include "core/actividad/actividad.h"
#include "core/actividad/pantalla_dos_imagenes.h"
#include "engine/core/app.h"
#include "engine/core/log.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Control = ScrollControlContactoVisual;
constexpr const char* kEscena = "HabilidadesSociales_ContactoVisual";

// The test searches the log for the scene name followed by a colon and takes its absence to mean
// complete content, so this prefix must keep its form.
void avisar(const std::string& que) { engine::Log::write(std::string(kEscena) + ": " + que); }

// Exactly 10 records, each with both pictures and its right one 1 or 2.
std::vector<Control::IteracionDatos> leerDatos(const ContentFile& content) {
    std::vector<Control::IteracionDatos> lista;
    for (const ContentFile& r : content.objects("iteracionDatos")) {
        Control::IteracionDatos d;
        d.opcion1 = r.text("opcion1", "");
        d.opcion2 = r.text("opcion2", "");
        // A missing key reads as 0, which lies outside 1..2, so the check below reports it instead
        // of letting it pass for an answer.
        d.opcionCorrecta = r.optionalInteger("opcionCorrecta", 0);
        // Taken before the push, the size is the zero-based index of the record being read: the
        // third one is "record 2".
        const std::string donde = "record " + std::to_string(lista.size());
        if (d.opcion1.empty() || d.opcion2.empty()) avisar(donde + " lacks a picture");
        if (d.opcionCorrecta != 1 && d.opcionCorrecta != 2) avisar(donde + " has no right option 1 or 2");
        // A faulty record is kept, not skipped, because record and page are matched by index and a
        // gap would shift the later pages.
        lista.push_back(std::move(d));
    }
    if (lista.size() != Control::kPaginas)
        avisar("iteracionDatos has " + std::to_string(lista.size()) + " records, needs " +
               std::to_string(Control::kPaginas));
    return lista;
}

Control::IteracionObjetos pagina(Object& p, Handle<Control> c) {
    // Seleccionar receives the tapped card itself; an object with some other name is graded
    // neither right nor wrong, so Imagen1 and Imagen2 must keep their names.
    auto alTocar = engine::bound(c, &Control::Seleccionar);
    Control::IteracionObjetos o;
    o.boton1 = Handle<Object>(&actividad::tarjetaImagen(p, "Imagen1", {-270, 0, 430, 430}, alTocar, false));
    o.boton2 = Handle<Object>(&actividad::tarjetaImagen(p, "Imagen2", {270, 0, 430, 430}, alTocar, false));
    return o;
}

}  // namespace

void buildContactoVisual(engine::App& app) {
    auto [content, root, c, h] = actividad::raiz<Control>(app, kEscena, "ScrollControlContactoVisual");
    c.iteracionDatos = leerDatos(content);
    pantallaDosImagenes(app, c, content,
                        {kEscena,
                         "Contacto visual",
                         {0, -20, 1280, 500},
                         {0, -306, 1200, 64},
                         {38, actividad::color::texto, engine::Text::Align::MiddleCenter, true},
                         {185, 185},
                         "habilidades/correcto"},
                        Control::kPaginas, [h = h](Object& pg) {
                            // Pages arrive in order, so iteracionObjetos[n] belongs to
                            // iteracionDatos[n]; h = h copies the structured binding, which
                            // lambdas before C++20 can't capture by name.
                            if (h) h->iteracionObjetos.push_back(pagina(pg, h));
                        });
}

}  // namespace ondrel
