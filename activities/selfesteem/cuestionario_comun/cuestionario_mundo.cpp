/*
 * Builds the screens that the questionnaires have in common and leaves their behaviour to
 * callbacks from the caller. mundoCuestionario comes first, because the other builders hang their
 * parts on the canvases it returns: tiraPaginas puts a strip on the pages canvas, paginaTira adds
 * pages to it, and paginasDePares or paginaTexto fill them. resumenDe fills the summary canvas and
 * ties its lines and buttons to the questionnaire's controller. Positions are in units of a 1280 x
 * 720 area with its origin in the centre and y upwards, whatever the camera's size.
 */
#include "activities/selfesteem/cuestionario_comun/cuestionario_mundo.h"

#include <algorithm>

#include "activities/selfesteem/cuestionario_comun/cuestionario_comun.h"
#include "core/actividad/actividad.h"
#include "core/screens/reproductor_aleatorio.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/snap_strip.h"
#include "engine/ui/text.h"

namespace ondrel::autoestima {

using engine::Handle;
using engine::Object;
namespace color = actividad::color;

namespace {

constexpr float kBanda = 96;
// Serves as the strip's width, its page step and the width of each page, so one page exactly fills
// the strip; the three have to change together.
constexpr float kAnchoPagina = 1000;
// "Seleccionar" ends on this colour and "Deseleccionar" starts from it.
constexpr engine::Color kElegida = engine::Color::bytes(178, 235, 242);

Object& lienzoMundo(engine::App& app, const std::string& name, float altura, engine::Color fondo, float orto) {
    Object& o = app.createObject(name);
    o.transform.localPosition = {0, altura, 0};
    engine::rectOf(o).setSize({1280, 720});
    auto& c = o.addComponent<engine::Canvas>();
    c.mode = engine::Canvas::Mode::World;
    // The camera sees 2 * orto world units in height, and this scale makes the canvas's 720 units
    // span just that. With orto 240 a unit is 2/3 of a world unit, so the canvas is 480 high and
    // about 853 wide, the 16:9 shape the camera is fitted to.
    c.worldUnitsPerUnit = 2 * orto / 720.f;
    actividad::panel(o, "Fondo", fondo).raycastTarget = false;
    return o;
}

// Bands over whatever the camera sees above and below the reference area on
// a screen narrower than it (the other view lies right below), taking the
// taps there, in the screen's cream: on an upright screen the title band
// stays a band, not a third of the screen in the area's colour.
void marcoDeVista(Object& pantalla) {
    // Boxes are placed by their centre, so the upper band runs from 360, the edge of the reference
    // area, up to 4360, and the lower one from -360 down to -4360. The inner edges must stay at
    // 360 and -360, or the bands would cover the pages.
    constexpr float kAlto = 4000;
    actividad::image(pantalla, "MarcoArriba", {0, 360 + kAlto / 2, 3 * kAlto, kAlto}, color::fondo);
    actividad::image(pantalla, "MarcoAbajo", {0, -360 - kAlto / 2, 3 * kAlto, kAlto}, color::fondo);
}

}  // namespace

MundoCuestionario mundoCuestionario(engine::App& app, int actividad, const std::string& titulo,
                                    const std::string& tituloResumen, float orto) {
    addActivityMusic(app);
    Object& camara = app.createObject("Main Camera");
    camara.transform.localPosition = {0, 0, -20};
    auto& cam = camara.addComponent<engine::Camera>();
    cam.orthographicSize = orto;
    cam.minAspect = 16.f / 9.f;  // fitted to the width: no screen shape crops the pages
    cam.background = color::fondo;

    Object& paginas = lienzoMundo(app, "CanvasPaginas", 0, color::fondo, orto);
    actividad::topBand(paginas, color::autoestima, kBanda);
    // The band fills the top 96 units, 264 to 360, so its middle is 360 - 48 = 312. The title
    // spans x -350 to 350 and the phase text 480 to 640, the right edge, which keeps the two
    // apart.
    actividad::heading(paginas, "Titulo", titulo, {0, 360 - kBanda / 2, 700, kBanda - 10}, actividad::kFontTitulo - 8);
    engine::Text& fase = actividad::label(
        paginas, "TextoFase", "", {560, 360 - kBanda / 2, 160, kBanda - 10},
        {actividad::kFontBoton, color::textoClaro, engine::Text::Align::MiddleCenter, true});
    // One view height lower, so the two canvases meet without a gap or overlap: with orto 240 the
    // pages cover 240 to -240 and the summary -240 to -720.
    Object& resumen = lienzoMundo(app, "CanvasResumen", -2 * orto, kPizarra, orto);
    actividad::topBand(resumen, color::autoestima, kBanda);
    actividad::heading(resumen, "TituloResumen", tituloResumen, {0, 360 - kBanda / 2, 700, kBanda - 10},
                       actividad::kFontTitulo - 8);

    Object& pantalla = actividad::screenCanvas(app, "CanvasPantalla", 10);
    marcoDeVista(pantalla);
    leaveActivityDialog(pantalla, actividad, Area::kAutoestima.submenu);
    return {camara, paginas, resumen, fase};
}

// The strip is 540 high around -30 and so covers 240 to -300, clear of the title band, whose lower
// edge is at 264.
engine::SnapStrip& tiraPaginas(Object& canvas, bool swipes) {
    return actividad::tiraPaginas(canvas, "Paginas", {0, -30, kAnchoPagina, 540},
                                  {.anchoPagina = kAnchoPagina, .swipes = swipes});
}

// `i` counts from 0 while the name counts from 1. The page becomes a child of the scroll content,
// so the strip must already have its scrollRect and content; only the size is set here.
Object& paginaTira(engine::SnapStrip& strip, int i) {
    Object& contenido = strip.scrollRect->content->object();
    Object& p = contenido.app().createObject("Pagina" + std::to_string(i + 1), &contenido);
    engine::rectOf(p).setSize({kAnchoPagina, 540});
    return p;
}

// With the default width of 760 the question is 900 wide and fits the 1000 of a page; a width
// above 860 would make it overhang.
PaginaTexto paginaTexto(Object& pagina, const ContentFile& content, std::function<void()> alCambiar,
                        std::function<void()> alContinuar, float ancho) {
    actividad::label(pagina, "Pregunta", actividad::contentText(content, "pregunta", ""), {0, 120, ancho + 140, 120},
                     {actividad::kFontBoton, color::texto, engine::Text::Align::MiddleCenter, true});
    Object& campo = campoTexto(pagina, {0, 0, ancho, 90}, std::move(alCambiar));
    Boton& continuar = actividad::textButton(pagina, "BotonContinuar",
                                             actividad::contentText(content, "botonContinuar", "Continuar"),
                                             {0, -140, 320, 90}, std::move(alContinuar));
    // Nothing here enables the button again: the caller has to do it from `alCambiar`, by what the
    // field holds at that moment.
    continuar.Disable();
    return {campo, continuar};
}

void controlesResumen(Object& resumen, const ContentFile& content, std::function<void()> regresar,
                      std::function<void()> terminar, float y) {
    actividad::textButton(resumen, "BotonRegresar", actividad::contentText(content, "botonRegresar", "Regresar"),
                          {-200, y, 300, 84}, std::move(regresar));
    actividad::textButton(resumen, "BotonTerminar", actividad::contentText(content, "botonTerminar", "Terminar"),
                          {200, y, 300, 84}, std::move(terminar));
}

// The handler passes the tapped card itself to `alTocar`, so one function can serve all the cards;
// an empty `alTocar` makes a tap do nothing.
Object& imagenCuestionario(Object& parent, int k, const std::string& sprite, const std::string& caption,
                           actividad::Box b, std::function<void(Object&)> alTocar) {
    engine::Image& card = actividad::image(parent, "Imagen" + std::to_string(k), b, engine::Color::white());
    card.cornerRadius = 28;
    Object& o = card.object();
    // The picture is the largest square that leaves 40 units of the width and 110 of the height,
    // the latter mostly for the caption. A 400 x 420 card gives min(360, 310) = 310: the picture
    // spans y -120 to 190 and the caption below it -206 to -130.
    const float lado = std::min(b.w - 40, b.h - 110);
    actividad::image(o, "Dibujo", {0, 35, lado, lado}, engine::Color::white(), sprite, caption).raycastTarget = false;
    engine::Text& t = actividad::label(o, "Texto", caption, {0, -b.h / 2 + 42, b.w - 20, 76},
                                       {actividad::kFontCuerpo, color::texto, engine::Text::Align::MiddleCenter, true});
    // Captions come from the content, so any markup signs in them show as plain characters.
    t.richText = false;
    auto& anim = o.addComponent<engine::Animator>();
    engine::AnimClip elegir = engine::clips::colorChange(engine::Color::white(), kElegida, 0.15f);
    engine::clips::append(elegir, engine::clips::scalePop(1, 1.08f, 1.05f, 0.15f));
    anim.addState("Seleccionar", elegir);
    // Starts from the colour and the 1.05 scale that "Seleccionar" ends on. If one clip changes,
    // the other must follow, or the card jumps when it is released.
    engine::AnimClip soltar = engine::clips::colorChange(kElegida, engine::Color::white(), 0.15f);
    engine::clips::append(soltar, engine::clips::scalePop(1.05f, 1, 1, 0.15f));
    anim.addState("Deseleccionar", soltar);
    o.addComponent<EventoBotonScript>().myEvent.add([alTocar = std::move(alTocar)](Object& self) {
        if (alTocar) alTocar(self);
    });
    return o;
}

std::vector<Handle<Object>> paginasDePares(engine::SnapStrip& strip, const ContentFile& content,
                                           std::function<void(Object&)> alTocar) {
    constexpr size_t kImagenes = 12;
    std::vector<ContentFile> imagenes = content.objects("imagenes");
    // The loops below read indexes 0 to 11, so a short list is logged and filled up with empty
    // entries, which give cards without picture or caption instead of a read past the end. Entries
    // after the twelfth are ignored.
    if (imagenes.size() < kImagenes) {
        engine::Log::write("Contenido " + content.where() + ": \"imagenes\" tiene " + std::to_string(imagenes.size()) +
                           " de 12");
        imagenes.resize(kImagenes, ContentFile(content.where()));
    }
    std::vector<Handle<Object>> todas;
    for (int k = 0; k < 6; ++k) {
        Object& pagina = paginaTira(strip, k);
        for (int j = 0; j < 2; ++j) {
            // Page 3 with j = 1 gives 7, so "Imagen7" is also element 7 of the returned list;
            // callers can rely on this order. The cards are 400 wide around -230 and 230, which
            // leaves 60 units between them.
            const int i = 2 * k + j;
            const ContentFile& d = imagenes[static_cast<size_t>(i)];
            todas.emplace_back(&imagenCuestionario(pagina, i, d.text("imagen", ""), d.text("texto", ""),
                                                   {j == 0 ? -230.f : 230.f, 0, 400, 420}, alTocar));
        }
    }
    return todas;
}

Object& flechaCuestionario(Object& parent, const std::string& name, bool adelante, actividad::Box b,
                           std::function<void()> alTocar) {
    Object& o = actividad::arrow(parent, name, adelante, b, std::move(alTocar));
    auto& anim = o.addComponent<engine::Animator>();
    anim.addState("Habilitar", actividad::arrowState(true));
    anim.addState("Deshabilitar", actividad::arrowState(false));
    return o;
}

Object& campoTexto(Object& parent, actividad::Box b, std::function<void()> alCambiar) {
    engine::Image& img = actividad::image(parent, "InputText", b, engine::Color::white());
    img.cornerRadius = 20;
    Object& o = img.object();
    // The text box keeps 20 units free at the left, and 20 plus kAnchoContador at the right, so
    // typed letters stay out of the counter's place. Moving the centre by half that width is what
    // holds the left edge still.
    engine::Text& t = actividad::label(
        o, "Texto", "", {-actividad::kAnchoContador / 2, 0, b.w - 40 - actividad::kAnchoContador, b.h - 16},
        {actividad::kFontBoton, color::texto, engine::Text::Align::MiddleLeft, false});
    t.richText = false;
    auto& field = o.addComponent<engine::InputField>();
    field.textComponent = Handle<engine::Text>(&t);
    actividad::limiteVisible(field, kLimiteRespuesta);
    // The new text is not passed on, so `alCambiar` has to read it from the field.
    field.onValueChanged.add([alCambiar = std::move(alCambiar)](const std::string&) {
        if (alCambiar) alCambiar();
    });
    auto& anim = o.addComponent<engine::Animator>();
    // The flash ends on white, the field's own colour, so it leaves no tint behind.
    anim.addState("Blink",
                  engine::clips::colorChange(engine::Color::bytes(255, 138, 128), engine::Color::white(), 0.6f));
    return o;
}

namespace {

// The summary's lines top to bottom: one column of up to ten, or two of
// half as many each, the first column first.
struct Rejilla {
    int columnas, filas;
    float ancho, paso;
};

constexpr float kArribaResumen = 225;
// A typed answer in a two-column summary takes both columns' width.
constexpr float kAnchoRespuesta = 1220;

// Rows are rounded up: 15 lines give two columns of 8 rows, the second one short. The step is 48
// unless the rows would then need more than 440 units: 10 rows get 44. For n = 0 `filas` is 0, and
// lugarLinea, which divides by it, must not be called; the loops over the lines then never reach
// it.
Rejilla rejilla(int n) {
    const int columnas = n > 10 ? 2 : 1;
    const int filas = (n + columnas - 1) / columnas;
    return {columnas, filas, columnas == 1 ? 1000.f : 600.f, std::min(48.f, 440.f / static_cast<float>(filas))};
}

actividad::Box lugarLinea(const Rejilla& r, int i) {
    const int col = i / r.filas, fila = i % r.filas;
    const float x = r.columnas == 1 ? 0.f : (col == 0 ? -310.f : 310.f);
    return {x, kArribaResumen - r.paso * static_cast<float>(fila), r.ancho, r.paso};
}

}  // namespace

std::vector<Handle<engine::Text>> lineasResumen(Object& resumen, int n, bool rich, std::function<void()> alTocar) {
    engine::Image& toque = actividad::image(resumen, "ToqueResumen", {0, 10, 1280, 520}, color::transparente);
    // Without `alTocar` the area is still created, but it gets no button.
    if (alTocar) toque.object().addComponent<engine::Button>().onClick.add(std::move(alTocar));
    const Rejilla r = rejilla(n);
    std::vector<Handle<engine::Text>> lineas;
    for (int i = 0; i < n; ++i) {
        engine::Text& t = actividad::label(resumen, "Linea" + std::to_string(i + 1), "", lugarLinea(r, i),
                                           {n > 10 ? actividad::kFontPequena : actividad::kFontCuerpo,
                                            engine::Color::white(), engine::Text::Align::MiddleLeft, true});
        t.richText = rich;
        t.outline = true;
        // A long line shrinks to fit its box, down to the least size a
        // child reads; each word stays whole.
        auto& ajuste = t.object().addComponent<actividad::AjustarTexto>();
        // The label's own size is the upper limit, so a short line keeps it; past ten lines that
        // is already the small font.
        ajuste.tamanoMaximo = t.fontSize;
        ajuste.tamanoMinimo = engine::Text::kLeastSize;
        ajuste.palabrasEnteras = true;
        lineas.emplace_back(&t);
    }
    return lineas;
}

// Undoes the move made by lineaRespuesta. The grid is worked out from the list's size, so the
// whole list has to be passed, not a part of it; empty handles are skipped but still count.
void lineasEnSuLugar(const std::vector<Handle<engine::Text>>& lineas) {
    const Rejilla r = rejilla(static_cast<int>(lineas.size()));
    for (size_t i = 0; i < lineas.size(); ++i)
        if (lineas[i]) actividad::place(lineas[i]->object(), lugarLinea(r, static_cast<int>(i)));
}

// The answer comes last, so the lines after it are empty: beside a short
// first column it takes that column's next row, else the row under both.
Handle<engine::Text> lineaRespuesta(const std::vector<Handle<engine::Text>>& lineas, int i) {
    Handle<engine::Text> l = lineaEn(lineas, i);
    const Rejilla r = rejilla(static_cast<int>(lineas.size()));
    if (!l || r.columnas == 1) return l;
    // With 20 lines there are 10 rows of 44. An answer at i = 3 stays on row 3, while one at i =
    // 15 goes to row 10, at 225 - 440 = -215, below both columns.
    const int fila = std::min(i, r.filas);
    actividad::place(l->object(), {0, kArribaResumen - r.paso * static_cast<float>(fila), kAnchoRespuesta, r.paso});
    return l;
}

void resumenDe(ResumenCuestionario& c, engine::Object& resumen, const ContentFile& content, int n, bool rich) {
    // The lines are appended to the controller's list, which is not cleared first, so this should
    // run once per controller.
    for (auto& l : lineasResumen(resumen, n, rich, engine::bound(c, &ResumenCuestionario::AdelantarEscribirResultado)))
        c.textoResultado.push_back(l);
    controlesResumen(resumen, content, engine::bound(c, &ResumenCuestionario::OcultarResultados),
                     engine::bound(c, [](ResumenCuestionario& r) {
                         // A tap that comes while the controller is already ending is dropped, so
                         // neither the sound nor the ending starts again.
                         if (r.terminando()) return;
                         r.AudioTerminarActividad();
                         r.SelectTerminar();
                     }));
}

}  // namespace ondrel::autoestima
