// The browser of past diary entries: the month with its arrows, the list of
// the month's entries (one row per entry, made from a row template) and the
// notice for a month without entries.
#include <array>
#include <string>

#include "core/widgets/boton_flecha2_script.h"
#include "core/widgets/una_pagina_por_toque.h"
#include "diary/diario_kit.h"
#include "diary/diario_opciones.h"
#include "diary/diary_scenes.h"
#include "diary/fila.h"
#include "diary/real_time_insert_item_example.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

using engine::Color;
using engine::Handle;
using engine::Object;
using Align = engine::Text::Align;
namespace color = kit::color;

// A row and its gap take 350 units, so the 520 of kLista show about one and a half rows.
constexpr float kFilaAlto = 330, kFilaEspacio = 20;
constexpr kit::Box kLista{-10, -95, 1160, 520};

// Builds one answer column of a row: a titled panel, a window inside it and the empty line texts.
// The line handles are returned, while panel and viewport are written through the references, so
// the caller passes the matching fields of Fila.
Fila::Lineas group(Object& row, const std::string& name, const std::string& title, float x, Handle<Object>& panel,
                   Handle<Object>& viewport) {
    engine::Image& p = kit::image(row, "panel" + name, {x, -30, 310, 260}, Color::bytes(255, 248, 238));
    p.cornerRadius = 16;
    // The column's images and texts take no taps, here and below, so none of them catches a touch
    // meant for the list.
    p.raycastTarget = false;
    panel = Handle<Object>(&p.object());
    kit::label(p.object(), "Titulo", title, {0, 108, 290, 36},
               {kit::kFontPequena, color::acento, Align::MiddleLeft, true})
        .raycastTarget = false;
    engine::Image& v = kit::image(p.object(), "viewport" + name, {0, -18, 290, 216}, color::transparente);
    v.raycastTarget = false;
    viewport = Handle<Object>(&v.object());
    // The lines scroll inside the window; a row lays them out by their length (Fila).
    Object& contenido = row.app().createObject("Contenido", &v.object());
    // Starts at the same size as the window, 290 by 216.
    kit::place(contenido, {0, 0, 290, 216});
    Fila::Lineas lines;
    for (int k = 0; k < Fila::kLineas; ++k) {
        // Lines are 30 high and 31 apart: k = 0 sits at 90, k = 2 at 28. Object names count from
        // 1, while the array index counts from 0.
        engine::Text& t = kit::label(contenido, name + "ResultadoText" + std::to_string(k + 1), "",
                                     {0, 90 - k * 31.f, 290, 30}, {22, color::texto, Align::MiddleLeft});
        t.raycastTarget = false;
        lines[static_cast<size_t>(k)] = Handle<engine::Text>(&t);
    }
    return lines;
}

// Builds the row that the list view uses as its template. Texts and pictures start blank, and the
// Fila component holds handles to the parts that change from entry to entry.
Object& rowTemplate(Object& canvas, const ContentFile& content) {
    engine::Image& bg = kit::image(canvas, "Fila", {0, 0, 1100, kFilaAlto}, color::fondoPanel);
    bg.cornerRadius = 24;
    bg.raycastTarget = false;
    Object& row = bg.object();
    auto& f = row.addComponent<Fila>();
    engine::Text& fecha = kit::label(row, "EmocionFecha", "", {0, 135, 1040, 44},
                                     {kit::kFontCuerpo, color::texto, Align::MiddleLeft, true});
    fecha.raycastTarget = false;
    f.emocionFecha = Handle<engine::Text>(&fecha);
    engine::Image& cara = kit::image(row, "Rostro", {-480, -30, 140, 140}, Color::white(), "", "Carita");
    cara.preserveAspect = true;
    cara.raycastTarget = false;
    f.rostro = Handle<engine::Image>(&cara);
    engine::Image& obj = kit::image(row, "Objeto", {-480, -120, 60, 60}, Color::white());
    obj.raycastTarget = false;
    f.objeto = Handle<engine::Image>(&obj);
    // The columns are centred at -235, 85 and 405, which is 320 apart; with panels 310 wide that
    // leaves a gap of 10. The titles come from the content file, with the literal as fallback.
    f.sentiResultadoText = group(row, "senti", content.text("tituloSenti", "En mi cuerpo"), -235, f.panelSenti,
                                 f.viewportSenti);
    f.penseResultadoText = group(row, "pense", content.text("tituloPense", "Pensé"), 85, f.panelPense, f.viewportPense);
    f.demostreResultadoText = group(row, "demostre", content.text("tituloDemostre", "Lo demostré"), 405,
                                    f.panelDemostre, f.viewportDemostre);
    kit::place(canvas.app().createObject("Pivot", &row), {0, 0, 10, 10});
    // Inactive, so the template itself does not appear on the canvas as an extra row.
    row.setActive(false);
    return row;
}

engine::Scrollbar& scrollbar(Object& canvas) {
    // The track follows kLista: its centre is at -10 + 580 + 14 = 584, so its left edge at 576
    // clears the list's right edge, 570, by 6. Moving or resizing the list moves the bar too.
    engine::Image& track = kit::image(canvas, "BarraScroll", {kLista.x + kLista.w / 2 + 14, kLista.y, 16, kLista.h},
                                      Color::bytes(61, 38, 32, 40));
    track.cornerRadius = 8;
    engine::Image& handle = kit::image(track.object(), "Handle", {0, 0, 16, 100}, color::acento);
    handle.cornerRadius = 8;
    engine::rectOf(handle.object()).sizeDelta.y = 0;  // its length is its share of the track, no more
    auto& bar = track.object().addComponent<engine::Scrollbar>();
    bar.direction = engine::Scrollbar::Direction::BottomToTop;
    // The handle is the part the scrollbar moves, so it is a child of the track.
    bar.handleRect = Handle<engine::RectTransform>(&engine::rectOf(handle.object()));
    return bar;
}

// Assembles the scrolling list and gives the controller `c` its handles. The view object carries
// the mask, the ScrollRect and the list view together; the bar and the row template are children
// of the canvas, outside the mask.
void list(Object& canvas, RealTimeInsertItemExample& c, const ContentFile& content) {
    engine::Image& view = kit::image(canvas, "Scroll", kLista, color::transparente);
    // Clips the rows to the window, which is needed because the second row is only partly inside
    // it.
    view.object().addComponent<engine::RectMask>();
    Object& inner = canvas.app().createObject("Content", &view.object());
    auto& scroll = view.object().addComponent<engine::ScrollRect>();
    scroll.content = Handle<engine::RectTransform>(&engine::rectOf(inner));
    // Rows are stacked in one column, so only vertical movement is allowed.
    scroll.horizontal = false;
    engine::Scrollbar& bar = scrollbar(canvas);
    scroll.verticalScrollbar = Handle<engine::Scrollbar>(&bar);
    auto& lv = view.object().addComponent<engine::RecyclingListView>();
    lv.scrollRect = Handle<engine::ScrollRect>(&scroll);
    lv.rowTemplate = Handle<Object>(&rowTemplate(canvas, content));
    // The same constant sizes the template; if the two differed, the rows would overlap or drift
    // apart.
    lv.rowHeight = kFilaAlto;
    lv.spacing = kFilaEspacio;
    lv.spareRows = 2;
    // Rows "0" to "3" exist for the snapping however short the month, and
    // every row can rest at the top, where the glide brings the nearest.
    lv.minimumRows = 4;
    lv.lastReachesTop = true;
    c.scrollView = Handle<engine::RecyclingListView>(&lv);
    c.scroll = Handle<engine::ScrollRect>(&scroll);
    c.scrollBar = Handle<engine::Scrollbar>(&bar);
    c.content = Handle<Object>(&inner);
    Object& centro = canvas.app().createObject("PivoteCentral", &canvas);
    // Marks the centre of a row resting at the top of the list: -95 + 260 - 165 = 0. It is
    // computed from the list and row sizes, so it follows when they change.
    kit::place(centro, {kLista.x, kLista.y + kLista.h / 2 - kFilaAlto / 2, 10, 10});
    c.pivoteCentral = Handle<Object>(&centro);
}

// Fills one list of picture paths per emotion. The position in the list is the face number minus
// one, so the push order matters.
void faces(RealTimeInsertItemExample& c) {
    for (int e = 0; e < diario::kEmociones; ++e) {
        // "Button1" is seven characters long, so substr(7) leaves the letter alone: "Button1T"
        // gives "T". This holds only for a face number of one digit. The paths then read like
        // "diario/caras/T3".
        const std::string letra = diario::nombreCara(e, 1).substr(7);
        for (int k = 1; k <= diario::kCaras; ++k)
            c.imagenes[static_cast<size_t>(e)].push_back("diario/caras/" + letra + std::to_string(k));
    }
}

}  // namespace

// Creates the controller first, then builds the screen around it, storing in its fields each
// widget it has to drive later. The month text and the rows are left empty here.
void buildDiarioRegistros(engine::App& app) {
    const ContentFile content = kit::loadContent("DiarioDeEmociones_Registros");
    Object& root = app.createObject("DiarioRegistros");
    auto& c = root.addComponent<RealTimeInsertItemExample>();
    c.sonidoFlecha = engine::AudioClip::load("pagina", 0.3f);
    c.sonidoRegresar = engine::AudioClip::load("salir", 0.5f);
    c.step = 0.1f;  // a glide of about a tenth of the distance a step, never past the row
    faces(c);
    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    list(canvas, c, content);
    kit::topBand(canvas, color::diario, 100);
    kit::heading(canvas, "Titulo", content.text("titulo", "Mis registros"), {80, 310, 800, 70}, 44);
    // The title is 570 wide, so it reaches 285 to each side. The arrows are 70 wide and centred at
    // 330, so their inner edges lie at 295, leaving 10 free on each side.
    engine::Text& mes = kit::label(canvas, "TextoFecha", "", {0, 210, diario::kAnchoMes, 60}, kit::titulo());
    c.FechaTextoGlobal = Handle<engine::Text>(&mes);
    // The first pass makes the left arrow and the second the right one; `derecha` picks the name,
    // the side, the controller field and the direction of the month change.
    for (bool derecha : {false, true}) {
        Object& o = diario::flecha(canvas, derecha ? "FlechaDerecha" : "FlechaIzquierda", derecha,
                                   {derecha ? 330.f : -330.f, 210, 70, 70});
        auto& f = o.addComponent<botonFlecha2Script>();
        (derecha ? c.flechaDerecha : c.flechaIzquierda) = Handle<botonFlecha2Script>(&f);
        // The lambda copies `derecha`, because the loop variable is gone by the time of a tap. The
        // handler is added to the Button already on the arrow, so the object from flecha must have
        // one.
        o.getComponent<engine::Button>()->onClick.add(kit::unaPaginaPorToque(
            engine::bound(c, [derecha](RealTimeInsertItemExample& g) { g.cambiarFecha(derecha); })));
    }
    engine::Text& aviso = kit::label(canvas, "MensajeNoRegistros",
                                     content.text("mensajeNoRegistros", "Aún no hay registros en este mes."),
                                     {0, -80, 900, 80}, {40, color::texto, Align::MiddleCenter, true});
    // The notice lies over the list area, so it must not take the touches that scroll it.
    aviso.raycastTarget = false;
    // Starts hidden; the controller holds the handle through which it can be shown.
    aviso.object().setActive(false);
    c.MensajeNoRegistros = Handle<Object>(&aviso.object());
    // The back button goes through the controller's Terminar instead of changing the scene here.
    kit::textButton(canvas, "BotonRegresar", content.text("botonRegresar", "Regresar"), {-500, 310, 240, 76},
                    engine::bound(c, &RealTimeInsertItemExample::Terminar));
    c.fader = Handle<Object>(&kit::fader(app));
}

}  // namespace ondrel
