// The developer scene "Dev_YoSoyDialogo" (reached only with --scene): the
// character builder as a dialogue. A speech bubble types the prompts; the
// figures, the swatch rows and the save are those of "Autoestima_YoSoy"
// (its content file gives the rows).
//
// The host object carries the phase controller and the dialogue together;
// the controller's forward colour transitions call Fase5()..Fase8() and
// its way back from 8 calls Fase7(). Back runs the dialogue's BotonAtras
// and brings the controller back in step, so the next forward transition
// always plays; the controller keeps no sounds of its own, so each sound
// plays once.
#include <functional>
#include <string>

#include "core/widgets/boton.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/core/app.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "profile/boton_color.h"
#include "profile/boton_si_no_script.h"
#include "profile/crear_personaje_controller.h"
#include "profile/crear_personaje_script.h"
#include "profile/profile_scenes.h"
#include "profile/yo_soy_piezas.h"

namespace ondrel {
namespace {

using engine::AnimClip;
using engine::AnimProperty;
using engine::Handle;
using engine::Object;
namespace clips = engine::clips;
namespace color = kit::color;

constexpr float kDerecha = 180;  // centre of the right-hand area

// "Expander" (whole width, centred) and "Contraer" (the right-hand area).
void addExpandir(engine::Animator& a, float wideW, float narrowW) {
    auto to = [](float x0, float w0, float x1, float w1) {
        AnimClip c;
        c.track("", AnimProperty::PosX, {{0, x0}, {0.35f, x1}}).track("", AnimProperty::SizeX, {{0, w0}, {0.35f, w1}});
        return c;
    };
    a.addState("Expander", to(kDerecha, narrowW, 0, wideW));
    a.addState("Contraer", to(0, wideW, kDerecha, narrowW));
}

// The phase controller's transitions, as the dialogue needs them.
void addTransiciones(engine::Animator& a) {
    for (int n = 1; n < 8; ++n) {
        AnimClip adelante;
        if (n >= 4) adelante.event(0, "Fase" + std::to_string(n + 1));
        adelante.length = 0.5f;
        a.addState(CrearPersonajeScript::transicion(n, n + 1), adelante);
        AnimClip atras;
        if (n == 7) atras.event(0, "Fase7");
        atras.length = 0.5f;
        a.addState(CrearPersonajeScript::transicion(n + 1, n), atras);
    }
}

kit::ButtonStyle silencioso() {
    kit::ButtonStyle s;
    s.clip.clear();
    return s;
}

// The panel behind the controls and the speech bubble that types the
// prompts; both widen and narrow with the dialogue.
struct Dialogo {
    Object& fondo;
    Object& globo;
    engine::Text& texto;
};

Dialogo dialogo(Object& canvas) {
    engine::Image& fondo = kit::image(canvas, "FondoInterfaz", {0, -20, 1180, 600}, color::fondoPanel);
    fondo.cornerRadius = 40;
    fondo.raycastTarget = false;
    addExpandir(fondo.object().addComponent<engine::Animator>(), 1180, 820);

    engine::Image& globo = kit::image(canvas, "GloboDialogo", {0, 210, 900, 110}, color::autoestima);
    globo.cornerRadius = 50;
    globo.raycastTarget = false;
    engine::Text& textoGlobo = kit::label(
        globo.object(), "TextoGloboDialogo", "", {0, 0, 740, 90},
        {kit::kFontTitulo - 8, color::textoClaro, engine::Text::Align::MiddleCenter, true});
    addExpandir(globo.object().addComponent<engine::Animator>(), 900, 760);
    return {fondo.object(), globo.object(), textoGlobo};
}

// The figures on the left, with their states and the name's pop.
yosoy::Figuras figuras(Object& canvas) {
    yosoy::Figuras f = yosoy::buildFiguras(canvas, {-400, 20, 360, 560});
    yosoy::addFiguraStates(f.personaje->addComponent<engine::Animator>());
    f.nombre->object().addComponent<engine::Animator>().addState("Reaparecer", clips::scalePop(0, 1.1f, 1, 0.3f));
    return f;
}

// The host object: the phase controller with its transitions, and the
// dialogue with its sounds, given what it shows so far.
crearPersonajeController& anfitrion(engine::App& app, const Dialogo& globo, const yosoy::Figuras& f) {
    Object& host = app.createObject("CrearPersonaje");
    kit::audioSource(host);
    auto& cps = host.addComponent<CrearPersonajeScript>();
    cps.animationController = Handle<Object>(&host);
    addTransiciones(host.addComponent<engine::Animator>());
    auto& d = host.addComponent<crearPersonajeController>();
    d.regresar = engine::AudioClip::load("regresar", 0.3f);
    d.continuar = engine::AudioClip::load("continuar", 0.3f);
    d.seleccionar2 = engine::AudioClip::load("seleccionar2", 0.1f);

    d.globoDialogo = Handle<Object>(&globo.globo);
    d.textoGloboDialogo = Handle<engine::Text>(&globo.texto);
    d.fondoInterfaz = Handle<Object>(&globo.fondo);
    d.personaje = Handle<Object>(f.personaje);
    d.hombrePersonaje = Handle<Object>(f.hombre);
    d.mujerPersonaje = Handle<Object>(f.mujer);
    d.nombrePersonaje = Handle<Object>(&f.nombre->object());
    return d;
}

// The first phases' controls, hidden until the dialogue shows them: the
// gender buttons, the name field and the height bar.
void primerasFases(Object& canvas, const ContentFile& content, crearPersonajeController& d) {
    Object& genero = yosoy::botonesGenero(
        canvas, content, engine::bound(d, [](crearPersonajeController& dc, Object& tile) {
            tile.name() == "BotonHombre" ? dc.botonHombreRelease() : dc.botonMujerRelease();
        }));
    genero.setActive(false);

    engine::InputField& input = yosoy::nameInput(canvas, "InputNombre", {kDerecha, 30, 560, 100},
                                                 content.text("pistaNombre", "Escribe tu nombre"),
                                                 yosoy::kLimiteNombre);
    yosoy::addBotonStates(input.object().addComponent<engine::Animator>(), "Reaparecer", "Desaparecer");

    engine::Scrollbar& bar = yosoy::alturaScroll(canvas, "ScrollAltura", {kDerecha, 20, 560, 56});
    auto& barAnim = bar.object().addComponent<engine::Animator>();
    yosoy::addBotonStates(barAnim, "Reaparecer", "Desaparecer", {"Handle"});
    barAnim.addState("Desvanecer", clips::fadeAlpha(1, 0, 0.3f));

    d.botonHombreMujer = Handle<Object>(&genero);
    d.inputNombre = Handle<Object>(&input.object());
    d.scroll = Handle<Object>(&bar.object());
}

// Back and continue, silent: the dialogue plays their sounds.
void atrasYContinuar(Object& canvas, const ContentFile& content, crearPersonajeController& d) {
    Handle<CrearPersonajeScript> ch(d.object().getComponent<CrearPersonajeScript>());
    Boton& atras = kit::textButton(canvas, "BotonAtras", content.text("regresar", "Regresar"),
                                   {kDerecha - 150, -255, 250, 90},
                                   engine::bound(d,
                                                 [ch](crearPersonajeController& dc) {
                                                     const int antes = dc.fase;
                                                     dc.BotonAtras();
                                                     // Keep the phase controller in step with the dialogue.
                                                     if (ch && dc.fase < antes && ch->fase > dc.fase) ch->Regresar();
                                                 }),
                                   silencioso());
    Boton& cont = kit::textButton(canvas, "BotonContinuar", content.text("continuar", "Continuar"),
                                  {kDerecha + 150, -255, 270, 90},
                                  engine::bound(d, &crearPersonajeController::botonContinuarDown), silencioso());
    for (Boton* b : {&atras, &cont}) {
        yosoy::addBotonStates(b->object().addComponent<engine::Animator>(), "Aparecer", "Desaparecer", {""}, true);
        b->object().setActive(false);
    }
    d.botonAtras = Handle<Object>(&atras.object());
    d.botonContinuar = Handle<Object>(&cont.object());
}

// The yes/no question, and the object that answers it, which both
// controllers reach.
BotonSiNoScript& preguntaSiNo(Object& canvas, const ContentFile& content, crearPersonajeController& d) {
    engine::App& app = canvas.app();
    Object& opciones = app.createObject("OpcionesSiNo", &canvas);
    kit::place(opciones, {kDerecha, -60, 600, 120});
    Object& siNo = app.createObject("BotonSiNo");
    auto& s = siNo.addComponent<BotonSiNoScript>();
    s.crearPersonajeController = Handle<Object>(&d.object());
    s.genero = std::string(profile_keys::kHombre);
    kit::textButton(opciones, "BotonSi", content.text("si", "Sí"), {-140, 0, 240, 100},
                    engine::bound(s, &BotonSiNoScript::SelectSi));
    Boton& no = kit::textButton(opciones, "BotonNo", content.text("no", "No"), {140, 0, 240, 100},
                                engine::bound(s, &BotonSiNoScript::SelectNo), silencioso());
    yosoy::addBotonStates(opciones.addComponent<engine::Animator>(), "Reaparecer", "Desaparecer",
                          {"BotonSi", "BotonNo"}, true);
    opciones.setActive(false);

    d.opcionesSiNO = Handle<Object>(&opciones);
    d.botonNo = Handle<Object>(&no.object());
    d.botonSiNo = Handle<Object>(&siNo);
    d.object().getComponent<CrearPersonajeScript>()->botonSiNo = d.botonSiNo;
    return s;
}

// A phase's colour row: its object, its row in the content file, its
// swatches' name prefix, and the dialogue's fields that hold it.
struct FilaDeColores {
    const char* name;
    const char* fila;
    const char* prefix;
    const char* key;
    int fase;
    Handle<Object> crearPersonajeController::*colores;
    Handle<Object> crearPersonajeController::*botones;
};

using C = crearPersonajeController;
const FilaDeColores kFilasDeColores[] = {
    {"ColoresPelo", "botonesColorPelo", "ColorPelo", "coloresPelo", 4, &C::coloresPelo, &C::botonesColorPelo},
    {"ColoresPiel", "botonesColorPiel", "ColorPiel", "coloresPiel", 5, &C::coloresPiel, &C::botonesColorPiel},
    {"ColoresOjos", "botonesColorOjos", "ColorOjos", "coloresOjos", 6, &C::coloresOjos, &C::botonesColorOjos},
    {"ColoresCamisa", "botonesColorCamisa", "ColorFavorito", "coloresCamisa", 7, &C::coloresCamisa,
     &C::botonesColorCamisa},
};

// The colour choice of a phase, hidden until the dialogue shows it: a row
// whose presses also play the selection sound.
void colores(Object& canvas, const FilaDeColores& fila, const ContentFile& content, const yosoy::Figuras& f,
             crearPersonajeController& d) {
    Object& o = canvas.app().createObject(fila.name, &canvas);
    kit::fill(o);
    Object& cont = *d.botonContinuar;
    Object& siNo = *d.botonSiNo;
    yosoy::buildFila(o, fila.fila, fila.prefix, yosoy::rowColors(content, fila.key), {kDerecha, -20, 560, 224},
                     [&](Object& s) -> BotonColor& {
                         s.addComponent<engine::EventTrigger>().on(
                             engine::PointerEventType::Down,
                             engine::bound(d, &crearPersonajeController::SonidoSeleccionar));
                         return yosoy::addSwatch(s, fila.fase, f, &d.object(), &cont, &siNo);
                     });
    o.setActive(false);
    d.*fila.colores = Handle<Object>(&o);
    d.*fila.botones = Handle<Object>(o.child(0));
}

}  // namespace

// In the order the objects have always been made: the order of their
// components' starts.
void buildYoSoyDialogo(engine::App& app) {
    const ContentFile content = kit::loadContent(std::string(kYoSoyScene));
    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", color::fondo);
    const Dialogo globo = dialogo(canvas);
    const yosoy::Figuras f = figuras(canvas);
    crearPersonajeController& d = anfitrion(app, globo, f);
    primerasFases(canvas, content, d);
    atrasYContinuar(canvas, content, d);
    BotonSiNoScript& s = preguntaSiNo(canvas, content, d);
    for (const FilaDeColores& fila : kFilasDeColores) colores(canvas, fila, content, f, d);
    s.Fader = Handle<Object>(&kit::fader(app));
}

}  // namespace ondrel
