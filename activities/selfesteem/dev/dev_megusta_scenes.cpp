// The earlier likes and difficulties screens: a horizontal strip of
// pictures (each with four border lines, an outline and its caption) and
// the text field with continue, snapping to the picture under the marker;
// the summary below it. The camera's view is 24 units high, so one picture
// step of the strip is 14 units and every resting place lies within the
// snapping reach of a picture.
#include "activities/selfesteem/dev/dev_megusta_scenes.h"

#include <string>
#include <vector>

#include "activities/selfesteem/cuestionario_comun/cuestionario_mundo.h"
#include "activities/selfesteem/dev/megusta_previo_bordes.h"
#include "activities/selfesteem/dev/megusta_previo_boton.h"
#include "activities/selfesteem/dev/megusta_previo_iman.h"
#include "activities/selfesteem/dev/megusta_previo_pagina.h"
#include "activities/selfesteem/dev/megusta_previo_resultados.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
namespace color = actividad::color;

// Half of the camera's view height in world units. The second camera mark is placed 2 * kOrto, 24
// units, below the first, so moving between the marks swaps one full view for the next.
constexpr float kOrto = 12;
// Canvas pixels. With 14 units for a step of 420, one unit is 30 pixels and the 24 unit view is
// 720 pixels high; changing kPaso also changes the distances the snapping works with.
constexpr float kVista = 1280, kAlto = 480, kPaso = 420;
constexpr float kLado = 280, kAlturaImagen = 40, kGrosor = 6;
constexpr engine::Color kBordeGris = engine::Color(0.4f, 0.4f, 0.4f);
constexpr engine::Color kContorno = engine::Color::bytes(255, 193, 7);

struct Forma {
    const char* escena;  // content of the scored screen: pictures, title, question
    const char* titulo;
    int actividad;
    int id;  // -1: the difficulties classes
};

// The strip "Scroll" with its content sized for `n` items one step apart,
// the first centred at position 0 and the last at 1.
engine::ScrollRect& tira(Object& canvas, int n) {
    // The strip hangs from this transparent image: the mask clips to its rectangle and the scroll
    // component is added to the same object.
    engine::Image& view = actividad::image(canvas, "Scroll", {0, -30, kVista, kAlto}, color::transparente);
    view.object().addComponent<engine::RectMask>();
    Object& content = canvas.app().createObject("Contenido", &view.object());
    auto& r = engine::rectOf(content);
    r.anchorMin = r.anchorMax = r.pivot = {0, 0.5f};
    // The content is wider than the view by exactly n - 1 steps, so each step moves the normalized
    // position by 1 / (n - 1). With 8 items it is 1280 + 420 * 7 = 4220 wide, which leaves 2940 to
    // scroll.
    r.sizeDelta = {kVista + kPaso * static_cast<float>(n - 1), kAlto};
    auto& scroll = view.object().addComponent<engine::ScrollRect>();
    scroll.content = Handle<engine::RectTransform>(&r);
    scroll.vertical = false;
    scroll.inertia = false;  // the snapping takes over after a release
    return scroll;
}

// Makes the box for item i and returns it for the caller to fill. It reads the content's width, so
// `tira` must have sized the content first, and i must stay below the n given there.
Object& elemento(engine::ScrollRect& s, int i, const std::string& name) {
    Object& content = s.content->object();
    Object& e = content.app().createObject(name, &content);
    // x is measured from the content's centre. With 8 items, item 0 lies at 640 - 2110 = -1470 and
    // item 7 at 640 + 2940 - 2110 = 1470, half a view from either end; that is why the first and
    // last items can be centred. The box is 20 narrower than the step, which leaves a gap between
    // neighbours.
    actividad::place(e,
                     {kVista / 2 + kPaso * static_cast<float>(i) - s.content->sizeDelta.x / 2, 0, kPaso - 20, kAlto});
    return e;
}

// "Imagen<k>": the picture, dimmed, with grey borders "Borde1".."Borde4",
// an outline switched off, a button and the press and release of its
// picture button; the caption "Texto<k>" beside it, not a child.
struct ImagenPrevia {
    // Both refer to objects that live in the scene, so the struct may be copied or dropped freely.
    Object& imagen;
    engine::Text& texto;
};

// BotonT needs the handles `imagen` and `linea1` to `linea4`, and the methods `Click` and
// `Release`.
template <class BotonT>
ImagenPrevia imagen(Object& e, int k, const std::string& sprite, const std::string& caption) {
    engine::Image& img = actividad::image(e, "Imagen" + std::to_string(k), {0, kAlturaImagen, kLado, kLado},
                                          engine::Color::bytes(200, 200, 200, 255), sprite, caption);
    img.preserveAspect = true;
    Object& o = img.object();
    // The lines lie just outside the picture: their centres are 140 + 3 = 143 from its centre, and
    // their length of 280 + 12 = 292 makes them meet at the corners.
    const float b = kLado / 2 + kGrosor / 2, largo = kLado + 2 * kGrosor;
    const actividad::Box bordes[] = {
        {0, b, largo, kGrosor}, {0, -b, largo, kGrosor}, {-b, 0, kGrosor, largo}, {b, 0, kGrosor, largo}};
    auto& boton = o.addComponent<BotonT>();
    boton.imagen = Handle<engine::Graphic>(&img);
    Handle<engine::Graphic>* lineas[] = {&boton.linea1, &boton.linea2, &boton.linea3, &boton.linea4};
    for (int i = 0; i < 4; ++i) {
        engine::Image& l = actividad::image(o, "Borde" + std::to_string(i + 1), bordes[i], kBordeGris);
        l.raycastTarget = false;
        *lineas[i] = Handle<engine::Graphic>(&l);
    }
    // Colour and width are set now, so switching the flag on later is enough to show the outline.
    img.outline = false;
    img.outlineColor = kContorno;
    img.outlineWidth = 10;
    auto& button = o.addComponent<engine::Button>();
    const engine::Color w = engine::Color::white();
    // White in every state, so that hovering or pressing adds no tint to the picture colour, which
    // shows whether it is chosen.
    button.colors = {w, w, w, w, 1};
    // The callbacks outlive this function, so they keep a handle by value and not a reference to
    // the local `boton`.
    Handle<BotonT> hb(&boton);
    o.addComponent<engine::EventTrigger>()
        .on(engine::PointerEventType::Down, engine::bound(hb, &BotonT::Click))
        .on(engine::PointerEventType::Up, [hb](Object&, engine::PointerEvent& e) {
            // The up of a press the strip's drag took over is no release:
            // it would mark a picture that stays un-chosen.
            if (hb && !e.isDragging) hb->Release();
        });
    // The caption's top edge is at -150 + 35 = -115 and the lower border ends at 40 - 146 = -106,
    // so the two stay 9 pixels apart.
    engine::Text& t = actividad::label(
        e, "Texto" + std::to_string(k), caption, {0, -kLado / 2 - 10, kPaso - 30, 70},
        {actividad::kFontCuerpo, color::texto, engine::Text::Align::MiddleCenter, false});
    t.richText = false;
    return {o, t};
}

// Builds the whole scene for one family of scripts. The order matters: the id fixes the number of
// pictures, that number sizes the strip, and the strip has to exist before its items are placed.
template <class Pagina, class Resumen, class Iman, class Bordes, class BotonT>
void construir(engine::App& app, const Forma& f) {
    const ContentFile content = actividad::loadContent(f.escena);
    autoestima::MundoCuestionario m = autoestima::mundoCuestionario(
        app, f.actividad, actividad::contentText(content, "titulo", f.titulo),
        actividad::contentText(content, "tituloResumen", "Tus respuestas"), kOrto);
    actividad::label(m.paginas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, 250, 1100, 56});
    Object& marca1 = app.createObject("PosicionCamara1");
    // The first mark copies the camera's starting place, so going back to it restores the question
    // page exactly.
    marca1.transform.localPosition = m.camara.transform.localPosition;
    Object& marca2 = app.createObject("PosicionCamara2");
    marca2.transform.localPosition = marca1.transform.localPosition + engine::Vec3{0, -2 * kOrto, 0};

    Object& root = app.createObject("Controlador", &m.paginas);
    auto& pagina = root.addComponent<Pagina>();
    auto& resumen = root.addComponent<Resumen>();
    auto& iman = root.addComponent<Iman>();
    auto& bordes = root.addComponent<Bordes>();
    // Written only where the script has such a member, and before the calls below: with the same
    // classes, id 0 yields 7 pictures and id 1 yields 19.
    if constexpr (requires { pagina.id; }) pagina.id = f.id;
    if constexpr (requires { resumen.id; }) resumen.id = f.id;
    if constexpr (requires { iman.id; }) iman.id = f.id;
    const int n = pagina.imagenesEnUso();
    // These texts serve as the captions too, so there must be at least n of them; the loop below
    // indexes them unchecked.
    const std::vector<const char*>& lineas = resumen.forma().lineas;
    const std::vector<std::string> sprites = content.texts("imagenes");
    // Too few sprites is logged and not fatal: the pictures without one get an empty name in the
    // loop. Sprites past n are ignored.
    if (sprites.size() < static_cast<size_t>(n))
        engine::Log::write(std::string("Contenido ") + f.escena + ": \"imagenes\" tiene " +
                           std::to_string(sprites.size()) + " de " + std::to_string(n));
    // One item more than the pictures, for the text field at the end.
    engine::ScrollRect& strip = tira(m.paginas, n + 1);

    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<size_t>(k);
        ImagenPrevia im = imagen<BotonT>(elemento(strip, k, "Elemento" + std::to_string(k)), k,
                                         i < sprites.size() ? sprites[i] : "", lineas[i]);
        Object& o = im.imagen;
        // Index k must mean the same picture in every script's list, so all of them are filled in
        // this one pass.
        pagina.Imagenes.emplace_back(&o);
        pagina.Textos.emplace_back(&im.texto);
        bordes.Imagenes.emplace_back(&o);
        iman.Imagen.emplace_back(&o);
        // The likes page is bound here; the difficulties page binds itself.
        if constexpr (requires { pagina.Seleccionar(o); })
            o.getComponent<engine::Button>()->onClick.bind(pagina, &Pagina::Seleccionar);  // with the picture
    }
    autoestima::PaginaTexto t = autoestima::paginaTexto(elemento(strip, n, "ElementoCampo"), content, nullptr,
                                                        engine::bound(resumen, &Resumen::TemaFavoritoContinuar),
                                                        kPaso - 40);
    t.continuar.Enable();
    // The normalized positions at which each item is centred, the field's being 1. For 7 pictures
    // they are 0, 1/7, 2/7 and so on. This needs n of at least 1, as 0 / 0 would give NaN.
    for (int i = 0; i <= n; ++i) iman.posicionesScroll.push_back(static_cast<float>(i) / static_cast<float>(n));
    iman.scroll = Handle<engine::ScrollRect>(&strip);
    iman.InputField = Handle<Object>(&t.campo);
    // A child of the view and not of its content, so the marker stays still while the pictures
    // pass under it, at the height of their centres.
    Object& marcaImagen = app.createObject("PosicionImagen", &strip.object());
    actividad::place(marcaImagen, {0, kAlturaImagen, 1, 1});
    iman.posicionImagen = Handle<Object>(&marcaImagen);

    Object& lista = app.createObject("Lista", &m.paginas);
    actividad::place(lista, {-560, -300, 120, 40});
    engine::Text& plantilla = actividad::label(lista, "TextoLista", "Línea", {0, 0, 120, 40});
    // Kept inactive, so the sample line itself is not shown.
    plantilla.object().setActive(false);
    pagina.InputText = Handle<Object>(&t.campo);
    pagina.camara = Handle<Object>(&m.camara);
    pagina.posicionCamara1 = Handle<Object>(&marca1);
    pagina.posicionCamara2 = Handle<Object>(&marca2);
    pagina.textoLista = Handle<Object>(&plantilla.object());
    pagina.Lista = Handle<Object>(&lista);

    // Page and summary get the same field, camera and marks, so both act on one camera and one
    // typed text.
    resumen.ScrollController = Handle<Object>(&root);
    resumen.InputText = Handle<Object>(&t.campo);
    resumen.camara = Handle<Object>(&m.camara);
    resumen.posicionCamara1 = Handle<Object>(&marca1);
    resumen.posicionCamara2 = Handle<Object>(&marca2);
    // Top-aligned: the skills line ends in a line break.
    for (auto& l : autoestima::lineasResumen(m.resumen, n + 1, false, nullptr)) {
        l->alignment = engine::Text::Align::UpperLeft;
        // Room for every picture chosen at once plus the typed text: 7 + 1 = 8 labels for the
        // likes.
        resumen.textoResultado.push_back(l);
    }
    autoestima::controlesResumen(m.resumen, content, engine::bound(resumen, &Resumen::AtrasResultados),
                                 engine::bound(resumen, &Resumen::ContinuarResultados));
    resumen.Fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace

void buildDevMeGustaPrevio(engine::App& app) {
    construir<ScrollControl, MeGustaResultadosScript, ActividadMeGustaController, ButtonScrollController,
              BotonMeGustaScript>(app, {"Autoestima_MeGusta", "Lo que me gusta", 4, 0});
}

void buildDevMeGustaHabilidades(engine::App& app) {
    // The same classes as the likes scene; id 1 is what turns them into the skills form.
    construir<ScrollControl, MeGustaResultadosScript, ActividadMeGustaController, ButtonScrollController,
              BotonMeGustaScript>(app, {"Autoestima_Habilidades", "Mis habilidades son...", 1, 1});
}

void buildDevMeResultaDificilPrevio(engine::App& app) {
    // The id of -1 matches no form and merely fills the field of `Forma`.
    construir<ScrollControlMRD, MeResultaDificilResultadosScript, ActividadMeResultaDificilController,
              ButtonScrollControllerMRD, BotonMeResultaDificilScript>(
        app, {"Autoestima_MeResultaDificil", "Me resulta difícil", 3, -1});
}

// Must run before one of these names is loaded; the builders themselves run when their scene is
// loaded.
void registerDevMeGustaScenes(engine::App& app) {
    app.registerScene("Dev_MeGustaPrevio", buildDevMeGustaPrevio);
    app.registerScene("Dev_MeGustaHabilidades", buildDevMeGustaHabilidades);
    app.registerScene("Dev_MeResultaDificilPrevio", buildDevMeResultaDificilPrevio);
}

}  // namespace ondrel
