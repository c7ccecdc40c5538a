// The scenes "Autoestima_mandalas" and "Autoestima_mandalas43": the canvas
// over a square drawing area, the palette with twelve crayons and the
// multicolour crayon, the tools with the brush panel, undo, save with its
// message panel, the back and leave dialogs, the colour dialog and the
// fader. The two are one screen: its layout follows the screen's shape,
// also when the shape changes while the child colours.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/autoestima_mandalas_boton_regresar.h"
#include "activities/selfesteem/mandala/boton_mandalas_script.h"
#include "activities/selfesteem/mandala/brush_size_ui.h"
#include "activities/selfesteem/mandala/color_ui_manager.h"
#include "activities/selfesteem/mandala/mandala_dibujos.h"
#include "activities/selfesteem/mandala/mandala_lienzo.h"
#include "activities/selfesteem/mandala/mandala_scenes.h"
#include "activities/selfesteem/mandala/mandala_texturas.h"
#include "activities/selfesteem/mandala/mandalas_guardar_imagen_script.h"
#include "activities/selfesteem/mandala/mandalas_main_controller.h"
#include "activities/selfesteem/mandala/menu_colorea_scroll_controler.h"
#include "activities/selfesteem/mandala/modal_color_picker.h"
#include "activities/selfesteem/mandala/paint_manager.h"
#include "core/actividad/actividad.h"
#include "core/screens/reproductor_aleatorio.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/paint_surface.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/world/mesh_renderer.h"

namespace ondrel {
namespace {

using engine::Color;
using engine::Handle;
using engine::Object;
using T = engine::PointerEventType;
namespace color = actividad::color;

// The twelve crayons, the first red.
constexpr std::array<Color, 12> kCrayones = {
    Color::bytes(229, 57, 53),  Color::bytes(251, 140, 0),  Color::bytes(253, 216, 53), Color::bytes(124, 179, 66),
    Color::bytes(46, 125, 50),  Color::bytes(0, 172, 193),  Color::bytes(30, 136, 229), Color::bytes(57, 73, 171),
    Color::bytes(142, 36, 170), Color::bytes(236, 64, 122), Color::bytes(121, 85, 72),  Color::bytes(255, 255, 255)};

// The dim over the drawing behind the colour dialog, as deep as other dialogs' backdrops.
constexpr Color kVelo = Color::bytes(0, 0, 0, 140);

struct Diseno {
    actividad::Box area, paleta, herramientas;  // herramientas: the column's top button
    float paso;                                 // between tool rows
    actividad::Box regresar, terminar;
    actividad::Box pincel, deshacer;  // the brush panel; undo, with save one row below it
    engine::Vec2 marco;               // the canvas's reference area; upright, every control lies in it
};
constexpr engine::Vec2 kReferencia{1280, 720};
// Wide screens (the leave button clear of the palette's chosen crayon), tall
// ones (the drawing area above the controls), "Otro mandala" wide enough for
// its words on one line, clear of its button's edges,
// near-square ones, and upright near-square ones (the palette beside the
// drawing area, the tools in two columns under it).
constexpr Diseno kAncho{{-10, -30, 620, 620}, {-583, -20, 114, 660}, {480, 240, 300, 110},    96,
                        {-330, 322, 400, 90}, {440, 322, 300, 90},   {480, -57.2f, 260, 120}, {480, -191.6f, 300, 110},
                        kReferencia};
constexpr Diseno kAlto{{0, 300, 600, 600},   {-263, -390, 114, 620}, {150, -120, 300, 110},    96,
                       {-150, 650, 400, 90}, {190, 650, 280, 90},    {150, -427.2f, 260, 120}, {150, -561.6f, 300, 110},
                       {660, 1420}};
constexpr Diseno k43{{30, 40, 560, 560},   {-478, 0, 114, 640}, {420, 230, 260, 110},    92,
                     {-330, 370, 400, 90}, {360, 370, 280, 90}, {440, -64.4f, 240, 120}, {420, -193.2f, 260, 110},
                     kReferencia};
constexpr Diseno k43Alto{{75, 150, 560, 560},  {-339, 90, 114, 660}, {-40, -205, 250, 100}, 95,
                         {-190, 495, 400, 90}, {210, 495, 280, 90},  {250, -410, 250, 120}, {250, -205, 250, 100},
                         {800, 1060}};

// The screen's scale for an upright layout shown whole.
float escalaVertical(const Diseno& d) {
    return std::min(static_cast<float>(engine::Screen::width()) / d.marco.x,
                    static_cast<float>(engine::Screen::height()) / d.marco.y);
}

// Either scene, held upright, takes whichever upright layout shows larger:
// the tall one on phones, the near-square one from about 9:16 to 3:4.
const Diseno& disenoVertical() { return escalaVertical(k43Alto) > escalaVertical(kAlto) ? k43Alto : kAlto; }

// The layout for the screen's shape, whichever of the two scenes shows it:
// upright, near-square lying (the shapes the chooser sends to the 4:3
// scene), or wide.
const Diseno& disenoActual() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (w < h) return disenoVertical();
    return MenuColoreaScrollControler::EscenaPorTamano(w, h) == kMandalas43 ? k43 : kAncho;
}

// The objects a layout places, kept to place them again at another shape.
struct Piezas {
    Handle<Object> ui, dialogoColor;  // the screen's canvas and the colour dialog's
    Handle<Object> area, bloqueo, modal, mensaje;
    Handle<Object> pincel, deslizador, slider;
    std::array<Handle<Object>, 3> herramientas;
    Handle<Object> deshacer, guardar, regresar, terminar;
    Handle<Object> paleta, multicolor;
    std::vector<Handle<Object>> crayones;
    Handle<ColorUIManager> colores;
};

// A button of `boton` and its label, inset from its edges.
void colocarBoton(const Handle<Object>& o, actividad::Box b) {
    if (!o) return;
    actividad::place(*o, b);
    if (Object* t = o->childByName("Texto")) actividad::place(*t, {0, 0, b.w - 20, b.h - 10});
}

void colocar(const Handle<Object>& o, actividad::Box b) {
    if (o) actividad::place(*o, b);
}

void colocarY(const Handle<Object>& o, float y) {
    if (o) engine::rectOf(*o).anchoredPosition.y = y;
}

// Every control where the layout puts it. The crayons keep their inset
// (the chosen one slides out), and the frame follows the chosen one.
void colocar(const Piezas& p, const Diseno& d) {
    for (const Handle<Object>& c : {p.ui, p.dialogoColor})
        if (auto* canvas = c ? c->getComponent<engine::Canvas>() : nullptr) canvas->referenceResolution = d.marco;
    colocar(p.area, d.area);
    colocar(p.bloqueo, d.area);
    if (p.modal) engine::rectOf(*p.modal).anchoredPosition = {d.area.x, d.area.y};
    // On the drawing's foot, no wider than the drawing: clear of the buttons beside it.
    colocarBoton(p.mensaje, {d.area.x, d.area.y - d.area.h / 2 + 40, std::min(620.f, d.area.w), 70});
    colocar(p.pincel, d.pincel);
    colocar(p.deslizador, {0, -30, d.pincel.w - 40, 30});
    colocar(p.slider, {0, 0, d.pincel.w - 40, 24});
    const actividad::Box t = d.herramientas, u = d.deshacer;
    for (size_t i = 0; i < p.herramientas.size(); ++i)
        colocarBoton(p.herramientas[i], {t.x, t.y - d.paso * static_cast<float>(i), t.w, t.h});
    colocarBoton(p.deshacer, u);
    colocarBoton(p.guardar, {u.x, u.y - d.paso, u.w, u.h});
    colocarBoton(p.regresar, d.regresar);
    colocarBoton(p.terminar, d.terminar);
    colocar(p.paleta, d.paleta);
    const float alto = d.paleta.h, paso = (alto - 60) / 13;
    for (size_t i = 0; i < p.crayones.size(); ++i)
        colocarY(p.crayones[i], alto / 2 - 30 - paso * static_cast<float>(i));
    colocarY(p.multicolor, -alto / 2 + 30);
    if (p.colores) p.colores->Marcar();
}

struct Pantalla {
    engine::App& app;
    const ContentFile& content;
    Object& ui;
    Trazalia& lienzo;
    Object* fader = nullptr;
    Object* pincelScroll = nullptr;
    Object* tamano = nullptr;
    Piezas piezas{};
    std::string texto(const std::string& k, const std::string& f) const {
        return actividad::contentText(content, k, f);
    }
};

// A button in the kit's look with its label as first child, scaled to the
// inactive look (corners and shadow drawn to the kit's size at that scale);
// the layout places it.
Object& boton(Object& parent, const std::string& nombre, const std::string& texto) {
    const actividad::ButtonStyle estilo;
    constexpr float kEscala = 0.67f;
    engine::Image& img = actividad::image(parent, nombre, {}, estilo.normal);
    img.cornerRadius = estilo.cornerRadius / kEscala;
    img.shadowColor = estilo.sombra;
    img.shadowOffset = img.shadowOffset / kEscala;
    Object& o = img.object();
    actividad::label(o, "Texto", texto, {}, {actividad::kFontTitulo - 8, estilo.colorTexto});
    o.transform.localScale = {kEscala, kEscala, 1};
    actividad::audioSource(o);
    o.addComponent<engine::Button>().colors = {Color::white(), Color::white(), Color::white(), Color::white(), 1};
    return o;
}

BotonMandalasScript& scriptBoton(Object& o, Pantalla& p) {
    auto& s = o.addComponent<BotonMandalasScript>();
    s.drawingPlane = Handle<Object>(&p.lienzo.object());
    s.pincelScroll = Handle<Object>(p.pincelScroll);
    s.tamanoPincel = Handle<Object>(p.tamano);
    s.fader = Handle<Object>(p.fader);
    s.click = engine::AudioClip::load("click", 0.1f);
    auto& trig = o.addComponent<engine::EventTrigger>();
    trig.on(T::Enter, engine::bound(s, &BotonMandalasScript::Enter));
    trig.on(T::Exit, engine::bound(s, &BotonMandalasScript::Exit));
    return s;
}

// Down and Up on a button that is not a tool.
void bajarSubir(Object& o, BotonMandalasScript& s) {
    auto* trig = o.getComponent<engine::EventTrigger>();
    trig->on(T::Down, engine::bound(s, &BotonMandalasScript::Down));
    trig->on(T::Up, engine::bound(s, &BotonMandalasScript::Up));
}

// The brush panel: its child 2 holds the slider 1..64 with the size read-out.
void panelPincel(Pantalla& p, MandalasMainController& main) {
    engine::Image& fondo = actividad::image(p.ui, "PincelScroll", {}, color::fondoPanel);
    fondo.cornerRadius = 20;
    fondo.raycastTarget = false;
    Object& panel = fondo.object();
    actividad::label(panel, "Titulo", p.texto("tamano", "Tamaño"), {-60, 30, 134, 40},
                     {actividad::kFontPequena, color::texto, engine::Text::Align::MiddleLeft});
    // The dot at its largest (size 64, or the fill) stays clear of the size's digits.
    engine::Image& circulo = actividad::image(panel, "sizeCircle", {88, 30, 56, 56}, color::texto);
    circulo.cornerRadius = 28;
    circulo.raycastTarget = false;
    Object& fila = p.app.createObject("Deslizador", &panel);
    actividad::SliderParts s = actividad::slider(fila, "Slider", {}, 1, 64);
    s.fondo.raycastTarget = true;
    s.slider.interactable = false;
    s.slider.wholeNumbers = true;
    engine::Text& t = actividad::label(
        panel, "sizeText", "", {30, 30, 52, 40},
        {actividad::kFontPequena, color::texto, engine::Text::Align::MiddleCenter, true});
    main.sizeText = Handle<Object>(&t.object());
    main.sizeCircle = Handle<Object>(&circulo.object());
    s.slider.onValueChanged.bind(main, &MandalasMainController::UpdateBrushSize);  // with the slider
    s.slider.object().addComponent<BrushSizeUI>();
    panel.transform.localScale = {1, 0, 1};
    panel.addComponent<engine::Animator>().addState("Expander", engine::clips::scalePop(0, 1.05f, 1, 0.25f));
    p.pincelScroll = &panel;
    p.tamano = &circulo.object();
    p.piezas.pincel = Handle<Object>(&panel);
    p.piezas.deslizador = Handle<Object>(&fila);
    p.piezas.slider = Handle<Object>(&s.slider.object());
}

// The three tools; each tap makes its tool active and both others inactive.
void herramientas(Pantalla& p) {
    const char* nombres[] = {"BotonRellenar", "BotonPincel", "BotonBorrar"};
    const std::string textos[] = {p.texto("rellenar", "Rellenar"), p.texto("pincel", "Pincel"),
                                  p.texto("borrar", "Borrar")};
    Object* o[3];
    BotonMandalasScript* s[3];
    for (int i = 0; i < 3; ++i) {
        o[i] = &boton(p.ui, nombres[i], textos[i]);
        s[i] = &scriptBoton(*o[i], p);
        p.piezas.herramientas[static_cast<size_t>(i)] = Handle<Object>(o[i]);
    }
    for (int i = 0; i < 3; ++i) {
        s[i]->botonVecino = Handle<Object>(o[(i + 1) % 3]);
        Handle<BotonMandalasScript> tercero(s[(i + 2) % 3]);
        Handle<Object> otro(o[(i + 2) % 3]);
        o[i]->getComponent<engine::Button>()->onClick.bind(*s[i],
                                                           [tercero, otro](BotonMandalasScript& self, Object& yo) {
                                                               if (!tercero || !otro) return;
                                                               self.Activar(yo);
                                                               tercero->Desactivar(*otro);
                                                           });
    }
}

// A crayon: its colour on a rounded bar, inset from the palette's left edge.
Object& crayon(Object& paleta, const std::string& nombre, Color c) {
    engine::Image& img = actividad::image(paleta, nombre, {0, 0, 150, 40}, c);
    img.cornerRadius = 20;
    img.shadowColor = Color::bytes(61, 38, 32, 110);
    ColorUIManager::SetButtonOffset(img.object(), -46);
    actividad::audioSource(img.object());
    img.object().addComponent<engine::Button>().colors = {Color::white(), Color::white(), Color::white(),
                                                          Color::white(), 1};
    return img.object();
}

ColorUIManager& paleta(Pantalla& p) {
    engine::Image& img = actividad::image(p.ui, "Paleta", {}, kCrayones[0]);
    img.cornerRadius = 16;
    img.raycastTarget = false;
    Object& o = img.object();
    actividad::audioSource(o);
    auto& m = o.addComponent<ColorUIManager>();
    m.sonidoSelect = engine::AudioClip::load("tick", 0.1f);
    // Behind the crayons: the frame round the one that paints.
    engine::Image& marco = actividad::image(o, "MarcoCrayon", {0, 0, 150, 40}, Color::white());
    marco.cornerRadius = 20 + ColorUIManager::kMarco;
    marco.raycastTarget = false;
    marco.object().setActive(false);  // until a crayon is chosen
    m.marco = Handle<Object>(&marco.object());
    Handle<ColorUIManager> h(&m);
    for (size_t i = 0; i < kCrayones.size(); ++i) {
        Object& c = crayon(o, "Crayon" + std::to_string(i + 1), kCrayones[i]);
        m.colores.push_back({Handle<Object>(&c)});
        p.piezas.crayones.push_back(Handle<Object>(&c));
        c.getComponent<engine::Button>()->onClick.bind(m, &ColorUIManager::SetCurrentColor);  // with the crayon
    }
    p.piezas.paleta = Handle<Object>(&o);
    p.piezas.colores = h;
    return m;
}

// The colour dialog over the drawing area, opened and closed by the
// multicolour crayon (taking the swatch's colour) or the close control.
void dialogoColor(Pantalla& p, ColorUIManager& m) {
    Object& paletaObj = m.object();
    engine::Image& multi = actividad::image(paletaObj, "CrayonMulticolor", {0, 0, 150, 40}, Color::white(), "", "");
    multi.cornerRadius = 20;
    ColorUIManager::SetButtonOffset(multi.object(), ModalColorPicker::kInsetCrayon);
    actividad::label(multi.object(), "Texto", p.texto("masColores", "Más"), {0, 0, 100, 40},
                     {actividad::kFontPequena, color::texto});
    multi.object().addComponent<engine::Button>();

    // While the dialog is open it veils the drawing, which stays in sight.
    engine::Image& bloqueo = actividad::image(p.ui, "BloqueoEscenario", {}, kVelo);
    bloqueo.raycastTarget = false;
    bloqueo.setEnabled(false);

    Object& canvas = actividad::screenCanvas(p.app, "CanvasModalColor", 900);
    // A save hides the dialog with the rest of the interface.
    canvas.addComponent<engine::CanvasGroup>();
    if (Object* guardar = p.app.find("BotonGuardar"))
        if (auto* g = guardar->getComponent<MandalasGuardarImagenScript>()) g->dialogos = Handle<Object>(&canvas);
    // Cream with a shadow, so it stands apart from the white drawing under it.
    engine::Image& caja = actividad::image(canvas, "ModalColor", {0, 0, 520, 520}, color::fondo);
    caja.cornerRadius = 36;
    caja.shadowColor = Color::bytes(61, 38, 32, 140);
    Object& modal = caja.object();
    modal.transform.localScale = {0, 0, 1};
    actividad::label(modal, "Titulo", p.texto("eligeColor", "Elige un color"), {0, 205, 440, 60}, actividad::titulo());
    // Left to right: the square, the hue strip and the swatch, all 280 tall,
    // with "Cerrar" clear below them.
    engine::Image& picker = actividad::image(modal, "Selector", {-42, 10, 348, 280}, color::transparente);
    engine::Image& cuadro = actividad::image(picker.object(), "SaturacionValor", {-34, 0, 280, 280}, Color::white());
    cuadro.raycastTarget = false;
    engine::Image& tono = actividad::image(picker.object(), "Tono", {152, 0, 44, 280}, Color::white());
    tono.raycastTarget = false;
    // Taking its colour moves the swatch to the chosen crayons' inset from
    // its parent's left edge: the parent's edge lies that far right of it.
    Object& sitio = p.app.createObject("SitioMuestra", &modal);
    actividad::place(sitio, {156 - m.moveOffsetX, 10, 0, 280});
    engine::Image& muestra = actividad::image(sitio, "Muestra", {0, 0, 60, 280}, Color::bytes(255, 0, 0));
    ColorUIManager::SetButtonOffset(muestra.object(), m.moveOffsetX);
    muestra.cornerRadius = 12;
    muestra.raycastTarget = false;
    auto& cp = picker.object().addComponent<engine::ColorPicker>();
    cp.hueStrip = Handle<Object>(&tono.object());
    cp.svSquare = Handle<Object>(&cuadro.object());
    cp.target = Handle<Object>(&muestra.object());
    cp.setColor(muestra.color);

    actividad::audioSource(modal);
    auto& mc = modal.addComponent<ModalColorPicker>();
    mc.raycastEscenarioBlocker = Handle<Object>(&bloqueo.object());
    mc.raycastModalBloquer = Handle<Object>(&caja.object());
    mc.crayon = Handle<Object>(&multi.object());
    mc.color = Handle<Object>(&muestra.object());
    mc.colorManager = Handle<Object>(&paletaObj);
    mc.sonidoCerrarModal = engine::AudioClip::load("abrirModal", 0.3f);
    engine::AnimClip abrir = engine::clips::scalePop(0, 1.08f, 1, 0.25f);
    abrir.event(0, "BloquearEscenarioRaycast");
    engine::AnimClip cerrar = engine::clips::scalePop(1, 1.08f, 0, 0.2f);
    cerrar.event(0.2f, "DesbloquearEscenarioRaycast");
    auto& anim = modal.addComponent<engine::Animator>();
    anim.addState("AbrirModal", std::move(abrir));
    anim.addState("CerrarModal", std::move(cerrar));
    multi.object().getComponent<engine::Button>()->onClick.bind(mc, &ModalColorPicker::SeleccionarCrayonMulticolor);
    actividad::textButton(modal, "BotonCerrarColor", p.texto("cerrar", "Cerrar"), {0, -200, 220, 56},
                          engine::bound(mc, &ModalColorPicker::CerrarModal));
    // In the units of the screen's canvas (the layout sets both), so the dialog sits on the drawing.
    p.piezas.dialogoColor = Handle<Object>(&canvas);
    p.piezas.modal = Handle<Object>(&modal);
    p.piezas.bloqueo = Handle<Object>(&bloqueo.object());
    p.piezas.multicolor = Handle<Object>(&multi.object());
}

// The message panel: hidden until its "Expander" shows it; "Ocultar" hides it again.
Object& panelMensaje(Pantalla& p) {
    engine::Image& img = actividad::image(p.ui, "Mensaje", {}, color::texto);
    img.cornerRadius = 20;
    img.raycastTarget = false;
    actividad::label(img.object(), "Texto", "", {0, 0, 600, 64}, {actividad::kFontPequena, color::textoClaro});
    img.object().transform.localScale = {1, 0, 1};
    auto& anim = img.object().addComponent<engine::Animator>();
    anim.addState("Expander", engine::clips::scalePop(0, 1.05f, 1, 0.25f));
    anim.addState("Ocultar", engine::clips::scalePop(1, 1.05f, 0, 0.2f));
    p.piezas.mensaje = Handle<Object>(&img.object());
    return img.object();
}

void cerrarDialogo(Object* modal) { actividad::playState(modal, "CerrarModal"); }
void abrirDialogo(Object* modal) {
    if (!modal) return;
    modal->setActive(true);
    actividad::playState(modal, "AbrirModal");
}

void botonesAbajo(Pantalla& p) {
    Object& deshacer = boton(p.ui, "BotonDeshacer", p.texto("deshacer", "Deshacer"));
    BotonMandalasScript& sd = scriptBoton(deshacer, p);
    bajarSubir(deshacer, sd);
    deshacer.getComponent<engine::Button>()->onClick.bind(sd, &BotonMandalasScript::BotonUndo);

    Object& guardar = boton(p.ui, "BotonGuardar", p.texto("guardar", "Guardar"));
    p.piezas.deshacer = Handle<Object>(&deshacer);
    p.piezas.guardar = Handle<Object>(&guardar);
    BotonMandalasScript& sg = scriptBoton(guardar, p);
    bajarSubir(guardar, sg);
    auto& g = guardar.addComponent<MandalasGuardarImagenScript>();
    g.uiCanvas = Handle<Object>(&p.ui);
    g.mensaje = Handle<Object>(&panelMensaje(p));
    g.botonGuardar = Handle<Object>(&guardar);
    g.lienzo = Handle<Trazalia>(&p.lienzo);
    guardar.getComponent<engine::Button>()->onClick.bind(g, &MandalasGuardarImagenScript::TomarCaptura);
}

// Back to the chooser, through its dialog; nothing is handed over.
void regresar(Pantalla& p) {
    Object& b = boton(p.ui, "BotonRegresar", p.texto("otroMandala", "Otro mandala"));
    p.piezas.regresar = Handle<Object>(&b);
    BotonMandalasScript& s = scriptBoton(b, p);
    bajarSubir(b, s);
    Object& modal = yesNoDialog(p.app, "ModalRegresar",
                                p.texto("preguntaRegresar", "¿Quieres elegir otro mandala? Tu dibujo no se guardará."),
                                engine::bound(s, &BotonMandalasScript::BotonRegresar),
                                engine::bound(s, [](BotonMandalasScript& r) { cerrarDialogo(r.modalRegresar.get()); }));
    s.modalRegresar = Handle<Object>(&modal);
    b.getComponent<engine::Button>()->onClick.bind(s,
                                                   [](BotonMandalasScript& r) { abrirDialogo(r.modalRegresar.get()); });
}

// Leave with the full points, through its dialog.
void salir(Pantalla& p) {
    Object& b = boton(p.ui, "BotonTerminar", p.texto("terminar", "Terminar"));
    p.piezas.terminar = Handle<Object>(&b);
    auto& s = b.addComponent<AutoestimaMandalasBotonRegresar>();
    s.fader = Handle<Object>(p.fader);
    s.click = engine::AudioClip::load("click", 0.1f);
    Object& modal = yesNoDialog(
        p.app, "ModalSalir", p.texto("preguntaSalir", "¿Terminaste de colorear tu mandala?"),
        engine::bound(s, &AutoestimaMandalasBotonRegresar::Terminar),
        engine::bound(s, [](AutoestimaMandalasBotonRegresar& r) { cerrarDialogo(r.modalSalir.get()); }));
    s.modalSalir = Handle<Object>(&modal);
    auto& trig = b.addComponent<engine::EventTrigger>();
    trig.on(T::Down, engine::bound(s, &AutoestimaMandalasBotonRegresar::Down));
    trig.on(T::Up, engine::bound(s, &AutoestimaMandalasBotonRegresar::Up));
    trig.on(T::Enter, engine::bound(s, &AutoestimaMandalasBotonRegresar::Enter));
    trig.on(T::Exit, engine::bound(s, &AutoestimaMandalasBotonRegresar::Exit));
}

}  // namespace

void buildMandalas(engine::App& app) {
    const ContentFile content = actividad::loadContent(kMandalas);
    addActivityMusic(app);
    Object& cam = app.createObject("Main Camera");
    cam.transform.localPosition = {0, 0, -10};
    cam.addComponent<engine::Camera>().background = color::fondo;

    Object& ui = actividad::screenCanvas(app, "InterfazMandalas");
    ui.addComponent<engine::CanvasGroup>();
    Object& area = app.createObject("AreaDibujo", &ui);
    area.addComponent<engine::PaintSurface>();
    Trazalia& t = mandala::CrearLienzo<Trazalia>(app, engine::rectOf(area));
    Pantalla p{app, content, ui, t};
    p.fader = &actividad::fader(app);
    p.piezas.ui = Handle<Object>(&ui);
    p.piezas.area = Handle<Object>(&area);

    auto& main = ui.addComponent<MandalasMainController>();
    panelPincel(p, main);
    herramientas(p);
    botonesAbajo(p);
    ColorUIManager& m = paleta(p);
    dialogoColor(p, m);
    regresar(p);
    salir(p);
    // Laid out for the screen's shape now, and again whenever it takes another.
    colocar(p.piezas, disenoActual());
    main.colocar = [piezas = p.piezas] { colocar(piezas, disenoActual()); };
    main.lienzo = Handle<Trazalia>(&t);
}

}  // namespace ondrel
