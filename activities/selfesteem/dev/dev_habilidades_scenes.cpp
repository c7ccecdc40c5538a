// The earlier "Mis habilidades son..." screens as developer scenes. The
// pictures and the question come from the skills questionnaire's content;
// the summary lines are each component's own.
#include "activities/selfesteem/dev/dev_habilidades_scenes.h"

#include <string>
#include <vector>

#include "activities/selfesteem/cuestionario_comun/cuestionario_mundo.h"
#include "activities/selfesteem/dev/actividad_mis_habilidades_son_controller.h"
#include "activities/selfesteem/dev/autoestima_mis_habilidades_son_scroll.h"
#include "activities/selfesteem/dev/boton_mis_habilidades_son_script.h"
#include "activities/selfesteem/dev/button_scroll_controller_mhs.h"
#include "activities/selfesteem/dev/mis_habilidades_son_resultados_script.h"
#include "activities/selfesteem/dev/scroll_control_mhs.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace ondrel {

using engine::Handle;
using engine::Object;
namespace color = actividad::color;

namespace {

constexpr int kActividad = 1;
// The summaries are given one line more than this, the 20 their components check for at start.
constexpr int kHabilidades = 19;
constexpr float kGrosorMarco = 6;

// The carousel's pictures lie kPaso reference units apart, and its camera
// is sized so that this is 14.4 world units: just under twice the 7.3 units
// within which an item snaps. Wherever the strip rests, the nearest item
// (or, in a 0.2-unit band halfway, the one before it) is drawn to the centre.
constexpr float kPaso = 420;
constexpr float kSeparacion = 14.4f;
// 14.4 / 420 is about 0.0343 world units to a reference unit, so the half height comes to about
// 12.34. Changing kPaso resizes the camera and leaves the 14.4 spacing, and so the snapping, as it
// was.
constexpr float kOrtoCarrusel = kSeparacion / kPaso * 360;  // half the 720 reference units, in world units
constexpr float kAltoCarrusel = 500;
constexpr float kYFila = 40;         // height of the pictures and the field in the strip
constexpr float kAltoLeyenda = 112;  // three lines of a caption in the strip

struct Contenido {
    ContentFile content;
    std::vector<std::string> sprites;  // one a skill
};

Contenido contenido() {
    ContentFile content = actividad::loadContent("Autoestima_Habilidades");
    // The picture names are read before the return moves `content` away; after the move there
    // would be nothing dependable to read.
    std::vector<std::string> sprites = actividad::textos(content, "imagenes", kHabilidades);
    return {std::move(content), std::move(sprites)};
}

// The four frame lines "Borde1".."Borde4" of a picture w x h, along its edges.
std::vector<Handle<engine::Image>> marco(Object& imagen, float w, float h, engine::Color c) {
    // Top, bottom, left, right. Each line is centred half its thickness inside the edge, so the
    // frame never grows past the picture: at 300 x 300 the top one lies at y 147 and covers 144 to
    // 150.
    const actividad::Box lados[4] = {{0, h / 2 - kGrosorMarco / 2, w, kGrosorMarco},
                                     {0, -h / 2 + kGrosorMarco / 2, w, kGrosorMarco},
                                     {-w / 2 + kGrosorMarco / 2, 0, kGrosorMarco, h},
                                     {w / 2 - kGrosorMarco / 2, 0, kGrosorMarco, h}};
    std::vector<Handle<engine::Image>> lineas;
    for (int i = 0; i < 4; ++i) {
        engine::Image& l = actividad::image(imagen, "Borde" + std::to_string(i + 1), lados[i], c);
        // The lines lie over the picture's edge; as pointer targets they would take the taps that
        // land there.
        l.raycastTarget = false;
        lineas.emplace_back(&l);
    }
    return lineas;
}

// The caption of a picture: a box `alto` high, its centre at `y` from the picture's.
engine::Text& leyenda(Object& imagen, const std::string& texto, float y, float alto = 70,
                      engine::Text::Align align = engine::Text::Align::MiddleCenter) {
    engine::Text& t = actividad::label(imagen, "Texto", texto, {0, y, 400, alto},
                                       {actividad::kFontCuerpo, color::texto, align});
    // Captions come from lists of plain text, so anything that looks like markup in them is shown
    // as written.
    t.richText = false;
    return t;
}

// ---- the paged screen -------------------------------------------------------

void paginaImagen(Object& pagina, int k, const std::string& sprite, const std::string& texto,
                  Handle<AutoestimaMisHabilidadesSonScroll> h) {
    engine::Image& tarjeta = actividad::image(pagina, "Tarjeta", {0, 10, 440, 440}, color::fondoPanel);
    tarjeta.cornerRadius = 28;
    tarjeta.raycastTarget = false;
    Object& soporte = tarjeta.object().app().createObject("Soporte", &tarjeta.object());
    actividad::fill(soporte);
    // The number in the name is how a handler tells the pictures apart, since it receives only the
    // tapped object: "Imagen3" marks entry 3. Renaming these objects breaks the selection.
    engine::Image& img = actividad::image(soporte, "Imagen" + std::to_string(k), {0, 40, 300, 300},
                                          engine::Color::white(), sprite, texto);
    Object& o = img.object();
    marco(o, 300, 300, engine::Color::bytes(100, 100, 100));
    // The box reaches from -155 to -225 below the picture's centre, five units clear of its lower
    // edge at -150. With the picture 40 above the card's centre it ends at -185, inside the card's
    // -220.
    leyenda(o, texto, -190);
    o.addComponent<EventoBotonScript>().myEvent.bind(h, &AutoestimaMisHabilidadesSonScroll::Seleccionar);
}

}  // namespace

void buildDevHabilidadesPaginas(engine::App& app) {
    const Contenido d = contenido();
    actividad::Pantalla p = actividad::pantallaActividad(
        app, Area::kAutoestima, kActividad, actividad::contentText(d.content, "titulo", "Mis habilidades son..."));
    // Centred at -48 and 624 high, the box runs from -360, the bottom of the 720-unit screen, up
    // to 264, and leaves the top 96 units to the title.
    const actividad::Box caja{0, -48, 1280, 624};
    actividad::PagedViewOptions exterior;
    // The outer view has two pages, the pictures and the summary. With dragging and the index
    // table both off, the user cannot swipe from one to the other, and the change is left to the
    // component.
    exterior.layoutMode = actividad::LayoutMode::Linear;
    exterior.draggable = false;
    exterior.indexTable = false;
    actividad::PagedView contenidoV = actividad::pagedView(p.canvas, "Scroll contenido", caja, 2, exterior);

    actividad::PagedViewOptions interior;
    interior.layoutMode = actividad::LayoutMode::Linear;
    // The inner view is nested in the first outer page, so its pages turn without moving the outer
    // one. It keeps the default dragging and index table.
    actividad::PagedView fotos = actividad::pagedView(*contenidoV.pages[0], "Paginas", {0, 0, 1000, 600},
                                                      AutoestimaMisHabilidadesSonScroll::kPaginas, interior);
    Object& vista = fotos.scroll.object();
    actividad::audioSource(vista);
    auto& c = vista.addComponent<AutoestimaMisHabilidadesSonScroll>();
    Handle<AutoestimaMisHabilidadesSonScroll> h(&c);
    c.textoFase = Handle<engine::Text>(&p.textoFase);
    c.sel = engine::AudioClip::load("positivo1", 0.3f);
    c.des = engine::AudioClip::load("tick", 0.1f);
    c.cambiarIteracion = engine::AudioClip::load("pagina", 0.3f);

    const auto& lineas = AutoestimaMisHabilidadesSonScroll::lineas();
    // Page, sprite and caption share the index k and are read without a check, so all three lists
    // need at least kHabilidades entries.
    for (int k = 0; k < kHabilidades; ++k)
        paginaImagen(*fotos.pages[static_cast<size_t>(k)], k, d.sprites[static_cast<size_t>(k)],
                     lineas[static_cast<size_t>(k)], h);
    // The question and the field go on the last inner page. kPaginas therefore has to be greater
    // than kHabilidades, or they would land on a picture's page.
    autoestima::PaginaTexto t = autoestima::paginaTexto(
        *fotos.pages.back(), d.content, engine::bound(h, &AutoestimaMisHabilidadesSonScroll::TextChanged),
        engine::bound(h, &AutoestimaMisHabilidadesSonScroll::SeleccionarContinuar));
    c.inputText = Handle<Object>(&t.campo);
    c.botonContinuar = Handle<Boton>(&t.continuar);
    Handle<actividad::PagedScrollRect> hv(&fotos.scroll);
    // The arrows belong to the outer page, so they stay put while the pictures turn. They cover
    // 520 to 620 on either side, just outside the inner view's 500. The view is scrolled before
    // the component is told, and each handle is tested by itself, so an empty one skips only its
    // own step.
    c.botonAtras = Handle<Boton>(
        &actividad::textButton(*contenidoV.pages[0], "BotonAtras", "◀", {-570, 0, 100, 100}, [hv, h] {
            if (hv) hv->ScrollBack();
            if (h) h->CambiarIteracion();
        }));
    c.botonAdelante = Handle<Boton>(
        &actividad::textButton(*contenidoV.pages[0], "BotonAdelante", "▶", {570, 0, 100, 100}, [hv, h] {
            if (hv) hv->ScrollForward();
            if (h) h->CambiarIteracion();
        }));

    Object& resumen = *contenidoV.pages[1];
    actividad::panel(resumen, "Fondo", autoestima::kPizarra).raycastTarget = false;
    actividad::heading(resumen, "TituloResumen", actividad::contentText(d.content, "tituloResumen", "Tus habilidades"),
                       {0, 270, 700, 70}, actividad::kFontTitulo - 12);
    // The lines are appended in order, the first nineteen matching the pictures by index. The
    // bound callback lets a tap on the summary reach AdelantarEscribirResultado.
    for (auto& l :
         autoestima::lineasResumen(resumen, kHabilidades + 1, false,
                                   engine::bound(h, &AutoestimaMisHabilidadesSonScroll::AdelantarEscribirResultado)))
        c.textoResultado.push_back(l);
    // The last argument comes to -252, sixty units above the lower edge of the 624-high box.
    autoestima::controlesResumen(
        resumen, d.content, engine::bound(h, &AutoestimaMisHabilidadesSonScroll::OcultarResultados),
        engine::bound(h, &AutoestimaMisHabilidadesSonScroll::SelectTerminar), -caja.h / 2 + 60);

    // It covers the same box as the paged view and is created after it. It starts with
    // raycastTarget off, so taps pass through to the pages until that is switched on.
    engine::Image& bloqueo = actividad::image(p.canvas, "BloquearInputs", caja, color::transparente);
    bloqueo.raycastTarget = false;
    c.bloquearInputs = Handle<engine::Image>(&bloqueo);
    c.fader = Handle<Object>(&actividad::fader(app));
}

// ---- the camera screens -------------------------------------------------------

namespace {

// What the strip's builder hands back for wiring into the components. `imagenes` and `textos` have
// one entry a picture, in the same order, and `posiciones` has one more. The references point to
// objects the scene owns.
struct Carrusel {
    engine::ScrollRect& scroll;
    Object& marca;  // "PosicionImagen", at the strip's centre
    std::vector<Handle<Object>> imagenes;
    std::vector<Handle<engine::Text>> textos;
    Object& campo;
    std::vector<float> posiciones;  // the strip's position that centres each item, the field last
};

// The world with two marker objects that hold camera positions: one at the pictures, one at the
// summary. Components get the markers as handles and need no coordinates of their own.
struct Camara {
    autoestima::MundoCuestionario mundo;
    Object& arriba;  // "PosicionCamara1"
    Object& abajo;   // "PosicionCamara2"
};

Camara mundoCamara(engine::App& app, const ContentFile& content) {
    autoestima::MundoCuestionario m = autoestima::mundoCuestionario(
        app, kActividad, actividad::contentText(content, "titulo", "Mis habilidades son..."),
        actividad::contentText(content, "tituloResumen", "Tus habilidades"), kOrtoCarrusel);
    Object& arriba = app.createObject("PosicionCamara1");
    arriba.transform.localPosition = m.camara.transform.localPosition;
    Object& abajo = app.createObject("PosicionCamara2");
    // The camera shows kOrtoCarrusel above and below its centre, so twice that, about 24.69 world
    // units, is one full view down: the two views touch without overlapping.
    abajo.transform.localPosition = m.camara.transform.localPosition + engine::Vec3{0, -2 * kOrtoCarrusel, 0};
    return {m, arriba, abajo};
}

// A picture of the strip: dimmed, grey frame, its label below, an outline
// to switch on.
Object& imagenCarrusel(Object& contenido, int k, float x, const std::string& sprite, const std::string& texto,
                       engine::Text*& etiqueta) {
    engine::Image& img = actividad::image(contenido, "Imagen" + std::to_string(k), {x, kYFila, 300, 300},
                                          engine::Color::bytes(200, 200, 200), sprite, texto);
    img.outlineColor = color::acento;
    img.outlineWidth = 8;
    Object& o = img.object();
    auto& boton = o.addComponent<engine::Button>();
    // The same white for all four states keeps the button from showing a colour change of its own;
    // the look of a picture is set by its components.
    boton.colors = {engine::Color::white(), engine::Color::white(), engine::Color::white(), engine::Color::white(), 1};
    // The frame has to be made before the caption: buildDevHabilidadesCamara takes the picture's
    // first four children as its frame lines.
    marco(o, 300, 300, engine::Color::bytes(102, 102, 102));
    // A marked picture's caption is bold: the longest then takes three lines,
    // from just below the picture.
    etiqueta = &leyenda(o, texto, -160 - kAltoLeyenda / 2, kAltoLeyenda, engine::Text::Align::UpperCenter);
    return o;
}

// The strip: `textos.size()` pictures, then the question, the field and
// continue as the last item.
Carrusel carrusel(Object& canvas, const ContentFile& content, const std::vector<std::string>& sprites,
                  const std::vector<std::string>& textos, std::function<void()> continuar) {
    engine::App& app = canvas.app();
    // The number of captions sets the number of pictures. It must not be zero, since the scroll
    // positions are divided by it.
    const int n = static_cast<int>(textos.size());
    engine::Image& area = actividad::image(canvas, "Carrusel", {0, -20, 1280, kAltoCarrusel}, color::transparente);
    Object& vista = area.object();
    vista.addComponent<engine::RectMask>();
    // One screen width plus a step for each item after the first, so the first and the last can
    // both reach the centre. For 19 pictures: 1280 + 7980 = 9260.
    const float ancho = 1280 + kPaso * static_cast<float>(n);
    Object& contenido = app.createObject("Contenido", &vista);
    // The content's left edge is put on the view's left edge: with 9260 the centre is at 3990, and
    // 3990 - 4630 = -640.
    actividad::place(contenido, {ancho / 2 - 640, 0, ancho, kAltoCarrusel});
    auto& scroll = vista.addComponent<engine::ScrollRect>();
    scroll.content = Handle<engine::RectTransform>(&engine::rectOf(contenido));
    scroll.vertical = false;
    // Clamping ends the travel at the first picture and at the field, which matches positions 0
    // and 1 below.
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;

    Object& marca = app.createObject("PosicionImagen", &canvas);
    // The marker hangs from the canvas, not from the content, so it stays still while the strip
    // moves. The strip is centred at -20 and the row is 40 above that, hence y 20.
    actividad::place(marca, {0, -20 + kYFila, 1, 1});
    std::vector<Handle<Object>> imagenes;
    std::vector<Handle<engine::Text>> etiquetas;
    std::vector<float> posiciones;
    // The x of item i from the content's centre: for 19 pictures item 0 is at -3990 and item 19,
    // the field, at 3990.
    auto xDe = [&](int i) { return -ancho / 2 + 640 + kPaso * static_cast<float>(i); };
    // The scrollable length is n steps, so item i is centred at i / n: with 19 pictures the second
    // one is at about 0.053. The loop includes n, which gives the field its entry.
    for (int i = 0; i <= n; ++i) posiciones.push_back(static_cast<float>(i) / static_cast<float>(n));
    for (int k = 0; k < n; ++k) {
        engine::Text* t = nullptr;
        const auto u = static_cast<size_t>(k);
        // A picture without a sprite name gets an empty one and keeps its place, so the indexes of
        // pictures and captions stay equal.
        imagenes.emplace_back(
            &imagenCarrusel(contenido, k, xDe(k), u < sprites.size() ? sprites[u] : "", textos[u], t));
        etiquetas.emplace_back(t);
    }
    actividad::label(contenido, "Pregunta", actividad::contentText(content, "pregunta", ""),
                     {xDe(n), kYFila + 120, 400, 120},
                     {actividad::kFontCuerpo, color::texto, engine::Text::Align::MiddleCenter, true});
    // No change callback is passed; the components get a handle to the field instead.
    Object& campo = autoestima::campoTexto(contenido, {xDe(n), kYFila, 400, 90}, nullptr);
    actividad::textButton(contenido, "BotonContinuar", actividad::contentText(content, "botonContinuar", "Continuar"),
                          {xDe(n), kYFila - 120, 300, 84}, std::move(continuar));
    return {scroll, marca, std::move(imagenes), std::move(etiquetas), campo, std::move(posiciones)};
}

// The picture component of both camera screens.
void fotosCamara(ScrollControlMHS& c, const Camara& cam, const Carrusel& r) {
    // Pictures and captions must stay in the same order, as one index serves both lists. Only what
    // the two screens share is set here; the template line and its list are added by the caller
    // that has them.
    c.Imagenes = r.imagenes;
    c.Textos = r.textos;
    c.InputText = Handle<Object>(&r.campo);
    c.camara = Handle<Object>(&cam.mundo.camara);
    c.posicionCamara2 = Handle<Object>(&cam.abajo);
}

// The camera screen's label of each skill: its summary line.
std::vector<std::string> textosCamara() {
    const auto& l = MisHabilidadesSonResultadosScript::lineas();
    // A copy is returned, so a caller can append to it, as the twenty-picture screen does, without
    // touching the component's own lines.
    return {l.begin(), l.end()};
}

}  // namespace

void buildDevHabilidadesCamara(engine::App& app) {
    const Contenido d = contenido();
    Camara cam = mundoCamara(app, d.content);
    Object& control = app.createObject("ScrollController", &cam.mundo.paginas);
    auto& fotos = control.addComponent<ScrollControlMHS>();
    Object& resumenObj = app.createObject("ResumenHabilidades", &cam.mundo.resumen);
    // The summary component is made before the strip because the strip's continue button is bound
    // to it.
    auto& resumen = resumenObj.addComponent<MisHabilidadesSonResultadosScript>();

    Carrusel r = carrusel(cam.mundo.paginas, d.content, d.sprites, textosCamara(),
                          engine::bound(resumen, &MisHabilidadesSonResultadosScript::TemaFavoritoContinuar));
    fotosCamara(fotos, cam, r);

    // The template line and its list: Space adds an empty line to it.
    Object& lista = app.createObject("Lista", &cam.mundo.resumen);
    actividad::place(lista, {560, -200, 120, 200});
    lista.addComponent<engine::VerticalLayoutGroup>();
    engine::Text& plantilla = actividad::label(lista, "TextoLista", "", {0, 0, 120, 30});
    // The template is handed over as an object inside its own list, whose layout group stacks
    // whatever is added beside it.
    fotos.textoLista = Handle<Object>(&plantilla.object());
    fotos.Lista = Handle<Object>(&lista);

    auto& snap = r.scroll.object().addComponent<ActividadMisHabilidadesSonController>();
    snap.scroll = Handle<engine::ScrollRect>(&r.scroll);
    snap.posicionImagen = Handle<Object>(&r.marca);
    snap.Imagen = r.imagenes;
    snap.InputField = Handle<Object>(&r.campo);
    // The array is filled in place and bounded by both sizes, so a different number of captions
    // cannot write past its end. Nineteen captions give twenty positions, 0 to 1.
    for (size_t i = 0; i < snap.posicionesScroll.size() && i < r.posiciones.size(); ++i)
        snap.posicionesScroll[i] = r.posiciones[i];

    auto& contornos = control.addComponent<ButtonScrollControllerMHS>();
    // start binds the buttons from this list, so it has to be filled here, while the scene is
    // being built.
    contornos.Imagenes = r.imagenes;
    for (auto& imagen : r.imagenes) {
        auto& b = imagen->addComponent<BotonMisHabilidadesSonScript>();
        b.imagen = Handle<engine::Image>(imagen->getComponent<engine::Image>());
        Handle<engine::Image>* lineas[4] = {&b.linea1, &b.linea2, &b.linea3, &b.linea4};
        // Children 0 to 3 are the lines "Borde1" to "Borde4", since imagenCarrusel makes the frame
        // before anything else under the picture.
        for (size_t i = 0; i < 4; ++i)
            *lineas[i] = Handle<engine::Image>(imagen->child(i)->getComponent<engine::Image>());
        // Press and release are caught separately because the component compares the two moments;
        // the Button on the same picture goes on serving the outline toggle through its click.
        imagen->addComponent<engine::EventTrigger>()
            .on(engine::PointerEventType::Down, engine::bound(b, &BotonMisHabilidadesSonScript::Click))
            .on(engine::PointerEventType::Up, engine::bound(b, &BotonMisHabilidadesSonScript::Release));
    }

    // The summary gets the nineteen marks through this object, which carries the ScrollControlMHS;
    // without it MostrarResultados logs that they are lacking.
    resumen.ScrollController = Handle<Object>(&control);
    // Unlike on the paged screen, the lines get no callback here, so tapping one does not hurry
    // the writing.
    for (auto& l : autoestima::lineasResumen(cam.mundo.resumen, kHabilidades + 1, false, nullptr))
        resumen.textoResultado.push_back(l);
    resumen.InputText = Handle<Object>(&r.campo);
    resumen.camara = Handle<Object>(&cam.mundo.camara);
    // The two markers are one view apart, the pictures above and the summary below, and the camera
    // object is handed over with them.
    resumen.posicionCamara1 = Handle<Object>(&cam.arriba);
    resumen.posicionCamara2 = Handle<Object>(&cam.abajo);
    autoestima::controlesResumen(cam.mundo.resumen, d.content,
                                 engine::bound(resumen, &MisHabilidadesSonResultadosScript::AtrasResultados),
                                 engine::bound(resumen, &MisHabilidadesSonResultadosScript::ContinuarResultados));
    resumen.Fader = Handle<Object>(&actividad::fader(app));
}

void buildDevHabilidadesVeinte(engine::App& app) {
    const Contenido d = contenido();
    const ContentFile extra = actividad::loadContent("Dev_HabilidadesVeinte");
    std::vector<std::string> sprites = d.sprites;
    // The extra picture and its caption are each appended last, so both have index 19 as long as
    // the lists hold nineteen entries before. A missing content entry falls back to an empty text.
    sprites.push_back(actividad::contentText(extra, "imagen", ""));
    std::vector<std::string> textos = textosCamara();
    textos.push_back(actividad::contentText(extra, "texto", ""));

    Camara cam = mundoCamara(app, d.content);
    Object& control = app.createObject("ScrollController", &cam.mundo.paginas);
    auto& fotos = control.addComponent<ScrollControlerHabilidades>();
    // With twenty captions the content is 1280 + 8400 = 9680 wide and each step moves the position
    // by 0.05. Continue goes to the picture component itself, as there is no summary component to
    // take it.
    Carrusel r = carrusel(cam.mundo.paginas, d.content, sprites, textos,
                          engine::bound(fotos, &ScrollControlerHabilidades::ContinuarClick));
    // No snapping controller is added on this screen, so nothing here draws the strip to an item
    // after a drag.
    fotosCamara(fotos, cam, r);
    actividad::fader(app);
}

void registerDevHabilidadesScenes(engine::App& app) {
    // Only the names and builders are recorded here; a scene is built when it is loaded.
    // DevHabilidadesFixture calls this function too, so tests load the same scenes by these names.
    app.registerScene("Dev_HabilidadesPaginas", buildDevHabilidadesPaginas);
    app.registerScene("Dev_HabilidadesCamara", buildDevHabilidadesCamara);
    app.registerScene("Dev_HabilidadesVeinte", buildDevHabilidadesVeinte);
}

}  // namespace ondrel
