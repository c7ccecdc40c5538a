// The scene "Autoestima_YoSoy": the figure on the left, the eight phase
// panels on the right, the shared continue and back buttons, the gender
// buttons and the yes and no of the last phase, the orchestrating
// animator with its fourteen transitions, the leave dialog and the fader.
//
// The transitions carry only events: at their start the panel left plays
// "Ocultar" (its prompt clears, its buttons go), 0.3 s later the panel
// entered plays "Mostrar" (its prompt types, its buttons come up). Back
// pressed mid-transition replaces the transition, so the panel it was
// about to show never shows.
#include <array>
#include <string>
#include <vector>

#include "core/actividad/areas.h"
#include "core/widgets/boton.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "profile/boton_color.h"
#include "profile/boton_si_no_script.h"
#include "profile/crear_personaje_background_script.h"
#include "profile/crear_personaje_fase_script.h"
#include "profile/crear_personaje_script.h"
#include "profile/profile_scenes.h"
#include "profile/yo_soy_animator_controller.h"
#include "profile/yo_soy_personaje_controller.h"
#include "profile/yo_soy_piezas.h"

namespace ondrel {
namespace {

using engine::AnimClip;
using engine::AnimProperty;
using engine::Handle;
using engine::Object;
namespace clips = engine::clips;
namespace color = kit::color;

// The figure takes the left side, so everything from phase 2 on is placed around this x.
constexpr float kPanelX = 180;       // centre of the right-hand panel area
constexpr float kTransicion = 0.5f;  // length of every phase transition
// Later than the 0.2 s fade of "Ocultar", so the old prompt is gone before the new one starts.
constexpr float kMostrarEn = 0.3f;   // when the entered panel shows

// The same text names the panel object and starts its events, as in "Fase3" and "Fase3Mostrar", so
// both change together.
std::string fase(int n) { return "Fase" + std::to_string(n); }

AnimClip transicion(int from, int to) {
    AnimClip c;
    c.event(0, fase(from) + "Ocultar");
    if (to == 1) c.event(0, "BackgroundGrande").event(0, "OcultarPersonaje").event(0, "OcultarBotonRegresar");
    if (from == 1) c.event(0, "BackgroundPequeño").event(0.1f, "MostrarPersonaje").event(0.1f, "MostrarBotonRegresar");
    c.event(kMostrarEn, fase(to) + "Mostrar");
    c.length = kTransicion;
    return c;
}

void addOrquestadorStates(engine::Animator& a) {
    // Pairs 1-2 to 7-8 in both directions give the fourteen states. The state names come from
    // CrearPersonajeScript::transicion, while the plain transicion builds the clip; taking the
    // names from the script keeps the two sides in agreement.
    for (int n = 1; n < 8; ++n) {
        a.addState(CrearPersonajeScript::transicion(n, n + 1), transicion(n, n + 1));
        a.addState(CrearPersonajeScript::transicion(n + 1, n), transicion(n + 1, n));
    }
    // The first panel has no predecessor to hide, so the initial state carries its show event
    // alone.
    AnimClip inicio;
    inicio.event(0, "Fase1Mostrar");
    a.addState("Inicio", inicio);
    a.initialState = "Inicio";
}

// Panel states: hidden (initial), shown with its prompt typed and its
// buttons up, and hidden again with both cleared. The panel's controls
// ("Controles") are switched on only while it shows.
// `switched` lists further objects whose own flag follows the panel.
void addPanelStates(engine::Animator& a, const std::vector<std::string>& switched = {}) {
    // Changes the clip in place and returns it for chaining. The flag is keyed at time 0, so
    // controls are there as the fade in starts and gone as soon as the fade out starts.
    auto active = [&](AnimClip& c, float on) -> AnimClip& {
        c.track("Controles", AnimProperty::Active, {{0, on}});
        for (const auto& p : switched) c.track(p, AnimProperty::Active, {{0, on}});
        return c;
    };
    // Carries no events: at the start there is no prompt to clear and there are no buttons to
    // hide.
    AnimClip oculto = clips::fadeGroup(0, 0, 0.01f);
    a.addState("Oculto", active(oculto, 0));
    AnimClip mostrar = clips::fadeGroup(0, 1, 0.3f);
    active(mostrar, 1).event(0, "EscribirTexto").event(0, "MostrarBotones");
    a.addState("Mostrar", mostrar);
    // Prompt and buttons start to go together with the fade, not after it.
    AnimClip ocultar = clips::fadeGroup(1, 0, 0.2f);
    active(ocultar, 0).event(0, "BorrarTexto").event(0, "OcultarBotones");
    a.addState("Ocultar", ocultar);
    a.initialState = "Oculto";
}

void addBackgroundStates(engine::Animator& a) {
    // Moves centre and width together. The wide box is 1180 at x = 0 and the small one 820 at x =
    // 180, so the right edge is at 590 in both (0 + 590 and 180 + 410) and the left edge goes
    // between -590 and -230. Changing one of these numbers alone would make the right edge move.
    auto recuadro = [](float x0, float w0, float x1, float w1) {
        AnimClip c;
        c.track("", AnimProperty::PosX, {{0, x0}, {0.4f, x1}}).track("", AnimProperty::SizeX, {{0, w0}, {0.4f, w1}});
        return c;
    };
    // Types the heading and leaves the box at the geometry it was built with, which is the wide
    // one.
    AnimClip inicio;
    inicio.event(0, "EscribirTexto");
    a.addState("Inicio", inicio);
    a.addState("RecuadroGrande", recuadro(kPanelX, 820, 0, 1180));
    a.addState("RecuadroChico", recuadro(0, 1180, kPanelX, 820));
    a.initialState = "Inicio";
}

// Working data of the build, filled step by step and gone when buildYoSoy returns. A callback that
// outlives the build must capture handles or copies, not this struct.
struct Escena {
    Object& canvas;
    const ContentFile& content;
    yosoy::Figuras figuras{};
    Object* controller = nullptr;
    Object* siNo = nullptr;
    Object* continuar = nullptr;
    Object* regresar = nullptr;
    Object* genero = nullptr;
    // Phase n is at index n - 1, here and in the array of scripts.
    std::array<Object*, 8> paneles{};
    std::array<CrearPersonajeFaseScript*, 8> fases{};
    engine::InputField* nombre = nullptr;
    engine::Scrollbar* altura = nullptr;
};

// Makes an empty panel over the whole canvas and records it under its phase. Controls go under
// "Controles", since the panel's animator switches that object; anything placed beside it would
// fade but stay active.
Object& panel(Escena& e, int n) {
    Object& p = e.canvas.app().createObject(fase(n), &e.canvas);
    kit::fill(p);
    p.addComponent<engine::CanvasGroup>();
    // Phase 1 is centred because the figure is still hidden and the box is wide.
    const float x = n == 1 ? 0 : kPanelX;
    kit::label(p, "Texto", "", {x, n == 1 ? 170.f : 190.f, 760, 80},
               {kit::kFontTitulo - 8, color::texto, engine::Text::Align::MiddleCenter, true});
    Object& controles = e.canvas.app().createObject("Controles", &p);
    kit::fill(controles);
    e.paneles[static_cast<size_t>(n - 1)] = &p;
    return p;
}

kit::ButtonStyle silencioso() {
    kit::ButtonStyle s;
    s.clip.clear();  // the controller plays the phase sounds
    return s;
}

// Needs the panels first: the continue button copies the phase scripts and the name input into
// handles, and would copy null pointers if it were built before them.
void botonesFijos(Escena& e) {
    Handle<CrearPersonajeScript> c(e.controller->getComponent<CrearPersonajeScript>());
    e.regresar = &kit::textButton(e.canvas, "BotonRegresar", e.content.text("regresar", "Regresar"),
                                  {kPanelX - 150, -255, 250, 90}, engine::bound(c, &CrearPersonajeScript::Regresar),
                                  silencioso())
                      .object();
    yosoy::addBotonStates(e.regresar->addComponent<engine::Animator>(), "Aparecer", "Desaparecer");

    // Handles held by value, because the callback runs long after e is gone.
    std::array<Handle<CrearPersonajeFaseScript>, 8> fases;
    for (size_t i = 0; i < 8; ++i) fases[i] = Handle<CrearPersonajeFaseScript>(e.fases[i]);
    Handle<engine::InputField> nombre(e.nombre);
    // One button serves phases 2 to 7 and picks its action from the controller's current phase
    // when pressed. In phase 5, for example, it calls Continuar on fases[4]. Phases 1 and 8 match
    // no branch; they go on through their own buttons. A handle that no longer resolves, or a
    // script that is not a colour phase, makes the press do nothing.
    e.continuar = &kit::textButton(e.canvas, "BotonContinuar", e.content.text("continuar", "Continuar"),
                                   {kPanelX + 150, -255, 270, 90},
                                   engine::bound(c,
                                                 [fases, nombre](CrearPersonajeScript& cp) {
                                                     if (cp.fase == 2 && nombre)
                                                         cp.SetNombre(*nombre);
                                                     else if (cp.fase == 3)
                                                         cp.SetAltura();
                                                     else if (cp.fase >= 4 && cp.fase <= 7)
                                                         if (auto* f = dynamic_cast<CrearPersonajeFaseColorScript*>(
                                                                 fases[cp.fase - 1].get()))
                                                             f->Continuar();
                                                 }),
                                   silencioso())
                       .object();
    yosoy::addBotonStates(e.continuar->addComponent<engine::Animator>(), "Aparecer", "Desaparecer");

    // The group that phase 8 gets as its buttons. It has no graphic, so the animator below
    // switches touch on the two buttons by path.
    Object& opciones = e.canvas.app().createObject("OpcionesSiNo", &e.canvas);
    kit::place(opciones, {kPanelX, -60, 600, 120});
    auto& s = opciones.addComponent<BotonSiNoScript>();
    kit::textButton(opciones, "BotonSi", e.content.text("si", "Sí"), {-140, 0, 240, 100},
                    engine::bound(s, &BotonSiNoScript::SelectSi));
    // Silent like back and continue, whereas the yes button keeps the default style.
    kit::textButton(opciones, "BotonNo", e.content.text("no", "No"), {140, 0, 240, 100},
                    engine::bound(s, &BotonSiNoScript::SelectNo), silencioso());
    yosoy::addBotonStates(opciones.addComponent<engine::Animator>(), "Reaparecer", "Desaparecer",
                          {"BotonSi", "BotonNo"});
    e.siNo = &opciones;
}

// T must derive from CrearPersonajeFaseScript, since the script is stored through that base. The
// prompt label is looked up by the name "Texto" that panel gives it, so a rename has to be made in
// both places.
template <class T>
T& faseScript(Escena& e, int n) {
    Object& p = panel(e, n);
    T& f = p.addComponent<T>();
    e.fases[static_cast<size_t>(n - 1)] = &f;
    f.texto = Handle<engine::Text>(p.childByName("Texto")->getComponent<engine::Text>());
    return f;
}

// Creates the eight panels in order, with the controls of phases 2 and 3. The swatch rows come
// later, in filas, because they need the shared buttons.
void paneles(Escena& e) {
    faseScript<CrearPersonajeFase1Script>(e, 1);
    auto& f2 = faseScript<CrearPersonajeFase2Script>(e, 2);
    e.nombre = &yosoy::nameInput(*e.paneles[1]->childByName("Controles"), "InputNombre", {kPanelX, 40, 560, 100},
                                 e.content.text("pistaNombre", "Escribe tu nombre"), yosoy::kLimiteNombre);
    f2.nombreInput = Handle<engine::InputField>(e.nombre);
    // Each edit of the name lets phase 2 decide again about the continue button.
    e.nombre->onValueChanged.bind(f2, &CrearPersonajeFase2Script::ActualizarBotonContinuar);

    faseScript<CrearPersonajeFase3Script>(e, 3);
    Object& c3 = *e.paneles[2]->childByName("Controles");
    e.altura = &yosoy::alturaScroll(c3, "ScrollAltura", {kPanelX, 30, 560, 56});
    kit::label(c3, "Bajo", e.content.text("alturaMenor", "Más bajo"), {kPanelX - 200, -30, 240, 40},
               {kit::kFontPequena, color::texto});
    kit::label(c3, "Alto", e.content.text("alturaMayor", "Más alto"), {kPanelX + 200, -30, 240, 40},
               {kit::kFontPequena, color::texto});

    faseScript<CrearPersonajeFase4Script>(e, 4);
    faseScript<CrearPersonajeFase5Script>(e, 5);
    faseScript<CrearPersonajeFase6Script>(e, 6);
    faseScript<CrearPersonajeFase7Script>(e, 7);
    faseScript<CrearPersonajeFase8Script>(e, 8);
    // Phase 3 alone lists an extra object: its scroll bar's own flag follows the panel, besides
    // that of the parent. Rows added later under "Controles" need no entry, as the parent's flag
    // covers them.
    for (size_t i = 0; i < 8; ++i)
        addPanelStates(e.paneles[i]->addComponent<engine::Animator>(),
                       i == 2 ? std::vector<std::string>{"Controles/ScrollAltura"} : std::vector<std::string>{});
}

// The four swatch rows, each in its panel's controls.
void filas(Escena& e) {
    // For each phase from 4 to 7: the row's object name, the prefix of its swatches and the key of
    // its colours in the content. The order is the phase order, since row n - 4 is read for phase
    // n.
    const char* const rows[][3] = {{"botonesColorPelo", "ColorPelo", "coloresPelo"},
                                   {"botonesColorPiel", "ColorPiel", "coloresPiel"},
                                   {"botonesColorOjos", "ColorOjos", "coloresOjos"},
                                   {"botonesColorFavorito", "ColorFavorito", "coloresCamisa"}};
    // Must follow botonesFijos, because addSwatch copies the continue button and the yes and no
    // group into handles. The lambda may capture e by reference, as buildFila calls it before
    // returning and does not store it.
    for (int n = 4; n <= 7; ++n) {
        const auto& r = rows[n - 4];
        const size_t i = static_cast<size_t>(n - 1);
        Object& row = yosoy::buildFila(*e.paneles[i]->childByName("Controles"), r[0], r[1],
                                       yosoy::rowColors(e.content, r[2]), {kPanelX, 0, 560, 224},
                                       [&e, n](Object& o) -> BotonColor& {
                                           return yosoy::addSwatch(o, n, e.figuras, e.controller, e.continuar, e.siNo);
                                       });
        // The cast is not checked at run time, so phases 4 to 7 must keep scripts derived from the
        // colour phase.
        static_cast<CrearPersonajeFaseColorScript*>(e.fases[i])->fila = Handle<Object>(&row);
    }
}

// Each panel knows the other seven and its own buttons.
void enlazarPaneles(Escena& e) {
    for (size_t i = 0; i < 8; ++i) {
        CrearPersonajeFaseScript& f = *e.fases[i];
        // Maps an index to the separately named fields, so the loop can fill them. The field for
        // the panel's own phase is left as it was.
        std::array<Handle<Object>*, 8> campos{&f.fase1, &f.fase2, &f.fase3, &f.fase4,
                                              &f.fase5, &f.fase6, &f.fase7, &f.fase8};
        for (size_t j = 0; j < 8; ++j)
            if (j != i) *campos[j] = Handle<Object>(e.paneles[j]);
        // Phase 1 gets the gender buttons, phase 8 yes and no, and phases 2 to 7 the same continue
        // button. All three must exist by now.
        f.botones = Handle<Object>(i == 0 ? e.genero : i == 7 ? e.siNo : e.continuar);
    }
}

// Collects what the transition events act on: panels, background, figure and back button. The
// handles are filled before the animator is added, so its first event, "Fase1Mostrar", finds them
// set.
void orquestador(Escena& e, Object& fondo) {
    Object& o = e.canvas.app().createObject("AnimacionYoSoy", &e.canvas);
    auto& a = o.addComponent<YoSoyAnimatorController>();
    for (size_t i = 0; i < 8; ++i) a.Fase[i] = Handle<Object>(e.paneles[i]);
    a.Background = Handle<Object>(&fondo);
    a.personaje = Handle<Object>(e.figuras.personaje);
    a.botonRegresar = Handle<Object>(e.regresar);
    addOrquestadorStates(o.addComponent<engine::Animator>());
    // The link back, through which the controller reaches the transitions.
    e.controller->getComponent<CrearPersonajeScript>()->animationController = Handle<Object>(&o);
}

}  // namespace

// The order of the steps matters, because each reads pointers that earlier ones left in e: figure,
// controller, panels, gender buttons, fixed buttons, rows, links, orchestrator. The leave dialog
// and the fader are made after the rest of the screen.
void buildYoSoy(engine::App& app) {
    const ContentFile content = kit::loadContent(std::string(kYoSoyScene));
    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", color::fondo);
    Escena e{canvas, content};

    // Position and width repeat the wide end of the background states, so the first phase starts
    // without a jump.
    engine::Image& recuadro = kit::image(canvas, "Background", {0, -20, 1180, 600}, color::fondoPanel);
    recuadro.cornerRadius = 40;
    recuadro.raycastTarget = false;
    recuadro.shadowColor = engine::Color::bytes(61, 38, 32, 50);
    auto& bg = recuadro.object().addComponent<CrearPersonajeBackgroundScript>();
    bg.texto = Handle<engine::Text>(
        &kit::label(canvas, "TextoFondo", "", {40, 310, 820, 60},
                    {kit::kFontTitulo - 12, color::autoestima, engine::Text::Align::MiddleCenter, true}));
    bg.txt = content.text("txt", "¡Vamos a crear tu personaje!");
    addBackgroundStates(recuadro.object().addComponent<engine::Animator>());

    // At root scale 1 the widest part, the dress of 260 at nine tenths, reaches x = -400 + 117 =
    // -283, clear of the small box, whose left edge is at -230.
    e.figuras = yosoy::buildFiguras(canvas, {-400, 0, 360, 560});
    e.figuras.personaje->addComponent<YoSoyPersonajeController>();
    yosoy::addFiguraStates(e.figuras.personaje->addComponent<engine::Animator>());

    e.controller = &app.createObject("CrearPersonajeController");
    kit::audioSource(*e.controller);
    auto& c = e.controller->addComponent<CrearPersonajeScript>();
    c.personaje = Handle<Object>(e.figuras.personaje);
    c.personajeHombre = Handle<Object>(e.figuras.hombre);
    c.personajeMujer = Handle<Object>(e.figuras.mujer);
    c.nombrePersonaje = Handle<engine::Text>(e.figuras.nombre);
    c.regresar = engine::AudioClip::load("regresar", 0.3f);
    c.continuar = engine::AudioClip::load("continuar", 0.3f);

    paneles(e);
    // Here the chosen tile goes to SetGenero. The group has to exist before enlazarPaneles hands
    // it to phase 1.
    e.genero = &yosoy::botonesGenero(canvas, content, engine::bound(c, &CrearPersonajeScript::SetGenero));
    botonesFijos(e);
    filas(e);
    enlazarPaneles(e);
    orquestador(e, recuadro.object());
    // These two wait until now because the scroll bar and the yes and no group are made after the
    // controller.
    c.scroll = Handle<Object>(&e.altura->object());
    c.botonSiNo = Handle<Object>(e.siNo);

    leaveActivityDialog(canvas, 0, Area::kAutoestima.submenu);
    Object& fader = kit::fader(app);
    auto& s = *e.siNo->getComponent<BotonSiNoScript>();
    s.Fader = Handle<Object>(&fader);
    s.crearPersonajeController = Handle<Object>(e.controller);
    s.genero = std::string(profile_keys::kHombre);  // the boy shows until a gender is chosen
}

}  // namespace ondrel
