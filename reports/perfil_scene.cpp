// Builder of "PerfilResultados": the figure with the greeting and the
// favourite colour on the left; the four answer lists, one card under
// another, in a scroll area on the right.
#include "reports/perfil_scene.h"

#include <string>
#include <vector>

#include "core/widgets/dialogs.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "reports/acomodo_listas.h"
#include "reports/perfil_figuras.h"
#include "reports/perfil_resultados_script.h"
#include "reports/report_kit.h"

namespace ondrel {
namespace {

using engine::Color;
using engine::Handle;
using engine::Object;
namespace color = kit::color;
using Align = engine::Text::Align;
using Lista = std::vector<Handle<engine::Text>>;

// The viewport by centre and size. It spans x -230 to 600, which leaves 40 units to the figure's
// card, whose right edge is at -270.
constexpr kit::Box kVista{185, -55, 830, 570};
// The row and heading heights are used twice, by seccion to place the labels and by AcomodoListas
// to size the cards, so both must keep reading these constants.
constexpr float kRenglon = 40, kCabecera = 58, kMargen = 18, kEntreListas = 22;

// One answer list. `clave` is the content key and also names the objects ("Lista_meGusta",
// "meGusta0"). `lista` points to a member of the script, so one loop can fill four different
// fields. `renglones` is how many labels are created.
struct Seccion {
    const char* clave;
    const char* titulo;
    Lista perfilResultadosScript::*lista;
    size_t renglones;
};
// The order here is the order in which the cards are handed to AcomodoListas. A list has no more
// labels than its count, 44 over the four.
const Seccion kSecciones[] = {
    {"meGusta", "Lo que me gusta", &perfilResultadosScript::meGustaLista, 8},
    {"dificil", "Se me hace difícil", &perfilResultadosScript::seMeHaceDificilLista, 9},
    {"habilidades", "Mis habilidades", &perfilResultadosScript::habilidadesLista, 20},
    {"prefiero", "Lo que prefiero", &perfilResultadosScript::prefieroLista, 7},
};

// Placed by its top edge: `abajo` below the parent's top, centred at x.
void desdeArriba(Object& o, float x, float abajo, float w, float h, float pivotY = 0.5f) {
    engine::RectTransform& r = engine::rectOf(o);
    r.anchorMin = r.anchorMax = {0.5f, 1};
    // `abajo` is measured to the pivot: to the box's centre with the default 0.5, to its top edge
    // with 1. Both anchors coincide, so sizeDelta is the plain size.
    r.pivot = {0.5f, pivotY};
    r.anchoredPosition = {x, -abajo};
    r.sizeDelta = {w, h};
}

// A white card with its heading and `renglones` empty plain-text labels,
// hung from the content's top; AcomodoListas sizes and stacks it.
AcomodoListas::Tarjeta seccion(Object& contenido, const Seccion& s, const std::string& titulo) {
    const float ancho = kVista.w - 40;
    engine::Image& card = kit::image(contenido, std::string("Lista_") + s.clave, {}, color::fondoPanel);
    card.cornerRadius = 20;
    card.raycastTarget = false;
    Object& o = card.object();
    // Only a starting box: each card begins at the content's top, as tall as its heading, and its
    // rows reach below it until the layout sizes it.
    desdeArriba(o, 0, 0, ancho, kCabecera, 1);
    engine::Text& cabeza = kit::label(o, "Cabecera", titulo, {},
                                      {kit::kFontBoton, kit::color::autoestima, Align::MiddleLeft, true});
    // The centre lies 58 / 2 + 4 = 33 below the card's top. The heading is 750 wide, so its text
    // starts 20 units inside the card.
    desdeArriba(cabeza.object(), 0, kCabecera / 2 + 4, ancho - 40, kCabecera);
    AcomodoListas::Tarjeta out{Handle<engine::RectTransform>(&engine::rectOf(o)), {}};
    for (size_t i = 0; i < s.renglones; ++i) {
        engine::Text& t = kit::label(o, std::string(s.clave) + std::to_string(i), "", {},
                                     {kit::kFontPequena, color::texto, Align::MiddleLeft, false});
        // Row centres follow the heading: row 0 at 58 + 20 = 78, row 1 at 118. The label is 730
        // wide and moved 10 to the right, which indents it 20 units from the heading while both
        // end at the same right edge.
        desdeArriba(t.object(), 10, kCabecera + kRenglon * (static_cast<float>(i) + 0.5f), ancho - 60, kRenglon);
        t.richText = false;  // typed texts show as typed
        out.renglones.push_back(Handle<engine::Text>(&t));
    }
    return out;
}

// The scroll area "Listas" with its content "Contenido", dragged up and
// down, and a scrollbar at its right edge.
Object& vistaListas(Object& canvas) {
    // Alpha 1 of 255 leaves the image practically invisible, so the page's background shows
    // between the cards. Unlike the cards, it keeps raycastTarget as kit::image leaves it.
    engine::Image& vista = kit::image(canvas, "Listas", kVista, Color::bytes(255, 255, 255, 1));
    Object& v = vista.object();
    v.addComponent<engine::RectMask>();
    Object& contenido = canvas.app().createObject("Contenido", &v);
    engine::RectTransform& c = engine::rectOf(contenido);
    // Anchor and pivot at the top make the content grow downwards when its height changes, so the
    // first card keeps its place.
    c.anchorMin = c.anchorMax = c.pivot = {0.5f, 1};
    c.sizeDelta = {kVista.w, kVista.h};
    auto& sr = v.addComponent<engine::ScrollRect>();
    sr.content = Handle<engine::RectTransform>(&c);
    sr.horizontal = false;
    sr.movementType = engine::ScrollRect::MovementType::Clamped;

    // The bar hangs from the canvas, not from the viewport, because the mask would clip it there.
    // Its centre is x 185 + 415 + 14 = 614, so it starts 6 units right of the viewport.
    engine::Image& pista = kit::image(canvas, "BarraListas", {kVista.x + kVista.w / 2 + 14, kVista.y, 16, kVista.h},
                                      color::barraFondo);
    pista.cornerRadius = 8;
    pista.color.a = 0.35f;
    engine::Image& asa = kit::image(pista.object(), "Handle", {0, 0, 16, 0}, color::acento);
    asa.cornerRadius = 8;
    engine::RectTransform& r = engine::rectOf(asa.object());
    // Stretched from side to side with no extra size, the handle is as wide as the track. The
    // vertical anchors are not set here, since they belong to the Scrollbar.
    r.anchorMin.x = 0;
    r.anchorMax.x = 1;
    r.sizeDelta = {0, 0};
    auto& bar = pista.object().addComponent<engine::Scrollbar>();
    bar.direction = engine::Scrollbar::Direction::BottomToTop;
    bar.handleRect = Handle<engine::RectTransform>(&r);
    bar.targetGraphic = Handle<engine::Graphic>(&asa);
    sr.verticalScrollbar = Handle<engine::Scrollbar>(&bar);
    return contenido;
}

void listas(Object& canvas, perfilResultadosScript& s, const ContentFile& content) {
    Object& contenido = vistaListas(canvas);
    auto& acomodo = contenido.addComponent<AcomodoListas>();
    acomodo.contenido = Handle<engine::RectTransform>(&engine::rectOf(contenido));
    acomodo.cabecera = kCabecera;
    acomodo.renglon = kRenglon;
    acomodo.margen = kMargen;
    acomodo.separacion = kEntreListas;
    for (const Seccion& sec : kSecciones) {
        AcomodoListas::Tarjeta t = seccion(contenido, sec, kit::contentText(content, sec.clave, sec.titulo));
        // The script gets a copy of the label handles before the card is moved into the layout.
        // After the move the vector could no longer be relied on to hold them.
        s.*sec.lista = t.renglones;
        acomodo.tarjetas.push_back(std::move(t));
    }
}

// Card, greeting, figure and swatch are siblings placed in canvas coordinates, so moving the card
// means moving each of them. The greeting starts empty, and the script receives handles to it and
// to the swatch.
void personaje(Object& canvas, perfilResultadosScript& s, const ContentFile& content) {
    engine::Image& card = kit::image(canvas, "TarjetaPersonaje", {-445, -55, 350, 570}, color::fondoPanel);
    card.cornerRadius = 26;
    card.raycastTarget = false;
    engine::Text& saludo = kit::label(canvas, "textoNombre", "", {-445, 180, 330, 90},
                                      {kit::kFontCuerpo, color::texto, Align::MiddleCenter, true});
    s.textoNombre = Handle<engine::Text>(&saludo);
    buildFigurasPerfil(canvas, {-445, -40, 240, 380}, s);
    kit::label(canvas, "TextoColorFavorito", kit::contentText(content, "colorFavorito", "Mi color favorito:"),
               {-485, -290, 240, 44}, {kit::kFontPequena, color::texto, Align::MiddleRight, false});
    // A radius of half the side makes the 60-unit square a circle. Its left edge, -350, is 15
    // units from the end of the right-aligned label.
    engine::Image& muestra = kit::image(canvas, "ColorFavorito", {-320, -290, 60, 60}, color::botonDeshabilitado);
    muestra.cornerRadius = 30;
    muestra.shadowColor = Color::bytes(61, 38, 32, 90);
    muestra.raycastTarget = false;
    s.colorFavorito = Handle<engine::Image>(&muestra);
}

}  // namespace

// The script component is added before the page's contents because personaje and listas write
// their handles into it as they create the objects.
void buildPerfilResultados(engine::App& app) {
    const ContentFile content = kit::loadContent("PerfilResultados");
    reportes::camera(app);
    Object& root = app.createObject("perfilResultadosScript");
    kit::audioSource(root);
    auto& s = root.addComponent<perfilResultadosScript>();
    const reportes::Pantalla p = reportes::screen(app, color::autoestima,
                                                  kit::contentText(content, "titulo", "Mi perfil"));
    backButton(p.canvas, "SubmenuResultados");
    personaje(p.canvas, s, content);
    listas(p.canvas, s, content);
    kit::fader(app);
}

}  // namespace ondrel
