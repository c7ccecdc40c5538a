// The logo screen "PantallaLogos" and the start screen "PantallaDeInicio".
#include "core/screens/startup_scenes.h"

#include <string>

#include "core/data/scores_service_holder.h"
#include "core/data/set_up_all_prefs.h"
#include "core/screens/movimiento_escenario.h"
#include "core/screens/obscurecer.h"
#include "core/screens/request_permissions.h"
#include "core/screens/splashscreen.h"
#include "core/widgets/boton.h"
#include "core/widgets/modal_error_fecha_script.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {
namespace {

using engine::AnimClip;
using engine::AnimProperty;
using engine::Color;
using engine::Handle;
using engine::Object;
namespace clips = engine::clips;
namespace color = kit::color;

// The start screen's sky; the logo screen ends on it.
constexpr Color kCielo = Color::bytes(135, 206, 235);
// The first colour of the logo screen's background: both the panel and the start of its first clip
// use it, so the fade begins without a jump.
constexpr Color kNegro = Color::black();

// ---- logo screen ------------------------------------------------------------

// A logo: a rounded badge with initials over a name, faded in by "showlogo".
Object& logo(Object& canvas, const std::string& nombre, const std::string& iniciales, const std::string& texto,
             Color badge, float x) {
    Object& o = canvas.app().createObject(nombre, &canvas);
    // The box is 420 wide and the two callers pass x = -300 and x = 300, which leaves 180 units
    // free between the logos.
    kit::place(o, {x, 20, 420, 320});
    // Hidden until "showlogo" plays; that clip's fade also starts from 0, so the logo does not
    // flash when it begins.
    o.addComponent<engine::CanvasGroup>().alpha = 0;
    engine::Image& forma = kit::image(o, "Insignia", {0, 50, 180, 180}, badge);
    forma.cornerRadius = 48;
    forma.raycastTarget = false;
    kit::label(forma.object(), "Iniciales", iniciales, {0, 0, 180, 180},
               {kit::kFontTitulo + 20, color::textoClaro, engine::Text::Align::MiddleCenter, true});
    kit::label(o, "Nombre", texto, {0, -100, 420, 70},
               {kit::kFontTitulo, color::texto, engine::Text::Align::MiddleCenter, true});
    AnimClip show = clips::fadeGroup(0, 1, 0.8f);
    // Fade and pop are joined in one clip, so playing a single state sets off both.
    clips::append(show, clips::scalePop(0.8f, 1.08f, 1, 0.8f));
    // Splashscreen::AparecerLogos() plays this state by its literal name on both logos, so the two
    // strings must stay equal.
    o.addComponent<engine::Animator>().addState("showlogo", std::move(show));
    return o;
}

void buildPantallaLogos(engine::App& app) {
    // The scene's own name selects its content, so changing kLogoScene changes both the lookup
    // here and the name it is registered under.
    const ContentFile content = kit::loadContent(std::string(kLogoScene));
    Object& root = app.createObject("Splashscreen");
    root.addComponent<SetUpAllPrefs>();
    root.addComponent<ScoresServiceHolder>();
    auto& splash = root.addComponent<Splashscreen>();

    Object& canvas = kit::screenCanvas(app);
    engine::Image& fondo = kit::panel(canvas, "Fondo", kNegro);
    fondo.raycastTarget = false;
    auto& anim = fondo.object().addComponent<engine::Animator>();
    // The clips meet end to end: the first runs from black to color::fondo and the second starts
    // there. Splashscreen plays the second at five seconds, so its one-second change reaches the
    // sky colour at about six, when the start screen loads with the same colour behind it.
    anim.addState("changebackground", clips::colorChange(kNegro, color::fondo, 1));
    anim.addState("background", clips::colorChange(color::fondo, kCielo, 1));

    Object& fabricante = logo(canvas, "LogoFabricante", kit::contentText(content, "inicialesFabricante", "TC"),
                              kit::contentText(content, "fabricante", "Taller Colibrí"), color::acento, -300);
    Object& producto = logo(canvas, "LogoOndrel", "O", kit::contentText(content, "producto", "Ondrel"),
                            color::autoestima, 300);

    // Wired last because the handles need the finished objects. Splashscreen plays states through
    // these three, so each must point at the object that holds the Animator.
    splash.background = Handle<Object>(&fondo.object());
    splash.logoquor = Handle<Object>(&fabricante);
    splash.logomavik = Handle<Object>(&producto);
}

// ---- start screen -----------------------------------------------------------

engine::SpriteRenderer& forma(Object& parent, const std::string& nombre, engine::Vec2 at, engine::Vec2 size, Color c,
                              int orden) {
    Object& o = parent.app().createObject(nombre, &parent);
    o.transform.localPosition = {at.x, at.y, 0};
    auto& s = o.addComponent<engine::SpriteRenderer>();
    s.color = c;
    s.size = size;
    // The callers layer the scenery with this number: 0 for the sun, 1 for mountains, 2 for hills
    // and 3 for the ground, so nearer shapes cover farther ones.
    s.sortingOrder = orden;
    return s;
}

// Mountains far away, hills nearer, and the ground; the whole group is the
// main layer that drifts, the mountains and hills its two parallax layers.
Object& escenario(engine::App& app) {
    Object& camara = app.createObject("Main Camera");
    camara.transform.localPosition = {0, 0, -10};
    auto& cam = camara.addComponent<engine::Camera>();
    // Half the height of the view: 7.2 world units from top to bottom, and 12.8 across at 16:9.
    cam.orthographicSize = 3.6f;
    cam.minAspect = 16.f / 9.f;  // a tall screen shows the whole scene
    cam.background = kCielo;

    Object& grupo = app.createObject("Escenario");
    auto& m = grupo.addComponent<movimientoEscenario>();
    m.minx = -1.5f;
    m.maxx = 1.5f;
    m.velocidad = 0.4f;
    m.aceleracion = 8;
    // The sun: two squares, one turned, make an eight-pointed star.
    forma(grupo, "Sol", {4.2f, 2.3f}, {1.0f, 1.0f}, Color::bytes(255, 213, 79), 0);
    forma(grupo, "SolGirado", {4.2f, 2.3f}, {1.0f, 1.0f}, Color::bytes(255, 202, 40), 0)
        .object()
        .transform.localRotationZ = 45;
    // The component keeps its layer objects in separately named fields; these tables of addresses
    // let the loop below fill them by index.
    Handle<Object>* capa1[] = {&m.objT11, &m.objT12, &m.objT13, &m.objT14};
    Handle<Object>* capa2[] = {&m.objT21, &m.objT22, &m.objT23, &m.objT24};
    // Peaks: squares turned on a corner, their lower halves under the ground.
    for (int i = 0; i < 4; ++i) {
        // Gives x = -6, -2, 2 and 6 for the mountains; the hills, shifted by 2, stand at -4, 0, 4
        // and 8, in the gaps between the peaks.
        const float x = -6.f + 4.f * static_cast<float>(i);
        Object& montana = forma(grupo, "Montana" + std::to_string(i + 1), {x, -2.0f}, {3.6f, 3.6f},
                                Color::bytes(149, 117, 205), 1)
                              .object();
        // Turned by 45 degrees, a 3.6 square reaches about 2.55 above its centre, so a peak at y =
        // -2 tops out near 0.55. A hill of 2.4 centred at -2.7 tops out near -1, still above the
        // ground's edge at -2.5.
        montana.transform.localRotationZ = 45;
        *capa1[i] = Handle<Object>(&montana);
        Object& colina = forma(grupo, "Colina" + std::to_string(i + 1), {x + 2, -2.7f}, {2.4f, 2.4f},
                               Color::bytes(124, 179, 66), 2)
                             .object();
        colina.transform.localRotationZ = 45;
        *capa2[i] = Handle<Object>(&colina);
    }
    // The ground reaches far below the screen's foot, so a tall or 4:3
    // screen never sees the peaks' lower halves under it.
    constexpr float kCimaSuelo = -2.5f, kFondoSuelo = -30.f;
    // Position is the centre, so top and bottom are turned into a midpoint and a height: -16.25
    // and 27.5, which spans -30 to -2.5. The width of 22 reaches 11 units to each side against 6.4
    // for half a 16:9 view, leaving room for the drift.
    forma(grupo, "Suelo", {0, (kCimaSuelo + kFondoSuelo) / 2}, {22, kCimaSuelo - kFondoSuelo},
          Color::bytes(85, 139, 47), 3);
    return grupo;
}

// The date-error dialog on its own canvas; "Contenido" shows only while open.
Object& modalErrorFecha(engine::App& app, const ContentFile& content) {
    Object& canvas = kit::screenCanvas(app, "ModalCanvas", 10);
    // Script, sound and animator sit on this outer object, while the clips switch only its child
    // "Contenido". Were they on the child, switching it off would take them with it.
    Object& modal = app.createObject("ModalErrorFecha", &canvas);
    kit::fill(modal);
    kit::audioSource(modal);
    auto& script = modal.addComponent<ModalErrorFechaScript>();
    script.abrirModal = engine::AudioClip::load("abrirModal", 0.3f);
    script.cerrarModal = engine::AudioClip::load("cerrarModal", 0.3f);

    Object& contenido = app.createObject("Contenido", &modal);
    kit::fill(contenido);
    contenido.addComponent<engine::CanvasGroup>();
    // An alpha of 150 out of 255 lets roughly two fifths of the screen behind show through.
    kit::panel(contenido, "FondoModal", Color::bytes(0, 0, 0, 150));
    engine::Image& ventana = kit::image(contenido, "Ventana", {0, 0, 820, 460}, color::fondoPanel);
    ventana.cornerRadius = 32;
    // Title, text and button are children of the window, so the pop that scales
    // "Contenido/Ventana" carries them along.
    Object& v = ventana.object();
    kit::label(v, "TituloModal", kit::contentText(content, "tituloModal", "Revisa la fecha"), {0, 160, 760, 70},
               kit::titulo());
    kit::label(v, "TextoModal", kit::contentText(content, "textoModal", "La fecha de este aparato no está bien."),
               {0, 20, 740, 200});
    kit::textButton(v, "BotonCerrar", kit::contentText(content, "botonCerrar", "Entendido"), {0, -160, 320, 90},
                    engine::bound(script, &ModalErrorFechaScript::CerrarModal));
    // The dialog starts closed; the "Aparecer" clip switches this object on again.
    contenido.setActive(false);

    // Track paths are relative to the object holding the Animator, here "ModalErrorFecha", so
    // renaming "Contenido" or "Ventana" means changing them here too.
    AnimClip abrir = clips::fadeGroup(0, 1, 0.3f, "Contenido");
    // Switched on at time 0, because a fade on an inactive object would show nothing.
    abrir.track("Contenido", AnimProperty::Active, {{0, 1}});
    clips::append(abrir, clips::scalePop(0.8f, 1.05f, 1, 0.3f, "Contenido/Ventana"));
    AnimClip cerrar = clips::fadeGroup(1, 0, 0.2f, "Contenido");
    // The content stays active until 0.2 seconds, exactly the length of the fade, and only then
    // goes off; an earlier key would cut the fade short.
    cerrar.track("Contenido", AnimProperty::Active, {{0, 1}, {0.2f, 0}});
    auto& anim = modal.addComponent<engine::Animator>();
    anim.addState("Aparecer", std::move(abrir));
    anim.addState("Desaparecer", std::move(cerrar));
    return modal;
}

// The title and the motto, faded as one by "Fade_out".
Object& portada(Object& canvas, const ContentFile& content) {
    Object& o = canvas.app().createObject("Portada", &canvas);
    kit::fill(o);
    // The group's alpha covers the children as well, so the clip below needs one track for both
    // texts.
    o.addComponent<engine::CanvasGroup>();
    engine::Text& titulo = kit::label(
        o, "Titulo", kit::contentText(content, "titulo", "Ondrel"), {0, 170, 1000, 140},
        {kit::kFontTitulo * 2, color::textoClaro, engine::Text::Align::MiddleCenter, true});
    titulo.outline = true;
    titulo.outlineColor = color::texto;
    engine::Text& lema = kit::label(o, "Lema", kit::contentText(content, "lema", ""), {0, 60, 1000, 60},
                                    {kit::kFontCuerpo, color::textoClaro, engine::Text::Align::MiddleCenter, true});
    lema.outline = true;
    lema.outlineColor = color::texto;
    o.addComponent<engine::Animator>().addState("Fade_out", clips::fadeGroup(1, 0, 1));
    return o;
}

void buildPantallaDeInicio(engine::App& app) {
    const ContentFile content = kit::loadContent(std::string(kStartScene));
    Object& grupo = escenario(app);

    Object& root = app.createObject("Inicio");
    kit::audioSource(root);
    // Created before the canvas because the "Comenzar" button binds its click to this very
    // instance; its handles are filled in at the end, once the objects they point at exist.
    auto& inicio = root.addComponent<obscurecer>();
    inicio.IniciarActividad = engine::AudioClip::load("salir", 0.5f);
    app.createObject("Permisos").addComponent<RequestPermissions>();

    Object& canvas = kit::screenCanvas(app);
    Object& img = portada(canvas, content);
    kit::textButton(canvas, "Comenzar", kit::contentText(content, "comenzar", "Comenzar"), {0, -150, 380, 110},
                    engine::bound(inicio, &obscurecer::AlternateBotonClick));
    Object& modal = modalErrorFecha(app, content);

    inicio.img = Handle<Object>(&img);
    inicio.Modal = Handle<Object>(&modal);
    inicio.Movimiento = Handle<Object>(&grupo);
    inicio.fader = Handle<Object>(&kit::fader(app));
}

}  // namespace

// Only the builders are stored here; a scene's objects are made when it is loaded.
// Splashscreen::CargarInicio() asks for the start screen by a literal string, so kStartScene must
// keep the same spelling.
void registerStartupScenes(engine::App& app) {
    app.registerScene(std::string(kLogoScene), buildPantallaLogos);
    app.registerScene(std::string(kStartScene), buildPantallaDeInicio);
}

}  // namespace ondrel
