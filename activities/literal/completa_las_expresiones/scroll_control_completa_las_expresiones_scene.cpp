// The scene "Literalidad_CompletaLasExpresiones": 5 pages in the paged view
// (no swipes), each with its numbered expressions on the left and three
// example phrases on the right, joined by dragged lines; the leave dialog
// and the fader.
#include <string>

#include "activities/literal/completa_las_expresiones/ejemplo_respuesta_script.h"
#include "activities/literal/completa_las_expresiones/expresion_control.h"
#include "activities/literal/completa_las_expresiones/scroll_control_completa_las_expresiones.h"
#include "activities/literal/escribir_en_blanco.h"
#include "activities/literal/literal_scenes.h"
#include "core/actividad/actividad.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/text/utf8.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/world/line_renderer.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using T = engine::PointerEventType;
using Control = ScrollControlCompletaLasExpresiones;
// Selects the content to load and also heads each notice; the tests search the log for this name
// followed by a colon.
constexpr const char* kEscena = "Literalidad_CompletaLasExpresiones";
constexpr float kGrosor = 6;
// Three rows of boxes fit between the instruction and the page dots.
constexpr float kAltoCaja = 144;
// The area's green, deep enough to read at 3:1 on the box's light-blue blink.
constexpr engine::Color kVerdeExpresion = engine::Color::bytes(46, 125, 50);
const engine::Color kLineaNormal = engine::Color::bytes(224, 200, 180);
// The same colour as the #00C8FF tag that leerDatos asks for round the blank: 200 is C8 and 255 is
// FF. Change both together to keep them matched.
const engine::Color kLineaSel = engine::Color::bytes(0, 200, 255);

void avisar(const std::string& que) { actividad::avisar(kEscena, que); }

// Reports faulty records but keeps them, so the positions in the notices match those in the
// content. The list is still in file order here; Control::start shuffles it later.
std::vector<Control::DatosIteracion> leerDatos(const ContentFile& content) {
    std::vector<Control::DatosIteracion> lista;
    for (const ContentFile& r : content.objects("datosIteracion")) {
        Control::DatosIteracion d;
        d.expresion = r.text("expresion", "");
        d.significado = r.text("significado", "");
        d.frase = r.text("frase", "");
        d.audioExpresionCompleta = engine::AudioClip::loadResource(r.text("audioExpresionCompleta", ""));
        if (!literal::blancoValido(d.frase))
            avisar("datosIteracion[" + std::to_string(lista.size()) +
                   "]: frase needs one blank of two or more \"_\" inside <color=#00C8FF>");
        if (engine::codePointCount(d.expresion) == 0)
            avisar("datosIteracion[" + std::to_string(lista.size()) + "] has no expresion");
        lista.push_back(std::move(d));
    }
    // Five pages take three records each, even those with fewer expressions, hence 15. With fewer,
    // start leaves the labels of the last pages without text.
    if (lista.size() != 15) avisar("datosIteracion has " + std::to_string(lista.size()) + " records, needs 15");
    return lista;
}

// Four segments round a box, named "Linea1".."Linea4"; the first children.
// The top and bottom ones run over the corners, so the frame has no gaps.
void segmentos(Object& o, actividad::Box b) {
    // For an example box of 620 by 144, the top line is 626 wide and centred 72 above the middle;
    // the side lines are 144 high and stand 310 to either side.
    const actividad::Box lados[4] = {{0, b.h / 2, b.w + kGrosor, kGrosor},
                                     {b.w / 2, 0, kGrosor, b.h},
                                     {0, -b.h / 2, b.w + kGrosor, kGrosor},
                                     {-b.w / 2, 0, kGrosor, b.h}};
    for (int n = 0; n < 4; ++n) {
        engine::Image& l = actividad::image(o, "Linea" + std::to_string(n + 1), lados[n], kLineaNormal);
        l.raycastTarget = false;
    }
}

// The connector "Circulo" with its fill "Relleno", a sprite that grows to
// half or full and shrinks again.
// It takes the pointer for its box or example, so a drag may start or end on it.
void circulo(Object& o, float x) {
    engine::Image& c = actividad::image(o, "Circulo", {x, 0, 44, 44}, actividad::color::fondoPanel);
    // Half of 44, which turns the square into a circle.
    c.cornerRadius = 22;
    Object& r = o.app().createObject("Relleno", &c.object());
    auto& s = r.addComponent<engine::SpriteRenderer>();
    s.sprite = "ui/sol";  // a disc, tinted, to fill the round connector
    s.size = {30, 30};
    s.color = kLineaSel;
    // Zero width and height keep the fill unseen until a state is played.
    r.transform.localScale = {0, 0, 1};
    auto& anim = r.addComponent<engine::Animator>();
    // The states chain through their scales: the half state ends at 0.5, where the full one
    // begins, and each way back starts from the size it undoes. Playing them out of step would
    // make the fill jump.
    anim.addState("AparecerMedio", engine::clips::scalePop(0, 0.5f, 0.5f, 0.15f));
    anim.addState("AparecerCompleto", engine::clips::scalePop(0.5f, 1, 1, 0.15f));
    anim.addState("DesaparecerMedio", engine::clips::scalePop(0.5f, 0, 0, 0.15f));
    anim.addState("DesaparecerCompleto", engine::clips::scalePop(1, 0, 0, 0.15f));
}

Object& ejemplo(Object& p, int n, float y, Handle<Control>) {
    const actividad::Box b{300, y, 620, kAltoCaja};
    engine::Image& img = actividad::image(p, "Ejemplo" + std::to_string(n + 1), b, actividad::color::fondoPanel);
    // The background lets the pointer through; the empty label "Blank", as large as the box, takes
    // it instead, and enlazar hangs the triggers there and on the circle.
    img.raycastTarget = false;
    Object& o = img.object();
    // The order of the children matters: four lines at 0 to 3, "Circulo" at 4, "Blank" at 5 and
    // the phrase label at 6, where buildCompletaLasExpresiones fetches it by number. Anything
    // added must come after the phrase.
    segmentos(o, {0, 0, b.w, b.h});
    circulo(o, -b.w / 2);
    engine::Text& blank = actividad::label(o, "Blank", "", {0, 0, b.w, b.h});
    blank.raycastTarget = true;
    // The name ends in the zero-based n, while the box's own name counts from 1.
    // Control::indiceDeFrase reads this digit to learn the right answer. The text is 550 wide and
    // shifted by 20, so it begins at -255, clear of the circle, which reaches to -288.
    actividad::label(o, "TextoFrase" + std::to_string(n), "", {20, 0, b.w - 70, b.h - 12},
                     {actividad::kFontPequena, actividad::color::texto, engine::Text::Align::MiddleLeft});
    o.addComponent<EjemploRespuestaScript>();
    return o;
}

// Builds one expression box and fills the handles of x for the controller. respuestaCorrecta stays
// -1 until Control::start has dealt the phrases.
Object& expresion(Object& p, int n, float y, Handle<Control> c, Control::Expresiones& x) {
    const actividad::Box b{-370, y, 480, kAltoCaja};
    engine::Image& img = actividad::image(p, "Expresion" + std::to_string(n + 1), b, actividad::color::fondoPanel);
    Object& o = img.object();
    segmentos(o, {0, 0, b.w, b.h});
    engine::Image& l5 = actividad::image(o, "Linea5", {b.w / 2 + 8, 0, 16, kGrosor}, kLineaNormal);
    l5.raycastTarget = false;
    circulo(o, b.w / 2 + 22);
    // Must be a direct child of o, because Control::controlDe goes from this label to its parent
    // to find the ExpresionControl. The two texts share the height of 144: this one spans -5 to
    // 71, the meaning below it -70 to -6.
    x.expresion = Handle<engine::Text>(
        &actividad::label(o, "TextoExpresion", "", {0, 33, b.w - 30, 76},
                          {actividad::kFontCuerpo, kVerdeExpresion, engine::Text::Align::MiddleCenter, true}));
    x.significado = Handle<engine::Text>(&actividad::label(o, "Significado", "", {0, -38, b.w - 30, 64},
                                                           {actividad::kFontPequena, actividad::color::texto}));
    // Starts hidden; the tests expect it active once the expression has been graded right.
    actividad::image(o, "correcto", {-b.w / 2 + 10, b.h / 2 - 10, 64, 64}, engine::Color::white(),
                     "literalidad/correcto")
        .object()
        .setActive(false);
    // Evaluar plays "Flicker" on this handle, so it has to be the object that carries the Animator
    // below.
    x.fondoExpresion = Handle<Object>(&o);
    auto& anim = o.addComponent<engine::Animator>();
    // Blinks light blue twice.
    engine::AnimClip flicker;
    // Red falls to 0.7 and green to 0.92 while blue has no track, which tints the white towards
    // light blue. The blink lasts 0.8 s and so ends within the 1 s and 1.2 s that Evaluar waits
    // after announcing an expression.
    flicker.track("", engine::AnimProperty::ColorR, {{0, 1}, {0.2f, 0.7f}, {0.4f, 1}, {0.6f, 0.7f}, {0.8f, 1}});
    flicker.track("", engine::AnimProperty::ColorG, {{0, 1}, {0.2f, 0.92f}, {0.4f, 1}, {0.6f, 0.92f}, {0.8f, 1}});
    anim.addState("Flicker", std::move(flicker));
    actividad::audioSource(o);
    auto& line = o.addComponent<engine::LineRenderer>();
    line.sortingOrder = 1;
    auto& e = o.addComponent<ExpresionControl>();
    // The way back to the controller, which in turn reaches this control through controlDe.
    e.scrollControll = c;
    e.materialNormal = kLineaSel;
    e.materialRojo = {1, 0, 0, 1};
    e.materialVerde = {0, 1, 0, 1};
    e.materialAzul = engine::Color::bytes(0, 120, 255);
    e.colorLineaNormal = kLineaNormal;
    e.colorLineaSel = kLineaSel;
    e.buttonDown = engine::AudioClip::load("click", 0.1f);
    e.buttonUp = engine::AudioClip::load("boton", 0.1f);
    e.click = engine::AudioClip::load("tick", 0.1f);
    auto& trigger = o.addComponent<engine::EventTrigger>();
    trigger.on(T::Down, engine::bound(e, &ExpresionControl::down));
    trigger.on(T::Up, engine::bound(e, &ExpresionControl::up));
    // Drags stay with the expression, so its up comes at the release.
    for (T t : {T::BeginDrag, T::Drag, T::EndDrag}) trigger.on(t, std::function<void(Object&)>([](Object&) {}));
    return o;
}

// Every expression of the page hears the enter, exit and press of each example.
void enlazar(std::vector<Object*>& ejemplos, std::vector<Handle<ExpresionControl>>& expresiones) {
    for (size_t k = 0; k < ejemplos.size(); ++k) {
        for (const char* parte : {"Blank", "Circulo"}) {
            // Not checked for null: both names must be those given in ejemplo and circulo.
            auto& trigger = ejemplos[k]->childByName(parte)->addComponent<engine::EventTrigger>();
            auto bind = [&trigger, expresiones](T type, void (ExpresionControl::*fn)()) {
                // The handles are copied into the callback, since the caller's vector is gone once
                // the scene is built. Each one is tested at the time of the event.
                trigger.on(type, std::function<void(Object&)>([expresiones, fn](Object&) {
                               for (const auto& x : expresiones)
                                   if (x) (x.get()->*fn)();
                           }));
            };
            using E = ExpresionControl;
            // Example k calls the method numbered k + 1, and the last branch takes whatever is not
            // 0 or 1, so this holds for three examples.
            bind(T::Enter, k == 0 ? &E::HoverE1 : k == 1 ? &E::HoverE2 : &E::HoverE3);
            bind(T::Exit, k == 0 ? &E::ExitE1 : k == 1 ? &E::ExitE2 : &E::ExitE3);
            bind(T::Down, k == 0 ? &E::DownE1 : k == 1 ? &E::DownE2 : &E::DownE3);
        }
    }
    // The link in the other direction: Evaluar uses it to disable the examples of the page being
    // graded. All expressions of a page share the same three objects.
    for (const auto& x : expresiones)
        for (size_t k = 0; k < ejemplos.size() && k < 3; ++k) x->ejemplo[k] = Handle<Object>(ejemplos[k]);
}

}  // namespace

// Builds the pages with empty labels and hands their handles to the controller; Control::start
// writes the texts. The controller comes first because each expression keeps a handle to it, and
// enlazar comes after both columns because it joins finished boxes.
void buildCompletaLasExpresiones(engine::App& app) {
    const ContentFile content = actividad::loadContent(kEscena);
    actividad::Pantalla p = actividad::pantallaActividad(
        app, Area::kLiteralidad, Control::kActividad,
        actividad::contentText(content, "titulo", "Completa las expresiones"));
    actividad::PagedView v = actividad::paginasSinArrastre(p.canvas, Control::kPaginas, {0, -40, 1280, 600});
    Object& root = v.scroll.object();
    actividad::audioSource(root);
    auto& c = root.addComponent<Control>();
    Handle<Control> h(&c);
    c.datosIteracion = leerDatos(content);
    c.scroll = Handle<actividad::PagedScrollRect>(&v.scroll);
    c.index = Handle<actividad::IndexTableManager>(v.indexTable);
    c.textoFase = Handle<engine::Text>(&p.textoFase);
    c.sonidoCorrecto = actividad::elogios();
    c.sonidoIncorrecto = engine::AudioClip::load("error", 0.4f);
    c.cambiarIteracion = engine::AudioClip::load("pagina", 0.4f);
    // Rows 156 apart with boxes 144 high leave 12 between them, or 6 once the border lines, which
    // reach 3 beyond each edge, are taken off. A taller box needs wider rows.
    const float filas[3] = {156, 0, -156};
    for (int pg = 0; pg < Control::kPaginas; ++pg) {
        Object& pagina = *v.pages[static_cast<size_t>(pg)];
        Control::ObjetosIteracion o;
        const int n = Control::kExpresionesPorPagina[static_cast<size_t>(pg)];
        std::vector<Handle<ExpresionControl>> controles;
        for (int e = 0; e < n; ++e) {
            Control::Expresiones x;
            // One expression stands in the middle row and two stand at 85 and -85, between the
            // rows of the examples, which keep their three places on every page.
            const float y = n == 1 ? 0.f : n == 2 ? (e == 0 ? 85.f : -85.f) : filas[e];
            Object& obj = expresion(pagina, e, y, h, x);
            controles.push_back(Handle<ExpresionControl>(obj.getComponent<ExpresionControl>()));
            // Copied only after expresion has filled the handles. The position in this list ties
            // the expression to its record in start.
            o.expresiones.push_back(x);
        }
        std::vector<Object*> ejemplos;
        for (int k = 0; k < 3; ++k) {
            ejemplos.push_back(&ejemplo(pagina, k, filas[k], h));
            // Child 6 is the phrase label, counted in the order ejemplo creates its children.
            o.frases.push_back({Handle<engine::Text>(ejemplos.back()->child(6)->getComponent<engine::Text>())});
        }
        enlazar(ejemplos, controles);
        c.objetosIteracion.push_back(std::move(o));
    }
    actividad::label(p.canvas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, 242, 1180, 40},
                     {actividad::kFontPequena, actividad::color::texto});
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
