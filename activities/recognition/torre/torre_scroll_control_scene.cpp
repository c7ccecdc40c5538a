// The scene "Reconocimiento_Torre_de_emociones": four pages of three
// situations on a strip that takes no swipes, an answer field beside each
// situation, the number cards 1 to 3, the arrows, the save dialog and the
// fader.
#include <string>

#include "activities/recognition/recognition_scenes.h"
#include "activities/recognition/torre/torre_campo_respuesta.h"
#include "activities/recognition/torre/torre_respuesta.h"
#include "activities/recognition/torre/torre_scroll_control.h"
#include "core/actividad/actividad.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/world/box_collider.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Control = TorreScrollControl;
namespace color = actividad::color;
constexpr const char* kEscena = "Reconocimiento_Torre_de_emociones";
// Used for both the strip's page step and each panel's width, which keeps the pages lined up.
constexpr float kAnchoPagina = 900;
// Row centres from top to bottom, shared by the situations, markers and fields so that each row
// lines up. The cards use them too, shifted to canvas coordinates.
constexpr float kFilas[] = {125, 0, -125};
constexpr engine::Color kCampo = engine::Color::bytes(255, 236, 179);

// Cards and fields both need one: the overlap of two such areas is what TorreRespuesta hears about
// through entraCampo and saleCampo.
void areaDeDisparo(Object& o) { o.addComponent<engine::BoxCollider>().isTrigger = true; }

// Swipes off: a swipe would leave the page counter behind.
engine::SnapStrip& tira(Object& canvas) {
    return actividad::tiraPaginas(canvas, "Paginas", {-110, -50, kAnchoPagina, 400},
                                  {.anchoPagina = kAnchoPagina, .swipes = false});
}

// An answer field: one digit 1 to 3, typed or dropped; its marker turns
// green once it holds one.
TorreCampoRespuesta& campo(Object& pagina, int fila, Handle<Control> c) {
    const float y = kFilas[fila];
    engine::Image& marca = actividad::image(pagina, "Marca" + std::to_string(fila + 1), {-430, y, 36, 36},
                                            engine::Color::white());
    // Half of the 36 side, which turns the square into a disc.
    marca.cornerRadius = 18;
    marca.raycastTarget = false;
    // The tick starts transparent, so an unanswered row shows just the plain disc.
    actividad::label(marca.object(), "Hecho", "✓", {40, 0, 40, 40}, {actividad::kFontBoton, engine::Color::clear()});

    // These names repeat on every page, and ResponderInputText compares against them. With another
    // name the field would never count as filled and its page could not be finished.
    engine::Image& img = actividad::image(pagina, "CampoRespuesta" + std::to_string(fila + 1), {330, y, 120, 100},
                                          kCampo);
    img.cornerRadius = 20;
    Object& o = img.object();
    engine::Text& t = actividad::label(o, "Texto", "", {0, 0, 100, 90},
                                       {actividad::kFontTitulo, color::texto, engine::Text::Align::MiddleCenter, true});
    // Typed characters are shown as they are and not read as markup.
    t.richText = false;
    auto& field = o.addComponent<engine::InputField>();
    field.textComponent = Handle<engine::Text>(&t);
    field.characterLimit = 1;
    field.contentType = engine::InputField::ContentType::IntegerNumber;
    // The pattern names the characters to drop, not those to keep: "5" or "0" leaves the field
    // empty, "2" stays.
    o.addComponent<RegexCharacterValidationScript>().regexString = "[^1-3]";
    areaDeDisparo(o);
    auto& anim = o.addComponent<engine::Animator>();
    anim.addState("Focus", engine::clips::scalePop(1, 1.12f, 1.08f, 0.15f));
    anim.addState("UnFocus", engine::clips::scalePop(1.08f, 1, 1, 0.15f));
    // Ends on kCampo, the field's resting colour. If the two differed, the field would stay tinted
    // after the flash.
    anim.addState("FaltaRespuesta", engine::clips::colorChange(engine::Color::bytes(255, 138, 128), kCampo, 0.6f));
    field.onValueChanged.bind(c, &Control::ResponderInputText);  // with the field
    auto& r = o.addComponent<TorreCampoRespuesta>();
    r.cuadroConNumero = Handle<Object>(&marca.object());
    r.colorRespondido = engine::Color::bytes(67, 160, 71);
    return r;
}

// Works in two passes, because a field can only be linked to its neighbours once all three exist.
Control::CamposRespuesta pagina(Object& panel, const ContentFile& datos, Handle<Control> c) {
    const std::vector<std::string> situaciones = actividad::textos(datos, "situaciones", 3);
    TorreCampoRespuesta* f[3];
    for (int i = 0; i < 3; ++i) {
        engine::Image& fondo = actividad::image(panel, "Situacion" + std::to_string(i + 1), {-80, kFilas[i], 600, 108},
                                                color::fondoPanel);
        fondo.cornerRadius = 22;
        fondo.raycastTarget = false;
        actividad::label(fondo.object(), "Texto", situaciones[static_cast<size_t>(i)], {0, 0, 570, 100});
        f[i] = &campo(panel, i, c);
    }
    for (int i = 0; i < 3; ++i) {
        // Wraps around so that no field becomes its own neighbour. For i = 2 the indexes are 3 % 3
        // = 0 and 4 % 3 = 1, the first and second fields. A dropped card relies on these links to
        // clear or swap its number elsewhere on the page.
        f[i]->campoRespuestaVecino1 = Handle<TorreCampoRespuesta>(f[(i + 1) % 3]);
        f[i]->campoRespuestaVecino2 = Handle<TorreCampoRespuesta>(f[(i + 2) % 3]);
    }
    auto input = [&](int i) { return Handle<engine::InputField>(f[i]->campo()); };
    // Row order matters: the controller matches position i with the name ending in i + 1.
    return {input(0), input(1), input(2)};
}

// A number card over its slot; dragged onto a field it writes its number.
void carta(Object& canvas, int n) {
    // `n` must be 1 to 3, as it indexes kFilas. The cards hang from the canvas while the rows sit
    // inside the strip, whose centre is at y -50, hence the shift: row 2 is at 0 in its panel and
    // at -50 here, level with card 2.
    const actividad::Box b{545, kFilas[n - 1] - 50, 104, 104};
    // Shares the card's box, so it marks the empty place during a drag and is also the target the
    // card glides back to.
    engine::Image& lugar = actividad::image(canvas, "LugarCarta" + std::to_string(n), b,
                                            engine::Color::bytes(215, 204, 200));
    lugar.cornerRadius = 24;
    lugar.raycastTarget = false;
    engine::Image& img = actividad::image(canvas, "Carta" + std::to_string(n), b, color::reconocimiento);
    img.cornerRadius = 24;
    Object& o = img.object();
    actividad::label(o, "Numero", std::to_string(n), {0, 0, 100, 100},
                     {actividad::kFontTitulo, color::textoClaro, engine::Text::Align::MiddleCenter, true});
    actividad::audioSource(o);
    areaDeDisparo(o);
    auto& anim = o.addComponent<engine::Animator>();
    anim.addState("idle", engine::clips::scalePop(1, 1, 1, 0.05f));
    // Ends at scale 1.1, where "Responder" begins, so the card doesn't jump in size when it is
    // dropped.
    anim.addState("Arrastrar", engine::clips::scalePop(1, 1.1f, 1.1f, 0.1f));
    anim.addState("Responder", engine::clips::scalePop(1.1f, 0.9f, 1, 0.15f));
    anim.addState("Regresar", engine::clips::scalePop(1, 1, 1, 0.05f));
    auto& r = o.addComponent<TorreRespuesta>();
    r.objetoPosicionOriginal = Handle<Object>(&lugar.object());
    r.select = engine::AudioClip::load("click", 0.1f);
    r.unselect = engine::AudioClip::load("boton", 0.1f);
}

// An arrow: "Select" and "Soltar" while pressed, "Deshabilitar" and "Habilitar" for its look.
botonFlecha2Script& flecha(Object& canvas, const std::string& name, bool adelante, std::function<void()> alTocar) {
    // The centres 160 and -380 lie 270 to either side of -110, the strip's own centre. Move the
    // strip and these have to follow.
    Object& o = actividad::arrow(canvas, name, adelante, {adelante ? 160.f : -380.f, -300, 92, 92}, std::move(alTocar));
    auto& anim = o.addComponent<engine::Animator>();
    // Ends at 0.92, the scale from which "Soltar" springs back to 1.
    anim.addState("Select", engine::clips::scalePop(1, 0.95f, 0.92f, 0.1f));
    anim.addState("Soltar", engine::clips::scalePop(0.92f, 1.04f, 1, 0.15f));
    anim.addState("Deshabilitar", actividad::arrowState(false));
    anim.addState("Habilitar", actividad::arrowState(true));
    auto& s = o.addComponent<botonFlecha2Script>();
    using T = engine::PointerEventType;
    auto& trigger = o.addComponent<engine::EventTrigger>();
    trigger.on(T::Down, engine::bound(s, &botonFlecha2Script::Down));
    trigger.on(T::Up, engine::bound(s, &botonFlecha2Script::Up));
    return s;
}

}  // namespace

// The controller is made first and comes back twice: `c` is used to fill its members, and `h` is
// the handle that the callbacks hold. The fields need `h` while the pages are being built, since
// each binds its value change to the controller.
void buildTorreDeEmociones(engine::App& app) {
    auto [content, root, c, h] = actividad::raiz<Control>(app, kEscena, "TorreScrollControl");
    c.error = engine::AudioClip::load("error", 0.4f);
    c.terminarActividad = engine::AudioClip::load("clickFinal", 0.5f);
    c.cambiarIteracion = engine::AudioClip::load("pagina", 0.3f);

    actividad::Pantalla p = actividad::pantallaActividad(
        app, Area::kReconocimiento, Control::kActividad,
        actividad::contentText(content, "titulo", "Torre de emociones"));
    c.textoFase = Handle<engine::Text>(&p.textoFase);
    // Counter and instruction are given their page 1 text here, because the controller's start()
    // sets neither.
    p.textoFase.text = actividad::contador(0, Control::kPaginas);
    c.modalSalir = Handle<Object>(&p.modalSalir);
    engine::Image& banda = actividad::image(p.canvas, "FondoInstruccion", {0, 204, 1240, 100}, color::texto);
    banda.cornerRadius = 20;
    banda.raycastTarget = false;
    engine::Text& instruccion = actividad::label(banda.object(), "TextoInstruccion", Control::kInstrucciones[0],
                                                 {0, 0, 1200, 100}, {actividad::kFontPequena, color::textoClaro});
    c.textoInstruccion = Handle<engine::Text>(&instruccion);

    engine::SnapStrip& strip = tira(p.canvas);
    c.strip = Handle<engine::SnapStrip>(&strip);
    // Pages must be children of this object, the strip's content, and it has to exist by this
    // name.
    Object& contenido = *strip.object().childByName("Contenido");
    const std::vector<ContentFile> paginas = actividad::objetos(content, "paginas", Control::kPaginas);
    for (int i = 0; i < Control::kPaginas; ++i) {
        Object& panel = app.createObject("Pagina" + std::to_string(i + 1), &contenido);
        engine::rectOf(panel).setSize({kAnchoPagina, 400});
        // The order of insertion is the page index: entry i is what the controller reads when
        // `fase` is i.
        c.camposRespuesta.push_back(pagina(panel, paginas[static_cast<size_t>(i)], h));
    }
    // Children of the canvas and not of a page, so the same three cards serve all four pages.
    for (int n = 1; n <= 3; ++n) carta(p.canvas, n);

    // Compares `fase` before and after the move, so a press refused for gaps or repeats makes no
    // page sound. Opening the save dialog takes `fase` from 3 to 4 and therefore counts as a
    // change.
    auto moverYSonar = [h = h](void (Control::*mover)()) {
        return engine::bound(h, [mover](Control& control) {
            const int antes = control.fase;
            (control.*mover)();
            if (control.fase != antes) control.CambiarIteracion();
        });
    };
    c.flechaAtras = Handle<botonFlecha2Script>(
        &flecha(p.canvas, "FlechaAtras", false, moverYSonar(&Control::MoverHaciaIzquierda)));
    c.flechaAdelante = Handle<botonFlecha2Script>(
        &flecha(p.canvas, "FlechaAdelante", true, moverYSonar(&Control::MoverHaciaDerecha)));

    c.modalGuardar = Handle<Object>(
        &saveDialog(app, actividad::contentText(content, "guardarPregunta", "¿Terminamos la actividad?"),
                    engine::bound(h, &Control::TerminarActividad), engine::bound(h, [](Control& control) {
                        // Undoes what the last forward press did: it hides the save dialog, sets
                        // `fase` back to 3 and shows the modalSalir object again.
                        control.DesactivarModalRegresar();
                        control.ActivarModalSalir();
                    })));
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
