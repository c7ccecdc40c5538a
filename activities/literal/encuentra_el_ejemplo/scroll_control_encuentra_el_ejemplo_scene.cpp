// The scene "Literalidad_EncuentraElEjemplo": 11 pages of an expression,
// its meaning and two captioned pictures in a horizontal area that only
// code moves, the check mark, the leave dialog and the fader.
#include <string>

#include "activities/literal/encuentra_el_ejemplo/scroll_control_encuentra_el_ejemplo.h"
#include "activities/literal/literal_scenes.h"
#include "core/actividad/actividad.h"
#include "core/actividad/pantalla_dos_imagenes.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Control = ScrollControlEncuentraElEjemplo;
constexpr const char* kEscena = "Literalidad_EncuentraElEjemplo";

// Problems found while building the scene are reported through here under the scene's name; none
// of them stops the build.
void avisar(const std::string& que) { actividad::avisar(kEscena, que); }

// A faulty record is reported but still added, so that record p keeps lining up with page p and
// with the numbers in the messages.
std::vector<Control::IteracionDatos> leerDatos(const ContentFile& content) {
    std::vector<Control::IteracionDatos> lista;
    for (const ContentFile& r : content.objects("iteracionDatos")) {
        Control::IteracionDatos d;
        d.expresion = r.text("expresion", "");
        d.significadoExpresion = r.text("significadoExpresion", "");
        d.opcion1 = r.text("opcion1", "");
        d.textoOpcion1 = r.text("textoOpcion1", "");
        d.opcion2 = r.text("opcion2", "");
        d.textoOpcion2 = r.text("textoOpcion2", "");
        // A missing value becomes 0, which is neither 1 nor 2, so the check below reports it like
        // a wrong one.
        d.opcionCorrecta = r.optionalInteger("opcionCorrecta", 0);
        if (d.opcionCorrecta != 1 && d.opcionCorrecta != 2)
            avisar("record " + std::to_string(lista.size()) + " has no right option 1 or 2");
        lista.push_back(std::move(d));
    }
    if (lista.size() != Control::kPaginas)
        avisar("iteracionDatos has " + std::to_string(lista.size()) + " records, needs " +
               std::to_string(Control::kPaginas));
    return lista;
}

// Builds one page's objects with empty texts, since the words come from the records later. The
// cards must be named "Imagen1" and "Imagen2", because a card that is tapped is told apart by its
// name.
Control::IteracionObjetos pagina(Object& p, Handle<Control> c, std::vector<Handle<Object>>& opcion) {
    Control::IteracionObjetos o;
    o.textoExpresion = Handle<engine::Text>(&actividad::label(
        p, "TextoExpresion", "", {0, 250, 1100, 70},
        {actividad::kFontTitulo - 8, actividad::color::literalidad, engine::Text::Align::MiddleCenter, true}));
    o.textoSignificadoExpresion = Handle<engine::Text>(
        &actividad::label(p, "TextoSignificadoExpresion", "", {0, 190, 1100, 56}));
    // Both cards share one handler, which receives the tapped card as its argument.
    auto alTocar = engine::bound(c, &Control::Seleccionar);
    // With centres 280 either side of the middle and a width of 440, the cards leave 120 between
    // them, enough for one to grow by a tenth (22 a side) without touching the other.
    Object& b1 = actividad::tarjetaImagen(p, "Imagen1", {-280, -50, 440, 400}, alTocar);
    Object& b2 = actividad::tarjetaImagen(p, "Imagen2", {280, -50, 440, 400}, alTocar);
    o.boton1 = Handle<Object>(&b1);
    o.boton2 = Handle<Object>(&b2);
    o.textoBoton1 = Handle<engine::Text>(b1.childByName("Texto")->getComponent<engine::Text>());
    o.textoBoton2 = Handle<engine::Text>(b2.childByName("Texto")->getComponent<engine::Text>());
    // The flat list follows page order: page p, counted from 0, owns entries 2p and 2p + 1, which
    // makes 22 for 11 pages.
    opcion.push_back(o.boton1);
    opcion.push_back(o.boton2);
    return o;
}

}  // namespace

void buildEncuentraElEjemplo(engine::App& app) {
    auto [content, root, c, h] = actividad::raiz<Control>(app, kEscena, "ScrollControlEncuentraElEjemplo");
    c.iteracionDatos = leerDatos(content);
    pantallaDosImagenes(app, c, content,
                        {kEscena,
                         "Encuentra el ejemplo",
                         {0, -48, 1280, 624},
                         {0, -332, 1100, 44},
                         {actividad::kFontPequena, actividad::color::texto},
                         {190, 180},
                         "literalidad/correcto"},
                        Control::kPaginas, [h = h](Object& pg) {
                            // The copy h = h is needed because C++17 does not let a lambda capture
                            // a structured binding directly. Pages are appended in the order they
                            // are handed over, which must match the order of the records.
                            if (h) h->iteracionObjetos.push_back(pagina(pg, h, h->opcion));
                        });
}

}  // namespace ondrel
