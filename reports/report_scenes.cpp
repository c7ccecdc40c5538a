// Builders of the results menu, the diary results menu and the five area
// results submenus; registration of every report page.
#include "reports/report_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "charts/chart_builder.h"
#include "core/data/activity_catalogue.h"
#include "core/widgets/ajustar_texto.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "reports/actividad_resultados_tabla.h"
#include "reports/boton_resultados_script.h"
#include "reports/general_scene.h"
#include "reports/history_scenes.h"
#include "reports/perfil_scene.h"
#include "reports/report_kit.h"
#include "reports/submenu_resultados_actividades.h"
#include "reports/submenu_resultados_apartado_controller.h"
#include "reports/submenu_resultados_script.h"

namespace ondrel {
namespace {

using engine::Color;
using engine::Handle;
using engine::Object;
namespace color = kit::color;
using Align = engine::Text::Align;

// Destinations of the activity cards: activityCard picks kUngraded for an activity with
// fixedPoints and kGraded for the others.
constexpr const char* kGraded = "ResultadosActividad";
constexpr const char* kUngraded = "ResultadosActividadNoCalificada";
constexpr const char* kAviso = "Aún no has hecho esta actividad.";

// A card's size without a place. moved() puts it somewhere on the canvas; the conversion gives a
// box centred on the origin, for code that works inside the card, such as lockOver.
struct CardBox {
    float w, h;
    kit::Box moved(float x, float y) const { return {x, y, w, h}; }
    operator kit::Box() const { return {0, 0, w, h}; }
};
constexpr CardBox kLockBox{390, 270};

Object& screen(engine::App& app, Color band, const std::string& title) {
    return reportes::screen(app, band, title).canvas;
}

// An option card: a rounded image in `c` that takes the taps, its title,
// and the "Seleccionar" pop.
engine::Image& optionCard(Object& parent, const std::string& name, const std::string& text, kit::Box b, Color c,
                          Object& menu, const std::string& destino) {
    // The title child must keep the name "Texto": lockOver, activityCard and the area builders
    // find it by that name to copy, move or resize it.
    engine::Image& card = kit::image(parent, name, b, c);
    card.cornerRadius = 26;
    kit::label(card.object(), "Texto", text, {0, 0, b.w - 30, b.h - 20},
               {kit::kFontCuerpo, color::textoClaro, Align::MiddleCenter, true});
    card.object().addComponent<engine::Animator>().addState("Seleccionar", engine::clips::scalePop(1, 1.06f, 1, 0.3f));
    auto& s = card.object().addComponent<botonResultadosScript>();
    // This handle receives the menu's root object, the one that holds the page's script, and not a
    // scrolling container.
    s.ScrollContenido = Handle<Object>(&menu);
    s.Destino = destino;
    s.BotonAnimar = Handle<Object>(&card.object());
    return card;
}

// A dimming image over a card and its notice text; neither takes taps.
struct Candado {
    // The two are siblings under the card, so hiding the dimming does not hide the notice; each
    // has to be switched by itself. The repeated title is a child of the dimming and goes with it.
    Object& opaca;
    Object& aviso;
};
// Height of the title strip at the top of a lock. lockOver and listaFaltantes both subtract it,
// and their boxes match only while they share it.
constexpr float kTituloCandado = 40;
// The dimming is opaque, so the card's own title does not show through the
// notice: the title is written again at the top of the dimming (hidden with
// it), white on the dimmed colour like every card's title, and the notice
// fills the rest.
Candado lockOver(engine::Image& card, const std::string& name, kit::Box b, bool ajustar = true) {
    const Color c = card.color, t = color::texto;
    // Each channel moves 55% of the way from the card's colour to the text colour: 0.8 towards 0.2
    // gives 0.8 - 0.33 = 0.47.
    const Color dim{c.r + (t.r - c.r) * 0.55f, c.g + (t.g - c.g) * 0.55f, c.b + (t.b - c.b) * 0.55f, 1};
    engine::Image& opaca = kit::image(card.object(), "ImagenOpaca" + name, {0, 0, b.w, b.h}, dim);
    opaca.cornerRadius = card.cornerRadius;
    opaca.raycastTarget = false;
    // The title is copied once, at build time, so the card must already have its final text.
    // Without a "Texto" child the strip stays blank.
    const Object* propio = card.object().childByName("Texto");
    const engine::Text* texto = propio ? propio->getComponent<engine::Text>() : nullptr;
    std::string nombre = texto ? texto->text : "";
    std::replace(nombre.begin(), nombre.end(), '\n', ' ');  // one line over the notice
    engine::Text& titulo = kit::label(opaca.object(), "Titulo" + name, nombre,
                                      {0, b.h / 2 - 8 - kTituloCandado / 2, b.w - 24, kTituloCandado},
                                      {kit::kFontPequena - 4, color::textoClaro, Align::MiddleCenter, true});
    titulo.raycastTarget = false;
    // The notice begins where the title strip ends. On a card 270 high the title covers y 87 to
    // 127, and the notice, 214 high and centred at -20, covers -127 to 87.
    engine::Text& aviso = kit::label(card.object(), name + "Text", "",
                                     {0, -kTituloCandado / 2, b.w - 24, b.h - 16 - kTituloCandado},
                                     {kit::kFontPequena, color::textoClaro, Align::MiddleCenter, true});
    // The notice runs long: it shrinks to fit its card.
    if (ajustar) {
        auto& fit = aviso.object().addComponent<AjustarTexto>();
        fit.tamanoMaximo = kit::kFontPequena;
        fit.tamanoMinimo = 14;
    }
    return {opaca.object(), aviso.object()};
}

// The profile's notice as a list: its first line (the heading) in the
// notice's own label at the top, and under it a row for each missing
// activity, a dot before it and a rule over it ("Filas/Faltante1" ...,
// filled by the results menu).
void listaFaltantes(Object& aviso, kit::Box b) {
    // The same width and height lockOver gave the notice, 366 by 214 for kLockBox. The two
    // formulas must change together, or the rows leave the notice's area.
    const float w = b.w - 24, h = b.h - 16 - kTituloCandado;
    constexpr float kFila = 36, kLetra = kit::kFontPequena - 4;
    auto& encabezado = *aviso.getComponent<engine::Text>();
    encabezado.fontSize = static_cast<int>(kLetra);
    encabezado.alignment = Align::UpperCenter;
    // The container has the notice's size and centre, so the rows are placed from the middle of
    // the notice.
    Object& filas = aviso.app().createObject("Filas", &aviso);
    kit::place(filas, {0, 0, w, h});
    Color regla = color::textoClaro;
    regla.a = 0.45f;
    for (int i = 0; i < SubmenuResultadosScript::kMaxFaltantes; ++i) {
        // One row height is left free at the top for the heading, and half a row leads to the
        // centre. With h = 214 the rows are centred at 53, 17, -19 and so on, so the row count and
        // kFila have to be weighed against that height.
        const float y = h / 2 - kFila - kFila / 2 - static_cast<float>(i) * kFila;
        // The row is moved 14 to the right and is 28 narrower than the notice, which frees the
        // left margin for the dot and keeps the right edge at the notice's own.
        engine::Text& fila = kit::label(filas, "Faltante" + std::to_string(i + 1), "", {14, y, w - 28, kFila},
                                        {static_cast<int>(kLetra), color::textoClaro, Align::MiddleLeft, false});
        Object& o = fila.object();
        engine::Image& punto = kit::image(o, "Punto", {-(w - 28) / 2 - 12, 0, 8, 8}, color::textoClaro);
        punto.cornerRadius = 4;
        punto.raycastTarget = false;
        // Placed at the row's top edge, so the first rule separates the heading from the list.
        kit::image(o, "Regla", {-7, kFila / 2, w - 14, 2}, regla).raycastTarget = false;  // between the rows
        // Rows start hidden. Dot and rule are children of the row, so they appear and disappear
        // with it.
        o.setActive(false);
    }
}

// Fills row by row from the top left, with the columns centred on x = 0. `top` is the centre of
// the first row, not its upper edge. With 3 columns of 340, x0 is -364, and index 4 falls in
// column 1 of row 1: x = 0, y = top - (h + 24).
kit::Box gridBox(size_t i, size_t columns, float w, float h, float top) {
    const float col = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
    const float gap = 24;
    const float x0 = -(static_cast<float>(columns) - 1) * (w + gap) / 2;
    return {x0 + col * (w + gap), top - row * (h + gap), w, h};
}

// Root shared by the results menu and the diary menu. The caller still has to set the fader and,
// depending on the page, the lock handles or submenuDiario.
SubmenuResultadosScript& menuRoot(engine::App& app) {
    Object& root = app.createObject("SubmenuResultadosScript");
    kit::audioSource(root);
    auto& s = root.addComponent<SubmenuResultadosScript>();
    s.salirActividad = engine::AudioClip::load("salir", 0.5f);
    s.cambiarIteracion = engine::AudioClip::load("click", 0.2f);
    return s;
}

void buildSubmenuResultados(engine::App& app) {
    const ContentFile content = kit::loadContent("SubmenuResultados");
    reportes::camera(app);
    auto& s = menuRoot(app);
    Object& canvas = screen(app, Color::bytes(109, 76, 65), kit::contentText(content, "titulo", "Mis resultados"));
    backButton(canvas, "MenuDeOpciones");

    struct Opcion {
        const char* objeto;
        const char* texto;
        const char* escena;
        Color c;
    };
    // The order matters: the locks and the script's handles below take cards[1] as the profile and
    // cards[2] as the diary. `objeto` is both the content key and part of the card's name.
    const Opcion opciones[] = {
        {"ResultadosGenerales", "Resultados generales", "ResultadosGenerales", color::acento},
        {"Perfil", "Mi perfil", "PerfilResultados", Color::bytes(0, 137, 123)},
        {"Diario", "Mi diario de emociones", "SubmenuResultadosDiarioDeEmociones", Color::bytes(0, 105, 92)},
    };
    // The three report options on top, the five areas below.
    std::vector<engine::Image*> cards;
    // Centres at -410, 0 and 410; with cards 390 wide, 20 units stay between them.
    float x = -410;
    for (const Opcion& o : opciones) {
        cards.push_back(&optionCard(canvas, std::string("Boton") + o.objeto,
                                    kit::contentText(content, o.objeto, o.texto), kLockBox.moved(x, 92), o.c,
                                    s.object(), o.escena));
        x += 410;
    }
    // The five areas in one size of letter: as large as the longest word
    // ("Reconocimiento") lets every card.
    constexpr float kPasoArea = 246, kAnchoArea = 236;
    // Five cards centred on the canvas, from -492 to 492. The start is fixed for five, so a
    // different number of areas would leave the row off centre.
    x = -2 * kPasoArea;
    std::vector<engine::Text*> nombres;
    for (const AreaInfo& a : areas()) {
        // One name serves as object name, content key and destination. registerAreas gets it from
        // the same function, which keeps the card and the registered scene in step.
        const std::string scene = reportes::submenuDeApartado(a.apartado);
        engine::Image& card = optionCard(canvas, "Boton" + scene, kit::contentText(content, scene, std::string(a.name)),
                                         {x, -200, kAnchoArea, 200}, kit::areaColor(a.apartado), s.object(), scene);
        engine::Object& texto = *card.object().childByName("Texto");
        // Widens the title from the 206 units optionCard gave it to 220, so long words need less
        // shrinking.
        kit::place(texto, {0, 0, kAnchoArea - 16, 180});
        engine::Text& nombre = *texto.getComponent<engine::Text>();
        nombre.fontSize = kit::kFontPequena;
        nombres.push_back(&nombre);
        x += kPasoArea;
    }
    // Runs after the loop because the common size depends on all the names, each already with its
    // text, starting size and final box.
    reportes::nombresSinCortes(nombres);
    // The profile's notice goes without AjustarTexto, since listaFaltantes gives its heading and
    // rows a fixed size.
    const Candado perfil = lockOver(*cards[1], "Perfil", kLockBox, false);
    listaFaltantes(perfil.aviso, kLockBox);
    const Candado diario = lockOver(*cards[2], "Diario", kLockBox);
    s.PerfilText = Handle<Object>(&perfil.aviso);
    s.ImagenOpacaPerfil = Handle<Object>(&perfil.opaca);
    s.ImagenBotonPerfil = Handle<engine::Image>(cards[1]);
    s.DiarioText = Handle<Object>(&diario.aviso);
    s.ImagenOpacaDiario = Handle<Object>(&diario.opaca);
    s.ImagenBotonDiario = Handle<engine::Image>(cards[2]);
    s.fader = Handle<Object>(&kit::fader(app));
}

void buildSubmenuDiario(engine::App& app) {
    const ContentFile content = kit::loadContent("SubmenuResultadosDiarioDeEmociones");
    reportes::camera(app);
    auto& s = menuRoot(app);
    // Both menus use the same script; this flag is what tells it that it runs on the diary page.
    s.submenuDiario = true;
    Object& canvas = screen(app, Color::bytes(0, 105, 92),
                            kit::contentText(content, "titulo", "Mi diario de emociones"));
    backButton(canvas, "SubmenuResultados");
    size_t i = 0;
    // The options come from the content file, and their order there decides their place: the first
    // three at x -364, 0 and 364, a fourth at the start of a second row, at y = 20 - 284 = -264.
    for (const ContentFile& o : content.objects("opciones")) {
        const kit::Box b = gridBox(i++, 3, 340, 260, 20);
        optionCard(canvas, "Boton" + o.text("objeto", "Opcion"), o.text("texto", ""), b, Color::bytes(0, 137, 123),
                   s.object(), o.text("escena", ""));
    }
    // Another number of options is only logged; the page is still built with those it found.
    if (i != 3)
        engine::Log::write("Contenido de SubmenuResultadosDiarioDeEmociones: " + std::to_string(i) + " opciones de 3");
    s.fader = Handle<Object>(&kit::fader(app));
}

// One activity card: the image that takes taps, its name, and the notice
// shown while the activity was never done.
SubmenuResultadosActividades::Tarjeta activityCard(Object& canvas, Object& menu, const ActivityInfo& a, kit::Box b,
                                                   const std::string& aviso) {
    const std::string word(palabraActividad(a.apartado, a.actividad));
    engine::Image& card = optionCard(canvas, word + "Boton", std::string(a.name), b, kit::areaColor(a.apartado), menu,
                                     a.fixedPoints ? kUngraded : kGraded);
    auto& s = *card.object().getComponent<botonResultadosScript>();
    // Many activity cards share the same two destinations, so the area and activity numbers are
    // what tells one card from another.
    s.Apartado = a.apartado;
    s.Actividad = a.actividad;
    // The notice darkens the card's lower half; the name stays readable above it.
    Color dim = color::texto;
    // Unlike the opaque lock of the main menu, this band lets the card's colour show through; the
    // name sits above it and needs no repeating.
    dim.a = 0.75f;
    // Centred a quarter of the height below the middle, the band covers exactly the lower half: on
    // a card 160 high, y -80 to 0. The name is placed in the mirrored box, 0 to 80.
    engine::Image& texto = kit::image(card.object(), word + "Texto", {0, -b.h / 4, b.w, b.h / 2}, dim);
    texto.cornerRadius = 20;
    texto.raycastTarget = false;
    kit::label(texto.object(), "Aviso", aviso, {0, 0, b.w - 20, b.h / 2},
               {kit::kFontPequena, color::textoClaro, Align::MiddleCenter, false});
    // The band starts hidden; the returned handle lets the page's script show it.
    texto.object().setActive(false);
    Object& name = *card.object().childByName("Texto");
    kit::place(name, {0, b.h / 4, b.w - 20, b.h / 2});
    name.getComponent<engine::Text>()->fontSize = kit::kFontPequena;
    return {Handle<Object>(&texto.object()), Handle<engine::Image>(&card)};
}

// One builder serves every area: colour, title, grid and cards follow from `area`, and `scene`
// selects the content file.
void buildAreaResultados(engine::App& app, const AreaInfo& area, const std::string& scene) {
    const ContentFile content = kit::loadContent(scene);
    reportes::camera(app);
    Object& root = app.createObject("SubmenuResultadosActividades");
    kit::audioSource(root);
    auto& s = root.addComponent<SubmenuResultadosActividades>();
    s.Apartado = area.apartado;
    s.select = engine::AudioClip::load("salir", 0.5f);
    s.cambiarIteracion = engine::AudioClip::load("click", 0.2f);
    auto& companion = root.addComponent<SubmenuResultadosApartadoController>();
    companion.Apartado = area.apartado;

    Object& canvas = screen(app, kit::areaColor(area.apartado),
                            kit::contentText(content, "titulo", "Resultados: " + std::string(area.name)));
    backButton(canvas, "SubmenuResultados");
    const std::string aviso = kit::contentText(content, "aviso", kAviso);
    // Areas with more than six activities get four columns of smaller cards. With the gaps of 24,
    // a full row is 4 * 290 + 72 = 1232 wide, against 3 * 370 + 48 = 1158 with three columns.
    const size_t columns = area.activityCount > 6 ? 4 : 3;
    const float w = columns == 4 ? 290.f : 370.f, h = area.activityCount > 6 ? 160.f : 200.f;
    size_t i = 0;
    for (const ActivityInfo& a : activities()) {
        // Activities of other areas are skipped before `i` advances, so the grid has no holes. The
        // first row's centre is 220 - h / 2, which puts its upper edge at 220 for both card
        // heights.
        if (a.apartado != area.apartado) continue;
        // The first row starts below the title band.
        s.tarjetas.push_back(activityCard(canvas, root, a, gridBox(i++, columns, w, h, 220 - h / 2), aviso));
    }
    // The card is taken by position, so this relies on "Yo soy" being the first activity of area 0
    // in the catalogue. In other areas the companion's label handle stays unset.
    if (area.apartado == 0 && !s.tarjetas.empty()) {
        // The card's upper half holds its name on one line and, under it,
        // the finished label, both above the notice band.
        Object& yoSoy = s.tarjetas[0].boton->object();
        constexpr float kLinea = 44;
        // With h = 200 the name covers y 56 to 100 and the finished label, centred at 28, covers
        // 13 to 43, clear of the notice that begins at 0 and goes down.
        kit::place(*yoSoy.childByName("Texto"), {0, h / 2 - kLinea / 2, w - 20, kLinea});
        companion.terminadaYoSoy = Handle<engine::Text>(
            &kit::label(yoSoy, "terminadaYoSoy", "No terminada", {0, (h / 2 - kLinea) / 2, w - 20, 30},
                        {kit::kFontPequena, color::textoClaro, Align::MiddleCenter, true}));
    }
    s.fader = Handle<Object>(&kit::fader(app));
}

void registerAreas(engine::App& app) {
    for (const AreaInfo& a : areas()) {
        const std::string scene = reportes::submenuDeApartado(a.apartado);
        // Area and name are captured by value because the builder runs when the scene is loaded,
        // after the loop's variables are gone.
        app.registerScene(scene, [a, scene](engine::App& app) { buildAreaResultados(app, a, scene); });
    }
}

}  // namespace

// Only registers the builders; a page is created when its scene is loaded. The names must match,
// letter for letter, the destinations given to the option cards and back buttons.
void registerReportScenes(engine::App& app) {
    app.registerScene("SubmenuResultados", buildSubmenuResultados);
    app.registerScene("SubmenuResultadosDiarioDeEmociones", buildSubmenuDiario);
    registerAreas(app);
    registerHistoryScenes(app);
    app.registerScene("ResultadosGenerales", buildResultadosGenerales);
    app.registerScene("PerfilResultados", buildPerfilResultados);
}

}  // namespace ondrel
