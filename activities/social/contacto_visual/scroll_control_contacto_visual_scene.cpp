// The scene "HabilidadesSociales_ContactoVisual": 10 pages of two drawn
// pictures of two children talking in a horizontal area that only code
// moves, the instruction, the check mark, the leave dialog and the fader.
#include <string>
#include <vector>

#include "activities/social/contacto_visual/scroll_control_contacto_visual.h"
#include "activities/social/social_scenes.h"
#include "core/screens/areas.h"
#include "core/screens/pantalla_actividad.h"
#include "core/screens/raiz_actividad.h"
#include "core/widgets/area_horizontal.h"
#include "core/widgets/tarjeta_imagen.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Control = ScrollControlContactoVisual;
constexpr const char* kEscena = "HabilidadesSociales_ContactoVisual";

void avisar(const std::string& que) { engine::Log::write(std::string(kEscena) + ": " + que); }

// Exactly 10 records, each with both pictures and its right one 1 or 2.
std::vector<Control::IteracionDatos> leerDatos(const ContentFile& content) {
    std::vector<Control::IteracionDatos> lista;
    for (const ContentFile& r : content.objects("iteracionDatos")) {
        Control::IteracionDatos d;
        d.opcion1 = r.text("opcion1", "");
        d.opcion2 = r.text("opcion2", "");
        d.opcionCorrecta = r.optionalInteger("opcionCorrecta", 0);
        const std::string donde = "record " + std::to_string(lista.size());
        if (d.opcion1.empty() || d.opcion2.empty()) avisar(donde + " lacks a picture");
        if (d.opcionCorrecta != 1 && d.opcionCorrecta != 2) avisar(donde + " has no right option 1 or 2");
        lista.push_back(std::move(d));
    }
    if (lista.size() != Control::kPaginas)
        avisar("iteracionDatos has " + std::to_string(lista.size()) + " records, needs " +
               std::to_string(Control::kPaginas));
    return lista;
}

Control::IteracionObjetos pagina(Object& p, Handle<Control> c) {
    auto alTocar = [c](Object& carta) {
        if (c) c->Seleccionar(carta);
    };
    Control::IteracionObjetos o;
    o.boton1 = Handle<Object>(&kit::tarjetaImagen(p, "Imagen1", {-270, 0, 430, 430}, alTocar, false));
    o.boton2 = Handle<Object>(&kit::tarjetaImagen(p, "Imagen2", {270, 0, 430, 430}, alTocar, false));
    return o;
}

}  // namespace

void buildContactoVisual(engine::App& app) {
    auto [content, root, c, h] = actividad::raiz<Control>(app, kEscena, "ScrollControlContactoVisual");
    c.iteracionDatos = leerDatos(content);
    c.posicionScroll = kit::posicionesDePaginas(Control::kPaginas);
    kit::posicionesValidas(c.posicionScroll, Control::kPaginas, kEscena);
    c.sonidoCorrecto = actividad::elogios();
    c.sonidoIncorrecto = engine::AudioClip::load("error", 0.4f);
    c.seleccionarbtn = engine::AudioClip::load("click", 0.1f);

    actividad::Pantalla p =
        actividad::pantallaActividad(app, Area::kHabilidades, Control::kActividad, kit::contentText(content, "titulo", "Contacto visual"));
    p.textoFase.text = actividad::contador(0, Control::kPaginas);
    c.numeroIteracion = Handle<engine::Text>(&p.textoFase);
    kit::AreaHorizontal area = kit::areaHorizontal(p.canvas, "Scroll", {0, -20, 1280, 500}, Control::kPaginas);
    c.scroll = Handle<engine::ScrollRect>(&area.scroll);
    for (Object* pg : area.paginas) c.iteracionObjetos.push_back(pagina(*pg, h));
    kit::label(p.canvas, "Instruccion", kit::contentText(content, "instruccion", ""), {0, -310, 1100, 48},
               {kit::kFontPequena, kit::color::texto});
    c.correcto = Handle<Object>(&kit::marcaCorrecto(p.canvas, {185, 185}, "habilidades/correcto"));
    c.fader = Handle<Object>(&kit::fader(app));
}

}  // namespace ondrel
