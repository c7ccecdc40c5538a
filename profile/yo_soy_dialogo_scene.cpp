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

// The colour choice of a phase, hidden until the dialogue shows it: a row
// whose presses also play the selection sound.
Object& colores(Object& canvas, const char* name, const char* fila, const char* prefix, const char* key, int fase,
                const ContentFile& content, const yosoy::Figuras& f, crearPersonajeController& d, Object& cont,
                Object& siNo) {
    Object& o = canvas.app().createObject(name, &canvas);
    kit::fill(o);
    yosoy::buildFila(
        o, fila, prefix, yosoy::rowColors(content, key), {kDerecha, -20, 560, 224}, [&](Object& s) -> BotonColor& {
            s.addComponent<engine::EventTrigger>().on(engine::PointerEventType::Down,
                                                      engine::bound(d, &crearPersonajeController::SonidoSeleccionar));
            return yosoy::addSwatch(s, fase, f, &d.object(), &cont, &siNo);
        });
    o.setActive(false);
    return o;
}

}  // namespace

void buildYoSoyDialogo(engine::App& app) {
    const ContentFile content = kit::loadContent(std::string(kYoSoyScene));
    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", color::fondo);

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

    yosoy::Figuras f = yosoy::buildFiguras(canvas, {-400, 20, 360, 560});
    yosoy::addFiguraStates(f.personaje->addComponent<engine::Animator>());
    f.nombre->object().addComponent<engine::Animator>().addState("Reaparecer", clips::scalePop(0, 1.1f, 1, 0.3f));

    Object& host = app.createObject("CrearPersonaje");
    kit::audioSource(host);
    auto& cps = host.addComponent<CrearPersonajeScript>();
    cps.animationController = Handle<Object>(&host);
    addTransiciones(host.addComponent<engine::Animator>());
    auto& d = host.addComponent<crearPersonajeController>();
    d.regresar = engine::AudioClip::load("regresar", 0.3f);
    d.continuar = engine::AudioClip::load("continuar", 0.3f);
    d.seleccionar2 = engine::AudioClip::load("seleccionar2", 0.1f);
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

    Boton& atras = kit::textButton(
        canvas, "BotonAtras", content.text("regresar", "Regresar"), {kDerecha - 150, -255, 250, 90},
        engine::bound(d,
                      [ch = Handle<CrearPersonajeScript>(&cps)](crearPersonajeController& dc) {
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

    Object& opciones = app.createObject("OpcionesSiNo", &canvas);
    kit::place(opciones, {kDerecha, -60, 600, 120});
    Object& siNo = app.createObject("BotonSiNo");
    auto& s = siNo.addComponent<BotonSiNoScript>();
    s.crearPersonajeController = Handle<Object>(&host);
    s.genero = std::string(profile_keys::kHombre);
    kit::textButton(opciones, "BotonSi", content.text("si", "Sí"), {-140, 0, 240, 100},
                    engine::bound(s, &BotonSiNoScript::SelectSi));
    Boton& no = kit::textButton(opciones, "BotonNo", content.text("no", "No"), {140, 0, 240, 100},
                                engine::bound(s, &BotonSiNoScript::SelectNo), silencioso());
    yosoy::addBotonStates(opciones.addComponent<engine::Animator>(), "Reaparecer", "Desaparecer",
                          {"BotonSi", "BotonNo"}, true);
    opciones.setActive(false);

    Object& pelo = colores(canvas, "ColoresPelo", "botonesColorPelo", "ColorPelo", "coloresPelo", 4, content, f, d,
                           cont.object(), siNo);
    Object& piel = colores(canvas, "ColoresPiel", "botonesColorPiel", "ColorPiel", "coloresPiel", 5, content, f, d,
                           cont.object(), siNo);
    Object& ojos = colores(canvas, "ColoresOjos", "botonesColorOjos", "ColorOjos", "coloresOjos", 6, content, f, d,
                           cont.object(), siNo);
    Object& camisa = colores(canvas, "ColoresCamisa", "botonesColorCamisa", "ColorFavorito", "coloresCamisa", 7,
                             content, f, d, cont.object(), siNo);
    Handle<Object> siNoH(&siNo);

    d.globoDialogo = Handle<Object>(&globo.object());
    d.textoGloboDialogo = Handle<engine::Text>(&textoGlobo);
    d.fondoInterfaz = Handle<Object>(&fondo.object());
    d.personaje = Handle<Object>(f.personaje);
    d.hombrePersonaje = Handle<Object>(f.hombre);
    d.mujerPersonaje = Handle<Object>(f.mujer);
    d.nombrePersonaje = Handle<Object>(&f.nombre->object());
    d.botonHombreMujer = Handle<Object>(&genero);
    d.inputNombre = Handle<Object>(&input.object());
    d.scroll = Handle<Object>(&bar.object());
    d.coloresPelo = Handle<Object>(&pelo);
    d.coloresPiel = Handle<Object>(&piel);
    d.coloresOjos = Handle<Object>(&ojos);
    d.coloresCamisa = Handle<Object>(&camisa);
    d.botonesColorPelo = Handle<Object>(pelo.child(0));
    d.botonesColorPiel = Handle<Object>(piel.child(0));
    d.botonesColorOjos = Handle<Object>(ojos.child(0));
    d.botonesColorCamisa = Handle<Object>(camisa.child(0));
    d.botonAtras = Handle<Object>(&atras.object());
    d.botonContinuar = Handle<Object>(&cont.object());
    d.opcionesSiNO = Handle<Object>(&opciones);
    d.botonNo = Handle<Object>(&no.object());
    d.botonSiNo = siNoH;
    cps.botonSiNo = siNoH;

    s.Fader = Handle<Object>(&kit::fader(app));
}

}  // namespace ondrel
