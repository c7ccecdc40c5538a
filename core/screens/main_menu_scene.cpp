// The scene "MenuDeOpciones": a sky by the hour with drifting clouds and
// floating stars, seen through a camera that glides to the chosen icon; one
// icon per destination on a world canvas, the shared description panel,
// the settings, information and quit icons on the screen, their dialogs,
// and the fader.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/data/aviso_de_perdidos.h"
#include "core/screens/fondo_script.h"
#include "core/screens/generar_nube.h"
#include "core/screens/icono_script.h"
#include "core/screens/icono_settings_script.h"
#include "core/screens/main_menu_scenes.h"
#include "core/screens/menu_music_singleton.h"
#include "core/screens/menu_opciones_boton_imagen_r.h"
#include "core/screens/movimiento_estrellas.h"
#include "core/screens/nube_script.h"
#include "core/widgets/boton.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/box_collider.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {
namespace {

using engine::AnimProperty;
using engine::Color;
using engine::Handle;
using engine::Object;
using H = Handle<Object>;
namespace clips = engine::clips;
namespace color = kit::color;

constexpr float kFade = 0.3f;
// Also the size of kIconPlaces, which is indexed by destination.
constexpr int kDestinos = 7;
// One world unit is one pixel of the 1280x720 view at the camera's home.
constexpr float kOrthoSize = 360;
// Used both for the clouds placed at the start and for the number the generator keeps up.
constexpr int kCantidadNubes = 5;

// Icon places on the world canvas: four above, three below.
constexpr engine::Vec2 kIconPlaces[kDestinos] = {{-480, 110},  {-160, 110}, {160, 110}, {480, 110},
                                                 {-320, -170}, {0, -170},   {320, -170}};

// The panel around a chosen icon, relative to it (the camera centres on it).
constexpr kit::Box kPanel{0, 0, 1180, 640};
// The frame's line is centred on the panel's edge, so the corner ring runs from radius 37 to 43.
constexpr float kRadioPanel = 40, kGrosorMarco = 6;
// The boxes give centre and size and must fit in the panel without crossing. The picture spans x
// -520 to -100 and the description -70 to 530, which leaves a gap of 30; the button's top at -184
// stays under the description's bottom at -150.
constexpr kit::Box kCruz{530, 260, 80, 80};
constexpr kit::Box kTitulo{0, 250, 900, 80};
constexpr kit::Box kImagen{-310, 10, 420, 320};
constexpr kit::Box kDescripcion{230, 20, 600, 340};
constexpr kit::Box kBoton{230, -230, 360, 92};

// One entry of the content file. `objeto` becomes the icon object's name, which iconoScript
// compares to find the one that starts the music, and `imagen` is used on the icon as well as in
// the panel.
struct Destino {
    std::string objeto, texto, titulo, descripcion, escena, imagen;
    Color color;
};

// Reads "#RRGGBB": "#FFB74D" gives 255, 183, 77. The length check keeps each substr in range, and
// stoi throws on a pair that does not begin with a hex digit, which ends in the fallback.
Color hexColor(const std::string& hex, Color fallback) {
    if (hex.size() != 7 || hex[0] != '#') return fallback;
    auto byte = [&](size_t i) { return std::stoi(hex.substr(i, 2), nullptr, 16); };
    try {
        return Color::bytes(byte(1), byte(3), byte(5));
    } catch (...) {
        return fallback;
    }
}

// A missing text is logged with the destination's index and returned empty, so the icon is still
// built and the log tells what to complete.
std::string field(const ContentFile& d, const char* key, size_t index) {
    std::string v = d.optionalText(key);
    if (v.empty())
        engine::Log::write("MenuDeOpciones: al destino " + std::to_string(index) + " le falta \"" + key + "\"");
    return v;
}

// The destinations of the content file, checked: seven, each complete, one
// of them the icon that starts the menu music.
std::vector<Destino> readDestinos(const ContentFile& content) {
    std::vector<Destino> out;
    const std::vector<ContentFile> list = content.objects("destinos");
    if (list.empty()) {
        engine::Log::write("MenuDeOpciones: faltan los destinos");
        // With an empty list the scene is still built, just without icons.
        return out;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentFile& d = list[i];
        // A destination with an `apartado` of 0 or more takes that area's colour; otherwise its
        // own "color" is read, with the accent colour as fallback.
        const int apartado = d.optionalInteger("apartado", -1);
        const Color c = apartado >= 0 ? kit::areaColor(apartado) : hexColor(d.optionalText("color"), color::acento);
        out.push_back({field(d, "objeto", i), field(d, "texto", i), field(d, "titulo", i), field(d, "descripcion", i),
                       field(d, "escena", i), field(d, "imagen", i), c});
    }
    // Logged before the list is cut, so the message shows the number really read. Fewer than seven
    // is allowed and leaves the last places empty.
    if (out.size() != kDestinos)
        engine::Log::write("MenuDeOpciones: se esperaban 7 destinos y hay " + std::to_string(out.size()));
    bool music = false;
    for (auto& d : out) music = music || d.objeto == "LiteralidadySarcasmo";
    if (!music) engine::Log::write("MenuDeOpciones: falta el destino \"LiteralidadySarcasmo\"");
    // kIconPlaces has seven entries and is read by position, so extra destinations must not get
    // through.
    if (out.size() > kDestinos) out.resize(kDestinos);
    return out;
}

// The object fades, and so does its child `child` when given.
void addFades(Object& o, const std::string& out, const std::string& in, const std::string& child = "") {
    auto& a = o.addComponent<engine::Animator>();
    engine::AnimClip hide = clips::fadeAlpha(1, 0, kFade), show = clips::fadeAlpha(0, 1, kFade);
    if (!child.empty()) {
        clips::append(hide, clips::fadeAlpha(1, 0, kFade, child));
        clips::append(show, clips::fadeAlpha(0, 1, kFade, child));
    }
    // `out` names the hiding state and `in` the showing one. iconoScript and updateGreeting() play
    // these states by name, so a renamed state must be changed there too.
    a.addState(out, std::move(hide));
    a.addState(in, std::move(show));
}

// ---- sky ------------------------------------------------------------------

Object& skySprite(engine::App& app, const std::string& name, Color c, engine::Vec3 at, engine::Vec2 size, int order) {
    Object& o = app.createObject(name);
    o.transform.localPosition = at;
    auto& s = o.addComponent<engine::SpriteRenderer>();
    s.color = c;
    s.size = size;
    // The scene's orders go from back to front: skies -10, sun -8, stars -5, clouds -2.
    s.sortingOrder = order;
    return o;
}

// Where the menu canvas shows text, in world units (one per canvas unit).
std::vector<engine::Rect> labelBoxes(Object& canvas) {
    std::vector<engine::Text*> texts;
    canvas.getComponentsInChildren<engine::Text>(texts);
    std::vector<engine::Rect> out;
    for (const engine::Text* t : texts) {
        // The panel's title and description are still blank when this runs; counting their large
        // boxes would keep stars out of the middle of the sky.
        if (t->text.empty()) continue;
        const engine::RectTransform& r = engine::rectOf(t->object());
        const engine::Rect box = r.rect();
        // Just the box's lower left corner is converted; width and height are taken over as they
        // are, which holds while the labels are neither scaled nor rotated.
        const engine::Vec2 at = r.localToCanvasRoot().apply({box.x, box.y});
        out.push_back({at.x, at.y, box.w, box.h});
    }
    return out;
}

// Two boxes overlap when they do so on both axes. The comparisons are strict, so boxes that merely
// touch count as clear, and so does an empty list.
bool clearOf(const std::vector<engine::Rect>& boxes, const engine::Rect& r) {
    for (const engine::Rect& b : boxes)
        if (r.x < b.x + b.w && b.x < r.x + r.w && r.y < b.y + b.h && b.y < r.y + r.h) return false;
    return true;
}

// Stars float in the sky between the labels: a place whose float would
// cross a label's box is drawn again.
void buildStars(Object& estrellas, int count, const std::vector<engine::Rect>& labels) {
    // How far a star floats above and below its place.
    constexpr float kFlotar = 8;
    constexpr int kIntentos = 20;
    auto& rng = engine::Random::forClass("MenuDeOpciones");
    for (int i = 0; i < count; ++i) {
        const float side = rng.uniformFloat(10, 20);
        engine::Vec2 at;
        bool clear = false;
        // After twenty failed draws the star is left out, so a sky crowded with labels ends up
        // with fewer than `count` stars instead of looping on.
        for (int k = 0; k < kIntentos && !clear; ++k) {
            at = {rng.uniformFloat(-900, 900), rng.uniformFloat(-60, 330)};
            // The box covers the star's whole path. A star of side 10 at (100, 50) gives x 95, y
            // 37, width 10 and height 26, so it reaches from 37 to 63: 8 of float and 5 of half
            // side each way.
            clear = clearOf(labels, {at.x - side / 2, at.y - kFlotar - side / 2, side, side + 2 * kFlotar});
        }
        if (!clear) continue;
        Object& s = estrellas.app().createObject("Estrella" + std::to_string(i + 1), &estrellas);
        // Depth 5 lies between the clouds at 0 and the skies at 10.
        s.transform.localPosition = {at.x, at.y, 5};
        auto& r = s.addComponent<engine::SpriteRenderer>();
        r.sprite = "ui/estrella";
        r.color = Color::bytes(255, 250, 205);
        r.size = {side, side};
        r.sortingOrder = -5;
        auto& m = s.addComponent<movimientoEstrellas>();
        // The limits come from the star's own place and must use the same kFlotar as the box
        // tested above, or the star could float into a label.
        m.miny = at.y - kFlotar;
        m.maxy = at.y + kFlotar;
        m.velocidadFlotar = rng.uniformFloat(3, 8);
    }
}

// Builds the three skies one on top of the other and hands them to fondoScript, which leaves one
// showing when it starts. The reference returned gives the caller the parent for the stars.
fondoScript& buildSky(engine::App& app) {
    Object& fondo = app.createObject("Fondo");
    auto& f = fondo.addComponent<fondoScript>();
    // Wide enough for the widest window and tall enough for an upright phone
    // (9:21), wherever the camera glides.
    const engine::Vec2 big{3200, 2 * (640 * 21.f / 9.f + 170)};
    // Half the view is 640 wide, so on a 9:21 screen it is 640 * 21 / 9, about 1493, tall; the 170
    // covers a glide to the lower icons. In width, 1600 - 480 leaves 1120 on the outer side of the
    // outermost icons.
    f.cieloDia = H(&skySprite(app, "CieloDia", Color::bytes(129, 212, 250), {0, 0, 10}, big, -10));
    f.cieloTarde = H(&skySprite(app, "CieloTarde", Color::bytes(255, 183, 77), {0, 0, 10}, big, -10));
    f.cieloNoche = H(&skySprite(app, "CieloNoche", Color::bytes(26, 35, 126), {0, 0, 10}, big, -10));
    Object& sol = skySprite(app, "LensFlare", Color::bytes(255, 235, 59), {-560, 290, 8}, {120, 120}, -8);
    sol.getComponent<engine::SpriteRenderer>()->sprite = "ui/sol";
    f.lensFlare = H(&sol);
    // An empty parent for now. The stars are added under it once the labels exist, so fondoScript
    // can switch them together.
    f.estrellas = H(&app.createObject("Estrellas"));
    f.colorNubeDia = Color(1, 1, 1, 0.95f);
    f.colorNubeTarde = Color(1, 0.93f, 0.85f, 0.9f);
    f.colorNubeNoche = Color(0.55f, 0.6f, 0.75f, 0.7f);
    // These colours reach whatever carries the tags "Nube", "Texto1" and "circuloIcono", not
    // particular objects named here.
    f.colorTextoDia = color::texto;
    f.colorTextoTarde = color::texto;
    f.colorTextoNoche = color::textoClaro;
    f.colorCirculoDia = Color(1, 1, 1, 1);
    f.colorCirculoTarde = Color::bytes(255, 243, 224);
    f.colorCirculoNoche = Color::bytes(197, 202, 233);
    return f;
}

// ---- clouds ---------------------------------------------------------------

Object& point(engine::App& app, const std::string& name, engine::Vec3 at, Object* parent = nullptr) {
    Object& o = app.createObject(name, parent);
    o.transform.localPosition = at;
    return o;
}

Object& cloudTemplate(engine::App& app, const std::string& name, engine::Vec2 size, float speed, Object& respawns) {
    Object& o = app.createObject(name);
    // fondoScript recolours clouds by this tag and generarNube counts them by it, so the copies
    // need it as well.
    o.setTag("Nube");
    auto& s = o.addComponent<engine::SpriteRenderer>();
    s.sprite = "ui/nube";
    s.color = Color(1, 1, 1, 0.95f);
    s.size = size;
    s.sortingOrder = -2;
    // The collider has the sprite's size, so the cloud makes contact with its visible box.
    o.addComponent<engine::BoxCollider>().size = size;
    auto& n = o.addComponent<nubeScript>();
    n.reposicionadorDeNubes = H(&respawns);
    n.speed = speed;
    // The template itself stays hidden; whoever copies it switches the copy on, as crearNube() and
    // buildClouds() do.
    o.setActive(false);
    return o;
}

void buildClouds(engine::App& app) {
    // The clouds and the right edge marker carry colliders, which need the physics system.
    engine::installPhysicsSystem(app);
    // The right edge marker lies beyond any place the camera glides to.
    Object& marker = point(app, "DestruirNube", {1400, 0, 0});
    // With the camera on the rightmost icon, a 16:9 view ends at 480 + 640 = 1120, short of the
    // marker's left edge at 1400 - 20 = 1380.
    marker.setTag("destruirNube");
    // Reaches from -1200 to 1200, well past the heights at which clouds are placed, from -260 to
    // 300.
    marker.addComponent<engine::BoxCollider>().size = {40, 2400};

    Object& respawns = point(app, "ReposicionadorDeNubes", {});
    // With the camera on the leftmost icon, a 16:9 view begins at -480 - 640 = -1120. The widest
    // cloud placed at -1300 ends at -1300 + 160 = -1140, so it is still out of sight.
    const float heights[] = {300, 200, 40, -120, -260};
    for (size_t i = 0; i < std::size(heights); ++i)
        point(app, "Reposicion" + std::to_string(i + 1), {-1300, heights[i], 0}, &respawns);

    auto& g = app.createObject("GeneradorNubes").addComponent<generarNube>();
    // The larger the cloud, the lower its speed: 30 for the widest, 55 for the smallest.
    g.nube1 = H(&cloudTemplate(app, "Nube1", {260, 80}, 40, respawns));
    g.nube2 = H(&cloudTemplate(app, "Nube2", {200, 64}, 55, respawns));
    g.nube3 = H(&cloudTemplate(app, "Nube3", {320, 96}, 30, respawns));
    g.punto1 = H(&point(app, "PuntoNube1", {-900, 280, 0}));
    g.punto2 = H(&point(app, "PuntoNube2", {-300, 230, 0}));
    g.punto3 = H(&point(app, "PuntoNube3", {300, 300, 0}));
    g.punto4 = H(&point(app, "PuntoNube4", {800, -40, 0}));
    // Equal to the number placed below, so the generator finds its target met and adds nothing at
    // first.
    g.CantidadNubes = kCantidadNubes;

    // The sky starts full, so the clouds take the colour of the hour; the
    // supply only replaces a missing one.
    const engine::Vec3 starts[kCantidadNubes] = {
        {-820, 250, 0}, {-180, 190, 0}, {420, 290, 0}, {920, 40, 0}, {-620, -50, 0}};
    Object* templates[] = {g.nube1.get(), g.nube2.get(), g.nube3.get()};
    for (int i = 0; i < kCantidadNubes; ++i) {
        // The remainder takes the templates in turn: 1, 2, 3, 1, 2. Each copy is switched on after
        // it is placed, since its template is inactive.
        Object& nube = app.instantiate(*templates[i % 3]);
        nube.transform.localPosition = starts[i];
        nube.setActive(true);
    }
}

// ---- icons ----------------------------------------------------------------

struct Panel {
    // Handles to the panel pieces that the icons share. buildPanel() fills the first five and
    // bindPanelControls() the button and the cross.
    H titulo, descripcion, imagen, contorno, fondo, boton, cruz;
};

Object& anchor(Object& parent, const std::string& name, kit::Box b) {
    Object& o = parent.app().createObject(name, &parent);
    kit::place(o, b);
    return o;
}

// A white quarter ring on a clear square, its centre at the square's
// lower left corner: a rounded corner of the panel's frame.
std::shared_ptr<engine::Texture> cornerTexture() {
    // Drawn once and kept, since each icon uses it for four corners.
    static std::shared_ptr<engine::Texture> tex;
    if (tex) return tex;
    constexpr int kSize = 128;
    // Scales the ring so that its outer radius of 43 units fills the 128 pixels; the inner radius
    // of 37 then falls at about 110.1 pixels.
    constexpr float kOuter = kSize,
                    kInner = kSize * (kRadioPanel - kGrosorMarco / 2) / (kRadioPanel + kGrosorMarco / 2);
    tex = std::make_shared<engine::Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distance from the square's lower left corner to the pixel's centre, hence the
            // halves.
            const float d = std::hypot(x + 0.5f, y + 0.5f);
            // The smaller distance to the two rims, plus a half, gives a soft edge one pixel wide.
            // At d = 120 it is above 1 and clamps to opaque, at 128 it is 0.5, and at 129 it is
            // clear.
            const float a = std::clamp(std::min(d - kInner, kOuter - d) + 0.5f, 0.f, 1.f);
            tex->setPixel(x, y, {1, 1, 1, a});  // row 0 is the bottom one
        }
    tex->apply();
    return tex;
}

// The two rounded corners at the ends of a straight line of the frame
// (`arriba`: the top one), children of it so that they come and go with it.
void addCorners(Object& line, bool arriba, Color c) {
    // The square's side is 43 and the straight part ends at hx = 550. Its centre at 550 + 21.5 =
    // 571.5 makes the corner run from 550 to 593, the outer rim of the side line.
    const float lado = kRadioPanel + kGrosorMarco / 2, hx = kPanel.w / 2 - kRadioPanel;
    // For the top line this is 21.5 - 40 = -18.5. With the line at 320, the corner covers 280 to
    // 323 and so meets the side line's end at 280.
    const float y = arriba ? lado / 2 - kRadioPanel : kRadioPanel - lado / 2;  // from the line's middle
    for (int x : {-1, 1}) {
        engine::Image& esquina = kit::image(line, x < 0 ? "EsquinaIzquierda" : "EsquinaDerecha",
                                            {static_cast<float>(x) * (hx + lado / 2), y, lado, lado}, c);
        esquina.texture = cornerTexture();
        esquina.raycastTarget = false;
        // One texture serves the four corners: it is drawn for the top right, so the left ones are
        // mirrored in x and the bottom ones in y.
        esquina.object().transform.localScale = {static_cast<float>(x), arriba ? 1.f : -1.f, 1};
    }
}

// The four lines that draw the panel's frame out of the icon: straight
// between the panel's rounded corners, the top and bottom ones carrying the
// corners, so the frame follows the white panel's outline.
void addLines(Object& icon, Color c, iconoScript& s) {
    // Each line is shortened by both corner radii, the horizontal ones to 1180 - 80 = 1100 and the
    // vertical ones to 640 - 80 = 560. The boxes go top, right, bottom, left.
    const float hw = kPanel.w / 2, hh = kPanel.h / 2, r2 = 2 * kRadioPanel, g = kGrosorMarco;
    const kit::Box boxes[4] = {
        {0, hh, kPanel.w - r2, g}, {hw, 0, g, kPanel.h - r2}, {0, -hh, kPanel.w - r2, g}, {-hw, 0, g, kPanel.h - r2}};
    // Same order as the boxes. The number also goes into the state names, so linea1 must own
    // "Expander_linea1".
    H* lines[4] = {&s.linea1, &s.linea2, &s.linea3, &s.linea4};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::Image& img = kit::image(icon, "Linea" + n, boxes[i], c);
        img.raycastTarget = false;
        Object& o = img.object();
        // The even indexes are the horizontal lines, top and bottom, and they alone carry corners.
        if (i % 2 == 0) addCorners(o, i == 0, c);
        const AnimProperty axis = i % 2 == 0 ? AnimProperty::ScaleX : AnimProperty::ScaleY;
        // A scale of 0 along its length hides the line until its expanding state plays; the
        // corners, as its children, collapse with it.
        o.transform.localScale = {axis == AnimProperty::ScaleX ? 0.f : 1.f, axis == AnimProperty::ScaleY ? 0.f : 1.f,
                                  1};
        auto& a = o.addComponent<engine::Animator>();
        a.addState("Expander_linea" + n, clips::tween(axis, 0, 1, kFade));
        a.addState("Contraer_linea" + n, clips::tween(axis, 1, 0, kFade));
        *lines[i] = H(&o);
    }
}

// Builds the icon's children and then gives iconoScript its handles, sounds and texts. `p` may
// still be empty here, so the caller must set the panel's handles again once the panel exists.
iconoScript& buildIcon(Object& canvas, const Destino& d, engine::Vec2 at, const Panel& p, Object& musicTemplate) {
    engine::App& app = canvas.app();
    Object& icon = app.createObject(d.objeto, &canvas);
    kit::place(icon, {at.x, at.y, 240, 280});
    // Children 0 to 6: the anchor points, in the order the icon takes them.
    anchor(icon, "PosicionCruz", kCruz);
    // Lies at the icon's centre, where kPanel is centred too, so the camera's glide ends with the
    // panel in the middle of the view.
    anchor(icon, "PosicionCamara", {0, 0, 10, 10});
    anchor(icon, "PosicionTitulo", kTitulo);
    anchor(icon, "PosicionImagen", kImagen);
    anchor(icon, "PosicionDescripcion", kDescripcion);
    anchor(icon, "PosicionBoton", kBoton);
    anchor(icon, "PosicionFondo", kPanel);

    engine::Image& circulo = kit::image(icon, "Circulo", {0, 20, 200, 200}, Color::white());
    // Half the side, which makes the square a disc.
    circulo.cornerRadius = 100;
    circulo.raycastTarget = false;
    // Lets fondoScript tint this white disc by the hour; the coloured disc above it has no tag and
    // keeps the destination's colour.
    circulo.object().setTag("circuloIcono");
    addFades(circulo.object(), "circulo_desvanecer", "circulo_reaparecer");
    // The destination's picture on a disc of its colour.
    engine::Image& imagen = kit::image(icon, "Imagen", {0, 20, 170, 170}, d.color);
    imagen.cornerRadius = 85;
    imagen.raycastTarget = false;
    engine::Image& dibujo = kit::image(imagen.object(), "Dibujo", {0, 0, 140, 140}, Color::white(), d.imagen);
    dibujo.preserveAspect = true;
    dibujo.raycastTarget = false;
    addFades(imagen.object(), "icono_desvanecer", "icono_reaparecer", "Dibujo");
    // Room for a name on two lines under the disc.
    engine::Text& texto = kit::label(icon, "Texto", d.texto, {0, -125, 320, 80},
                                     {kit::kFontCuerpo, color::texto, engine::Text::Align::UpperCenter, true});
    texto.object().setTag("Texto1");
    addFades(texto.object(), "Desvanecer", "Reaparecer");
    // Transparent, but it is what takes the icon's presses, since the images above have raycasts
    // off. It reaches from 150 below the icon's centre to 130 above, so the upper row's areas end
    // at -40, just where the lower row's begin.
    engine::Image& boton = kit::image(icon, "BotonIcono", {0, -10, 240, 280}, color::transparente);

    kit::audioSource(icon);
    auto& s = icon.addComponent<iconoScript>();
    // Added after the seven anchors, so children 0 to 6 keep their indexes.
    addLines(icon, d.color, s);
    s.nombreSubMenu = d.escena;
    s.circulo = H(&circulo.object());
    s.imagenIcono = H(&imagen.object());
    s.textoIcono = H(&texto.object());
    s.botonIcono = H(&boton.object());
    s.textoTituloDelApartado = p.titulo;
    s.textoDescripcionDelApartado = p.descripcion;
    s.imagenDelApartado = p.imagen;
    s.contornoImagenApartado = p.contorno;
    s.fondoDelApartado = p.fondo;
    s.botonDelApartado = p.boton;
    s.cruz = p.cruz;
    s.entrar = engine::AudioClip::load("boton", 0.2f);
    s.regresar = engine::AudioClip::load("pagina", 0.2f);
    s.iconoSettings = engine::AudioClip::load("click", 0.2f);
    s.spriteDeImagenDelApartado = d.imagen;
    s.tituloDelApartado = d.titulo;
    s.DescripcionDelApartado = d.descripcion;
    // createMenuMusic() reads this in awake(), so it must be set by then. Each icon gets the
    // template, but just the one with the music's name copies it.
    s.BackgroundMusicMenus = H(&musicTemplate);
    return s;
}

Panel buildPanel(Object& canvas) {
    Panel p;
    // Starts with alpha 0 and without taking touches; aparecerDescripcion() fades it in and turns
    // the touches on.
    engine::Image& fondo = kit::image(canvas, "FondoApartado", kPanel, Color(1, 1, 1, 0));
    fondo.cornerRadius = kRadioPanel;
    fondo.raycastTarget = false;
    addFades(fondo.object(), "fondo_desvanecer", "fondo_reaparecer");
    p.fondo = H(&fondo.object());

    // 16 larger than the picture each way, which leaves a rim of 8 around it.
    engine::Image& contorno = kit::image(canvas, "ContornoImagenApartado", {0, 0, kImagen.w + 16, kImagen.h + 16},
                                         Color::bytes(255, 243, 224, 0));
    contorno.cornerRadius = 24;
    contorno.raycastTarget = false;
    addFades(contorno.object(), "icono_desvanecer", "icono_reaparecer");
    p.contorno = H(&contorno.object());

    engine::Image& imagen = kit::image(canvas, "ImagenApartado", {0, 0, kImagen.w, kImagen.h}, Color(1, 1, 1, 0));
    imagen.preserveAspect = true;
    imagen.raycastTarget = false;
    // This has to stay the first child: setPictureBlocker() takes child(1), the blocker created
    // next.
    kit::image(imagen.object(), "Marco", {0, 0, kImagen.w, kImagen.h}, color::transparente).raycastTarget = false;
    // Second child: takes the touches on the picture while the panel is open.
    kit::image(imagen.object(), "BloqueoImagen", {0, 0, kImagen.w, kImagen.h}, color::transparente).raycastTarget =
        false;
    addFades(imagen.object(), "icono_desvanecer", "icono_reaparecer");
    p.imagen = H(&imagen.object());

    engine::Text& titulo = kit::label(canvas, "TituloApartado", "", {0, 0, kTitulo.w, kTitulo.h}, kit::titulo());
    // The fades run just when a state is played, so the label must begin transparent by itself.
    titulo.color.a = 0;
    addFades(titulo.object(), "Desvanecer", "Reaparecer");
    p.titulo = H(&titulo.object());

    engine::Text& descripcion = kit::label(canvas, "DescripcionApartado", "", {0, 0, kDescripcion.w, kDescripcion.h},
                                           {kit::kFontCuerpo, color::texto, engine::Text::Align::MiddleLeft, false});
    descripcion.color.a = 0;
    addFades(descripcion.object(), "Desvanecer", "Reaparecer");
    p.descripcion = H(&descripcion.object());
    return p;
}

// The greeting hides while a panel is open: pieces of it would show beside the panel.
void updateGreeting(const H& saludo, const std::vector<Handle<iconoScript>>& icons) {
    bool open = false;
    // A handle whose icon is gone counts as closed.
    for (auto& i : icons) open = open || (i && i->iconoExpandido);
    auto* a = saludo ? saludo->getComponent<engine::Animator>() : nullptr;
    const std::string state = open ? "Desvanecer" : "Reaparecer";
    // Playing the state again would restart the fade, so it is played just when it changes.
    if (a && a->current() != state) a->play(state);
}

// The continue button and the cross, bound to every icon.
void bindPanelControls(Object& canvas, Panel& p, const std::vector<Handle<iconoScript>>& icons,
                       const ContentFile& content, const H& saludo) {
    // The handler holds copies of the handles and calls each icon; BotonContinuar() returns at
    // once on those that do not hold the panel.
    Boton& continuar = kit::textButton(canvas, "BotonContinuar", kit::contentText(content, "continuar", "Continuar"),
                                       {0, 0, kBoton.w, kBoton.h}, [icons] {
                                           for (auto& i : icons)
                                               if (i) i->BotonContinuar();
                                       });
    continuar.object().setActive(false);
    p.boton = H(&continuar.object());

    engine::Image& cruz = kit::image(canvas, "Cruz", {0, 0, kCruz.w, kCruz.h}, color::boton);
    cruz.cornerRadius = kCruz.w / 2;
    kit::label(cruz.object(), "Texto", "X", {0, 0, kCruz.w, kCruz.h},
               {kit::kFontBoton, color::textoClaro, engine::Text::Align::MiddleCenter, true});
    // The greeting comes after the loop because atras() clears iconoExpandido, which
    // updateGreeting() reads.
    cruz.object().addComponent<engine::EventTrigger>().on(engine::PointerEventType::Click,
                                                          std::function<void(Object&)>([icons, saludo](Object&) {
                                                              for (auto& i : icons)
                                                                  if (i) i->atras();
                                                              updateGreeting(saludo, icons);
                                                          }));
    // Inactive until an icon's aparecerDescripcion() shows it.
    cruz.object().setActive(false);
    p.cruz = H(&cruz.object());
}

// The icon's press area chooses it and hides the others.
void bindIconPress(const std::vector<Handle<iconoScript>>& icons, const H& saludo) {
    for (auto& chosen : icons) {
        // Used without a check, so this must run while the icons just built still exist; the
        // handler runs later and does check.
        Object* area = chosen->botonIcono.get();
        area->addComponent<engine::EventTrigger>().on(engine::PointerEventType::Click,
                                                      std::function<void(Object&)>([icons, chosen, saludo](Object&) {
                                                          for (auto& i : icons) {
                                                              if (!i) continue;
                                                              if (i.get() == chosen.get())
                                                                  i->esteIconoSeleccionado();
                                                              else
                                                                  i->otroIconoSeleccionado();
                                                          }
                                                          // By now the chosen icon has set its flag, so the
                                                          // greeting fades out.
                                                          updateGreeting(saludo, icons);
                                                      }));
    }
}

Object& smallIcon(Object& canvas, const std::string& name, const std::string& caption, float x) {
    engine::Image& img = kit::image(canvas, name, {x, 300, 96, 96}, Color::white(), "menu/" + name, caption);
    Object& o = img.object();
    auto& a = o.addComponent<engine::Animator>();
    engine::AnimClip hide = clips::fadeAlpha(1, 0, kFade);
    // Touches go off at the very start of the hiding fade and come back at the end of the showing
    // one, at 0.3 s, so a half visible icon cannot be pressed.
    hide.track("", AnimProperty::RaycastTarget, {{0, 0}});
    engine::AnimClip show = clips::fadeAlpha(0, 1, kFade);
    show.track("", AnimProperty::RaycastTarget, {{kFade, 1}});
    a.addState("Desaparecer", std::move(hide));
    a.addState("Aparecer", std::move(show));
    a.addState("Seleccionar", clips::scalePop(1, 1.2f, 1, 0.25f));
    return o;
}

// Settings, information and quit, at the top right of the screen.
void buildSmallIcons(engine::App& app, const std::vector<Handle<iconoScript>>& icons, Object& fader) {
    // These icons have a screen canvas of their own and so keep their place while the camera
    // glides over the world canvas.
    Object& canvas = kit::screenCanvas(app, "CanvasIconos", 10);
    Object& settings = smallIcon(canvas, "BotonSettings", "Ajustes", 570);
    Object& info = smallIcon(canvas, "BotonInformacion", "Información", 460);
    Object& quit = smallIcon(canvas, "BotonCerrarApp", "Salir", 350);
    // Each icon needs these handles: the one that expands hides the three, and the ones that
    // return show them again.
    for (auto& i : icons) {
        i->botonSettings = H(&settings);
        i->botonInformacion = H(&info);
        i->botonSalir = H(&quit);
        i->fader = H(&fader);
        // Found by name, so the camera must have been created under this one before.
        i->camara = H(app.find("Main Camera"));
    }

    kit::audioSource(settings);
    auto& is = settings.addComponent<IconoSettingsScript>();
    is.fader = H(&fader);
    is.sonidoSalir = engine::AudioClip::load("click", 0.2f);
    auto& look = settings.addComponent<MenuOpcionesBotonImagenR>();
    look.imagen = H(&settings);
    // The change to the settings scene is the same from whichever icon, so the first one does it.
    // With no destinations the handle is empty and the press skips that call.
    Handle<iconoScript> first = icons.empty() ? Handle<iconoScript>() : icons.front();
    Handle<IconoSettingsScript> hs(&is);
    Handle<MenuOpcionesBotonImagenR> hl(&look);
    settings.addComponent<engine::EventTrigger>().on(engine::PointerEventType::Down,
                                                     std::function<void(Object&)>([first, hs, hl](Object&) {
                                                         if (first) first->SeleccionarIconoSettings();
                                                         if (hs) hs->SeleccionarIconoSettings();
                                                         if (hl) hl->down();
                                                     }));

    quitDialog(app, quit);
    informationDialog(app, info);
}

}  // namespace

// The order of the steps matters: the icons come before the controls that call them, the panel
// before its handles are given out, and the labels before the stars that avoid them.
void buildMenuDeOpciones(engine::App& app) {
    const ContentFile content = kit::loadContent("MenuDeOpciones");
    Object& camera = app.createObject("Main Camera");
    // The same constant the icons glide back to, so the cross returns the camera exactly here.
    camera.transform.localPosition = iconoScript::kCamaraInicio;
    auto& cam = camera.addComponent<engine::Camera>();
    cam.orthographicSize = kOrthoSize;
    cam.minAspect = 16.f / 9.f;  // a tall screen shows the whole menu

    fondoScript& fondo = buildSky(app);
    buildClouds(app);
    Object& musicTemplate = menuMusicTemplate(app);

    Object& canvas = app.createObject("CanvasMenu");
    engine::rectOf(canvas).setSize({1280, 720});
    auto& c = canvas.addComponent<engine::Canvas>();
    c.mode = engine::Canvas::Mode::World;
    c.worldUnitsPerUnit = 1;
    engine::Text& saludo = kit::label(canvas, "Saludo", kit::contentText(content, "saludo", "¿Qué quieres hacer hoy?"),
                                      {-90, 300, 700, 70}, {44, color::texto, engine::Text::Align::MiddleCenter, true});
    // Has fondoScript colour the greeting with the icon names.
    saludo.object().setTag("Texto1");
    addFades(saludo.object(), "Desvanecer", "Reaparecer");
    // Shown once, when a repair of a damaged store could not keep everything.
    engine::Text& perdidos = kit::label(canvas, "AvisoPerdidos", "", {-90, 252, 900, 32},
                                        {22, color::texto, engine::Text::Align::MiddleCenter, true});
    perdidos.object().setActive(false);
    canvas.addComponent<AvisoDePerdidos>().texto = Handle<engine::Text>(&perdidos);

    const std::vector<Destino> destinos = readDestinos(content);
    // The icons first, the shared panel in front of them.
    Panel panel;
    std::vector<Handle<iconoScript>> icons;
    for (size_t i = 0; i < destinos.size(); ++i)
        icons.emplace_back(&buildIcon(canvas, destinos[i], kIconPlaces[i], panel, musicTemplate));
    panel = buildPanel(canvas);
    // The handlers copy `icons`, so the list must be complete by now. This call also fills in the
    // panel's button and cross, which the loop below passes on.
    bindPanelControls(canvas, panel, icons, content, H(&saludo.object()));
    for (auto& i : icons) {
        i->textoTituloDelApartado = panel.titulo;
        i->textoDescripcionDelApartado = panel.descripcion;
        i->imagenDelApartado = panel.imagen;
        i->contornoImagenApartado = panel.contorno;
        i->fondoDelApartado = panel.fondo;
        i->botonDelApartado = panel.boton;
        i->cruz = panel.cruz;
    }
    bindIconPress(icons, H(&saludo.object()));
    // Must follow the labels, whose boxes it reads; 40 is the most stars there can be, not a
    // promise.
    buildStars(*fondo.estrellas, 40, labelBoxes(canvas));

    Object& fader = kit::fader(app);
    buildSmallIcons(app, icons, fader);
}

void registerMainMenuScenes(engine::App& app) {
    // The names are what loadScene() is given: iconoScript::Salir() asks for "MenuSettings".
    app.registerScene("MenuDeOpciones", buildMenuDeOpciones);
    app.registerScene("MenuSettings", buildMenuSettings);
}

}  // namespace ondrel
