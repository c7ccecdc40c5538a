// The scene "Literalidad_EntendiendoRefranes": 15 pages of a spoken
// proverb, a text about it, a sentence with a blank and two or four
// captioned pictures in a horizontal area that only code moves, the check
// mark, the leave dialog (which also stops the proverbs) and the fader.
#include <string>

#include "activities/literal/entendiendo_refranes/scroll_control_entendiendo_refranes.h"
#include "activities/literal/escribir_en_blanco.h"
#include "activities/literal/literal_scenes.h"
#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Control = ScrollControlEntiendiendoRefranes;
constexpr const char* kEscena = "Literalidad_EntendiendoRefranes";
const actividad::EstiloBocina kBocina{actividad::color::literalidad, engine::Color::bytes(102, 187, 106),
                                      engine::Color::bytes(27, 94, 32), "literalidad/bocina"};

void avisar(const std::string& que) { actividad::avisar(kEscena, que); }

// Reads one list of records with N options each. Every fault is reported with its place, but the
// record is kept, so the list and the pages stay the same length when only single fields are
// wrong.
template <size_t N>
std::vector<Control::Datos<N>> leerDatos(const ContentFile& content, const std::string& clave, size_t cuantos) {
    std::vector<Control::Datos<N>> lista;
    for (const ContentFile& r : content.objects(clave)) {
        // The size before the record is added is its index, so the first four-card record is
        // reported as "iteracionDatos7a15[0]".
        const std::string donde = clave + "[" + std::to_string(lista.size()) + "]";
        Control::Datos<N> d;
        d.significado = r.text("significado", "");
        d.definicion = r.text("definicion", "");
        d.refranAudio = engine::AudioClip::loadResource(r.text("refranAudio", ""));
        // The fallback 0 lies outside 1 to N, so a missing answer is reported below.
        d.opcionCorrecta = r.optionalInteger("opcionCorrecta", 0);
        const std::vector<ContentFile> opciones = r.objects("opciones");
        // Stops at the shorter of the two: surplus options are ignored, and missing ones leave
        // empty names and captions. Either case is reported below.
        for (size_t k = 0; k < N && k < opciones.size(); ++k) {
            d.opcion[k] = opciones[k].text("imagen", "");
            d.textoOpcion[k] = opciones[k].text("texto", "");
        }
        if (opciones.size() != N)
            avisar(donde + " has " + std::to_string(opciones.size()) + " options, needs " + std::to_string(N));
        if (d.opcionCorrecta < 1 || d.opcionCorrecta > static_cast<int>(N))
            avisar(donde + " has no right option 1 to " + std::to_string(N));
        // The chosen caption is typed into this blank, so a sentence without a proper one is
        // reported while the scene is built, not first when a child answers.
        if (!literal::blancoValido(d.definicion))
            avisar(donde + ": definicion needs one blank of two or more \"_\" inside <color=#00C8FF>");
        lista.push_back(std::move(d));
    }
    if (lista.size() != cuantos)
        avisar(clave + " has " + std::to_string(lista.size()) + " records, needs " + std::to_string(cuantos));
    return lista;
}

// Builds one page for two or four cards. numero runs from 1 to 15 and only names the speaker; the
// cards start again at "Imagen1" on each page, because the controller turns that name into an
// option number.
template <size_t N>
Control::Objetos<N> pagina(Object& p, int numero, Handle<Control> c) {
    Control::Objetos<N> o;
    o.bocina = Handle<Object>(&actividad::bocina(p, "bocina" + std::to_string(numero), {-560, 245, 96, 96}, kBocina));
    o.textoSignificado = Handle<engine::Text>(&actividad::label(
        p, "TextoSignificado", "", {50, 245, 1040, 80},
        {actividad::kFontBoton + 4, actividad::color::literalidad, engine::Text::Align::MiddleCenter, true}));
    o.textoDefinicion = Handle<engine::Text>(&actividad::label(p, "TextoDefinicion", "", {0, 160, 1180, 90}));
    // Four cards leave room between them for the chosen one, which grows by a
    // tenth; their narrow captions take four lines, a long proverb's words.
    const float ancho = N == 2 ? 380.f : 270.f;
    const float alto = N == 2 ? 340.f : 320.f;
    const int lineas = N == 2 ? 3 : 4;
    for (size_t k = 0; k < N; ++k) {
        // Two cards stand at -230 and 230. Four stand at -450, -150, 150 and 450; being 270 wide
        // they leave 30 between them, and a card grown by a tenth takes 13.5 of that on each side,
        // which leaves 16.5.
        const float x = N == 2 ? (k == 0 ? -230.f : 230.f) : -450.f + 300.f * static_cast<float>(k);
        // The handler is chosen when the template is compiled: each one reads a different list of
        // the controller, so a two-card page must never reach the four-card one.
        Object& carta = actividad::tarjetaImagen(p, "Imagen" + std::to_string(k + 1), {x, -100, ancho, alto},
                                                 engine::bound(c,
                                                               [](Control& control, Object& self) {
                                                                   if constexpr (N == 2)
                                                                       control.Seleccionar1a6(self);
                                                                   else
                                                                       control.Seleccionar7a15(self);
                                                               }),
                                                 true, lineas);
        // Slot k holds the card named with k + 1. Grading relies on this pairing when it goes from
        // the name back to the card and its caption.
        o.boton[k] = Handle<Object>(&carta);
        o.textoBoton[k] = Handle<engine::Text>(carta.childByName("Texto")->getComponent<engine::Text>());
    }
    return o;
}

}  // namespace

void buildEntendiendoRefranes(engine::App& app) {
    auto [content, root, c, h] = actividad::raiz<Control>(app, kEscena, "ScrollControlEntiendiendoRefranes");
    // The option counts follow from the types, and 6 and 9 records together make the 15 pages.
    c.iteracionDatos1a6 = leerDatos<2>(content, "iteracionDatos1a6", 6);
    c.iteracionDatos7a15 = leerDatos<4>(content, "iteracionDatos7a15", 9);
    c.posicionScroll = actividad::posicionesDePaginas(Control::kPaginas);
    actividad::posicionesValidas(c.posicionScroll, Control::kPaginas, kEscena);
    c.sonidoCorrecto = actividad::elogios();
    c.sonidoIncorrecto = engine::AudioClip::load("error", 0.4f);
    c.select = engine::AudioClip::load("click", 0.1f);

    actividad::Pantalla p = actividad::pantallaActividad(
        app, Area::kLiteralidad, Control::kActividad,
        actividad::contentText(content, "titulo", "Entendiendo refranes"));
    // The counter takes pages from 0, so this shows "1/15" before the first glide.
    p.textoFase.text = actividad::contador(0, Control::kPaginas);
    c.numeroIteracion = Handle<engine::Text>(&p.textoFase);
    // Reacts as the button goes down, so a proverb stops at the first touch and not when the
    // finger lifts.
    p.botonSalir.addComponent<engine::EventTrigger>().on(engine::PointerEventType::Down,
                                                         engine::bound(h, &Control::DetenerAudios));
    actividad::AreaHorizontal area = actividad::areaHorizontal(p.canvas, "Scroll", {0, -48, 1280, 624},
                                                               Control::kPaginas);
    c.scroll = Handle<engine::ScrollRect>(&area.scroll);
    // The split after page 6 must agree with bocinaDe in the controller, which looks for pages 1
    // to 6 in one list and the later ones in the other. The speakers are also collected in page
    // order, so entry n - 1 of bocinas belongs to page n.
    for (int n = 1; n <= Control::kPaginas; ++n) {
        Object& pg = *area.paginas[static_cast<size_t>(n - 1)];
        if (n <= 6) {
            c.iteracionObjetos1a6.push_back(pagina<2>(pg, n, h));
            c.bocinas.push_back(c.iteracionObjetos1a6.back().bocina);
        } else {
            c.iteracionObjetos7a15.push_back(pagina<4>(pg, n, h));
            c.bocinas.push_back(c.iteracionObjetos7a15.back().bocina);
        }
    }
    actividad::label(p.canvas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, -338, 1100, 40},
                     {actividad::kFontPequena, actividad::color::texto});
    // Inside the upper right corner of either size of card, so it stays on screen.
    c.correcto1 = Handle<Object>(&actividad::marcaCorrecto(p.canvas, {105, 125}, "literalidad/correcto", 90));
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
