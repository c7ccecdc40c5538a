/*
 * Builds the figure, swatch rows, inputs and buttons of the character screens from rounded images,
 * and fills animators with their show and hide states. The figure comes first: its builder returns
 * pointers to the tintable parts, and the swatch builder copies them into handles on the component
 * that paints them. A press on a swatch then works through its row, clearing the siblings before
 * it selects. Buttons and figure start hidden unless asked otherwise, so a screen has to play a
 * show state before they can be seen.
 */
#include "profile/yo_soy_piezas.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/widgets/ajustar_texto.h"
#include "core/widgets/contador_caracteres.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "profile/boton_color.h"
#include "profile/boton_hombre_mujer_crear_p.h"

namespace ondrel::yosoy {

using engine::AnimProperty;
using engine::Color;
using engine::Object;
namespace clips = engine::clips;

namespace {

// Starting colours of the parts. Figuras keeps no pointer to the trousers or the mouth, so the
// swatches are given no handle to those two.
const Color kPelo = Color::bytes(107, 62, 35);
const Color kPiel = Color::bytes(226, 169, 126);
const Color kOjos = Color::bytes(59, 35, 20);
const Color kRopa = Color::bytes(144, 164, 174);
const Color kPantalon = Color::bytes(55, 71, 79);
const Color kBoca = Color::bytes(198, 40, 40);

// Parts ignore the pointer, so a press on a swatch's colour square lands on the tile beneath,
// which carries the event trigger.
Object& parte(Object& parent, const char* name, kit::Box b, Color c, float radius) {
    engine::Image& img = kit::image(parent, name, b, c);
    img.cornerRadius = radius;
    img.raycastTarget = false;
    return img.object();
}

// A placed object without a graphic of its own, used to group children and give them a common
// origin.
Object& cuerpo(Object& parent, const char* name, kit::Box b) {
    Object& o = parent.app().createObject(name, &parent);
    kit::place(o, b);
    return o;
}

// Eyes and mouth on the face.
void cara(Object& fig, Object*& ojo1, Object*& ojo2) {
    ojo1 = &ojo(fig, "Ojo1", {-35, 145}, 44).object();
    ojo2 = &ojo(fig, "Ojo2", {35, 145}, 44).object();
    parte(fig, "Boca", {0, 95, 54, 12}, kBoca, 6);
}

// A white ring on a clear square: the selection frame, tinted by its image.
std::shared_ptr<engine::Texture> ringTexture() {
    // Built on the first call and then shared by the frames of all swatches; the static pointer
    // keeps it alive between screens.
    static std::shared_ptr<engine::Texture> ring;
    if (ring) return ring;
    constexpr int kSize = 64;
    ring = std::make_shared<engine::Texture>(kSize, kSize);
    // With 64 pixels the centre is 31.5, between pixels 31 and 32, which keeps the ring
    // symmetrical.
    const float c = (kSize - 1) / 2.f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distance beyond a core that reaches 18 from the centre on both axes. Along a side
            // one term is 0 and the edge stays straight; at a corner both count and the edge turns
            // round.
            const float dx = std::max(std::abs(x - c) - 18.f, 0.f), dy = std::max(std::abs(y - c) - 18.f, 0.f);
            const float d = std::sqrt(dx * dx + dy * dy);  // distance outside a rounded square
            const float inner = 7, outer = 13;
            // Opaque between the two distances, with a soft edge about a pixel wide. On row 31,
            // pixel 56 has d = 6.5 and alpha 0, pixels 57 to 62 are opaque, and pixel 63 has d =
            // 13.5 and alpha 0 again.
            const float a = std::clamp(std::min(d - inner, outer - d) + 0.5f, 0.f, 1.f);
            ring->setPixel(x, y, {1, 1, 1, a});
        }
    ring->apply();
    return ring;
}

}  // namespace

// The discs are created from back to front: rim, white, iris. A diameter of 44 gives a white of 36
// and an iris of 26. Two eyes under one parent repeat the names "Contorno" and "Blanco", so only
// the iris can be told apart by name.
engine::Image& ojo(Object& parent, const std::string& name, engine::Vec2 centro, float diametro) {
    const float blanco = diametro * 9 / 11, iris = diametro * 13 / 22;
    parte(parent, "Contorno", {centro.x, centro.y, diametro, diametro}, kit::color::texto, diametro / 2);
    parte(parent, "Blanco", {centro.x, centro.y, blanco, blanco}, Color::white(), blanco / 2);
    Object& o = parte(parent, name.c_str(), {centro.x, centro.y, iris, iris}, kOjos, iris / 2);
    return *o.getComponent<engine::Image>();
}

// Both figures hang from one root, so one scale and one fade act on whichever is active. They
// share the same box and centre, so a switch between them does not move the character.
Figuras buildFiguras(Object& parent, kit::Box box) {
    Figuras f{};
    Object& root = cuerpo(parent, "Personaje", box);
    root.addComponent<engine::CanvasGroup>();
    f.personaje = &root;

    // Both figures at nine tenths of the box, so that at full height the
    // hair keeps clear of the leave button and the feet of the name.
    constexpr float kTamano = 0.9f;
    // The nine tenths sit on each figure and not on the root, because the root's own scale belongs
    // to the height.
    Object& h = cuerpo(root, "PersonajeHombre", {0, 0, box.w, box.h});
    h.transform.localScale = {kTamano, kTamano, 1};
    parte(h, "Pierna1", {-42, -205, 58, 150}, kPantalon, 20);
    parte(h, "Pierna2", {42, -205, 58, 150}, kPantalon, 20);
    f.camisaHombre = &parte(h, "Camisa", {0, -40, 230, 210}, kRopa, 55);
    f.pielHombre = &parte(h, "Cabeza", {0, 140, 170, 180}, kPiel, 85);
    // Created after the head so that it lies over the forehead; the other figure's long hair is
    // created first, to fall behind head and dress.
    f.peloHombre = &parte(h, "Pelo", {0, 208, 180, 76}, kPelo, 38);
    cara(h, f.ojo1Hombre, f.ojo2Hombre);
    f.hombre = &h;

    Object& m = cuerpo(root, "PersonajeMujer", {0, 0, box.w, box.h});
    m.transform.localScale = {kTamano, kTamano, 1};
    f.peloMujer = &parte(m, "Pelo", {0, 118, 236, 264}, kPelo, 100);
    parte(m, "Pierna1", {-34, -225, 42, 120}, kPantalon, 18);
    parte(m, "Pierna2", {34, -225, 42, 120}, kPantalon, 18);
    f.vestidoMujer = &parte(m, "Vestido", {0, -60, 260, 250}, kRopa, 70);
    f.pielMujer = &parte(m, "Cabeza", {0, 140, 170, 180}, kPiel, 85);
    cara(m, f.ojo1Mujer, f.ojo2Mujer);
    f.mujer = &m;
    // Exactly one figure starts active. The builder scene sets its initial gender to match, so
    // change both together.
    m.setActive(false);

    // The name under the feet, clear of the panel on the right: two lines,
    // each word whole, and a smaller size for the longest names, down to the
    // least size a child reads; a name of one word wider than the line there
    // goes on over the second line.
    f.nombre = &kit::label(parent, "NombrePersonaje", "", {box.x, box.y - box.h / 2 - 28, box.w - 20, 96},
                           {kit::kFontBoton, kit::color::texto, engine::Text::Align::MiddleCenter, true});
    f.nombre->richText = false;  // the typed name shows as typed
    auto& ajuste = f.nombre->object().addComponent<AjustarTexto>();
    ajuste.tamanoMaximo = kit::kFontBoton;
    ajuste.tamanoMinimo = engine::Text::kLeastSize;
    ajuste.palabrasEnteras = true;
    return f;
}

// The fades act on a canvas group, so the animator belongs on the figure's root, where
// buildFiguras puts one.
void addFiguraStates(engine::Animator& a) {
    a.addState("Oculto", clips::fadeGroup(0, 0, 0.01f));
    a.addState("Reaparecer", clips::fadeGroup(0, 1, 0.4f));
    a.addState("Desvanecer", clips::fadeGroup(1, 0, 0.3f));
    a.initialState = "Oculto";
}

void addBotonStates(engine::Animator& a, const std::string& show, const std::string& hide,
                    const std::vector<std::string>& hitPaths, bool startShown) {
    // Keys the touch flag at time 0 on each path, relative to the animator's object; "" is that
    // object itself. A group without a graphic must name its children here.
    auto hits = [&](engine::AnimClip& c, float on) {
        for (const auto& p : hitPaths) c.track(p, AnimProperty::RaycastTarget, {{0, on}});
        return c;
    };
    engine::AnimClip idle;
    // Scale 0 on both axes keeps the button out of sight until a show state plays.
    idle.track("", AnimProperty::ScaleX, {{0, 0}}).track("", AnimProperty::ScaleY, {{0, 0}});
    a.addState("Idle", hits(idle, 0));
    engine::AnimClip in = clips::scalePop(0, 1.1f, 1, 0.3f);
    a.addState(show, hits(in, 1));
    // Touch goes off at the first instant of the shrink, so a button on its way out takes no
    // further press.
    engine::AnimClip out = clips::scalePop(1, 1, 0, 0.2f);
    a.addState(hide, hits(out, 0));
    a.initialState = startShown ? show : "Idle";
}

// An entry with a bad colour keeps its place as white instead of being dropped, so swatch N still
// stands for entry N of the content.
std::vector<Color> rowColors(const ContentFile& content, const std::string& key) {
    std::vector<Color> out;
    for (const ContentFile& entry : content.objects(key)) {
        const std::string hex = entry.text("color", "#FFFFFF");
        auto c = engine::parseColorValue(hex);
        if (!c) engine::Log::write(entry.where() + ": \"" + hex + "\" is not a colour");
        out.push_back(c.value_or(Color::white()));
    }
    return out;
}

namespace {

// Adds the component that suits the phase and gives it the parts of both figures, the inactive one
// included, so the choice does not depend on the gender. The pointers in f must already be filled,
// since they are copied into handles here.
BotonColor& member(Object& o, int fase, const Figuras& f) {
    using engine::Handle;
    switch (fase) {
        case 4: {
            auto& b = o.addComponent<BotonColorPelo>();
            b.peloHombre = Handle<Object>(f.peloHombre);
            b.peloMujer = Handle<Object>(f.peloMujer);
            return b;
        }
        case 5: {
            auto& b = o.addComponent<BotonColorPiel>();
            b.pielHombre = Handle<Object>(f.pielHombre);
            b.pielMujer = Handle<Object>(f.pielMujer);
            return b;
        }
        case 6: {
            auto& b = o.addComponent<BotonColorOjos>();
            b.ojo1Hombre = Handle<Object>(f.ojo1Hombre);
            b.ojo2Hombre = Handle<Object>(f.ojo2Hombre);
            b.ojo1Mujer = Handle<Object>(f.ojo1Mujer);
            b.ojo2Mujer = Handle<Object>(f.ojo2Mujer);
            return b;
        }
        // Phase 7, and any number outside 4 to 6, gets the clothes component.
        default: {
            auto& b = o.addComponent<BotonColorCamisa>();
            b.camisaHombre = Handle<Object>(f.camisaHombre);
            b.vestidoMujer = Handle<Object>(f.vestidoMujer);
            return b;
        }
    }
}

}  // namespace

// The phase decides the subclass; the three links to the screen are the same for all of them and
// live on the base class.
BotonColor& addSwatch(Object& o, int fase, const Figuras& f, Object* controller, Object* continuar, Object* siNo) {
    BotonColor& b = member(o, fase, f);
    b.CrearPersonajeController = engine::Handle<Object>(controller);
    b.botonContinuar = engine::Handle<Object>(continuar);
    b.botonSiNo = engine::Handle<Object>(siNo);
    return b;
}

// Siblings without a BotonColor are passed over, and a swatch without a parent is simply selected.
// Clearing does not check which sibling was chosen, so it also holds when none was.
void seleccionarEnFila(Object& swatch) {
    if (Object* row = swatch.parent())
        for (const auto& s : row->children())
            if (s.get() != &swatch)
                if (auto* b = s->getComponent<BotonColor>()) b->NotSelected();
    if (auto* b = swatch.getComponent<BotonColor>()) b->Select();
}

Object& buildFila(Object& parent, const std::string& name, const std::string& prefix, const std::vector<Color>& colors,
                  kit::Box box, const std::function<BotonColor&(Object&)>& make) {
    using T = engine::PointerEventType;
    Object& row = cuerpo(parent, name.c_str(), box);
    constexpr float kStep = 112, kTile = 96;
    for (size_t i = 0; i < colors.size(); ++i) {
        // Five columns centred on 0, with the first two lines centred on the row. Swatch 1 (i = 0)
        // sits at (-224, 56) and swatch 8 (i = 7) at (0, -56); a third line would be centred at y
        // = -168. Tiles of 96 on a step of 112 leave gaps of 16.
        const float col = static_cast<float>(i % 5), line = static_cast<float>(i / 5);
        engine::Image& tile = kit::image(row, prefix + std::to_string(i + 1),
                                         {(col - 2) * kStep, (0.5f - line) * kStep, kTile, kTile}, Color::white());
        tile.cornerRadius = 20;
        tile.shadowColor = Color::bytes(61, 38, 32, 70);
        Object& o = tile.object();
        parte(o, "Color", {0, 0, 76, 76}, colors[i], 16);
        // child(0) is the "Color" square made just above, so nothing may be added to the tile
        // before it. The frame starts clear and is as wide as the step, so it reaches past the
        // tile; with touch off it cannot take a neighbour's press.
        engine::Image& marco = kit::image(*o.child(0), "marco", {0, 0, 112, 112}, Color::clear());
        marco.texture = ringTexture();
        marco.raycastTarget = false;
        // Runs once the colour square and the frame exist, so the new component can find them.
        make(o);
        // Selection happens on the press itself, not on the release. The handlers capture nothing
        // and look the component up on the object they are given, so they hold no reference that
        // could go stale.
        o.addComponent<engine::EventTrigger>()
            .on(T::Down, std::function<void(Object&)>(seleccionarEnFila))
            .on(T::Enter, std::function<void(Object&)>([](Object& s) {
                    if (auto* b = s.getComponent<BotonColor>()) b->Hover();
                }))
            .on(T::Exit, std::function<void(Object&)>([](Object& s) {
                    if (auto* b = s.getComponent<BotonColor>()) b->Exit();
                }));
    }
    return row;
}

engine::InputField& nameInput(Object& parent, const std::string& name, kit::Box box, const std::string& hint,
                              int characterLimit) {
    engine::Image& fondo = kit::image(parent, name, box, kit::color::fondoPanel);
    fondo.cornerRadius = 22;
    fondo.shadowColor = Color::bytes(61, 38, 32, 70);
    Object& o = fondo.object();
    // Shifted left by half the counter's width and narrowed by all of it, which keeps a strip free
    // on the right. In a box 560 wide the text starts at x = -260 whatever the counter's width,
    // and ends that width short of 260.
    const kit::Box inner{-kit::kAnchoContador / 2, 0, box.w - 40 - kit::kAnchoContador, box.h - 10};
    engine::Text& texto = kit::label(o, "Texto", "", inner, {kit::kFontTitulo - 8, kit::color::texto});
    // Markup typed by the user stays plain characters.
    texto.richText = false;
    engine::Text& pista = kit::label(o, "Placeholder", hint, inner, {kit::kFontCuerpo, kit::color::textoPista});
    auto& field = o.addComponent<engine::InputField>();
    field.textComponent = engine::Handle<engine::Text>(&texto);
    field.placeholder = engine::Handle<engine::Graphic>(&pista);
    field.targetGraphic = engine::Handle<engine::Graphic>(&fondo);
    kit::limiteVisible(field, characterLimit);
    return field;
}

engine::Scrollbar& alturaScroll(Object& parent, const std::string& name, kit::Box box) {
    engine::Image& pista = kit::image(parent, name, box, kit::color::barraFondo);
    pista.cornerRadius = box.h / 2;
    Object& o = pista.object();
    engine::Image& asa = kit::image(o, "Handle", {0, 0, 0, 0}, kit::color::acento);
    asa.cornerRadius = box.h / 2;
    engine::RectTransform& r = engine::rectOf(asa.object());
    // The handle stretches over the track's height, and sizeDelta adds 16 to it: on a track 56
    // high it stands 72.
    r.anchorMin.y = 0;
    r.anchorMax.y = 1;
    r.sizeDelta = {0, 16};
    auto& bar = o.addComponent<engine::Scrollbar>();
    bar.handleRect = engine::Handle<engine::RectTransform>(&r);
    bar.targetGraphic = engine::Handle<engine::Graphic>(&asa);
    bar.setSize(0.18f);
    // Sets the starting value without calling listeners, so building the bar does not count as a
    // change by the user.
    bar.setValueWithoutNotify(0.5f);
    return bar;
}

// The tile is the object handed to the choice callback, while the touchable part is its picture;
// the pointer handlers therefore sit on the picture but are bound to the tile and its component.
Object& botonesGenero(Object& parent, const ContentFile& content, const std::function<void(Object&)>& elegir) {
    Object& grupo = parent.app().createObject("BotonesHombreMujer", &parent);
    kit::place(grupo, {0, -50, 720, 320});
    auto uno = [&](const char* name, float x, const char* sprite, const std::string& texto) {
        engine::Image& tile = kit::image(grupo, name, {x, 0, 300, 300}, kit::color::autoestima);
        tile.cornerRadius = 36;
        tile.color.a = 0.5882f;
        // Presses on the tile's margin do nothing; the touch flag that the animator switches is
        // the picture's.
        tile.raycastTarget = false;
        Object& o = tile.object();
        auto& boton = o.addComponent<botonHombreMujerCrearP>();
        engine::Image& pic = kit::image(o, "Boton", {0, 20, 220, 220}, Color::white(), sprite, texto);
        pic.preserveAspect = true;
        pic.object().addComponent<engine::Button>();
        kit::label(pic.object(), "Texto", texto, {0, -130, 260, 44},
                   {25, kit::color::texto, engine::Text::Align::MiddleCenter, true});
        using T = engine::PointerEventType;
        auto look = [&boton](void (botonHombreMujerCrearP::*fn)()) { return engine::bound(boton, fn); };
        // Leaving and lifting both call release, so the hover or pressed look ends whichever comes
        // first.
        pic.object()
            .addComponent<engine::EventTrigger>()
            .on(T::Enter, look(&botonHombreMujerCrearP::hover))
            .on(T::Exit, look(&botonHombreMujerCrearP::release))
            .on(T::Down, look(&botonHombreMujerCrearP::Click))
            .on(T::Up, look(&botonHombreMujerCrearP::release))
            .on(T::Click, engine::bound(o, elegir));
    };
    uno("BotonHombre", -180, "yoSoy/nino", content.text("botonHombre", "Niño"));
    uno("botonMujer", 180, "yoSoy/nina", content.text("botonMujer", "Niña"));
    // The group has no graphic of its own, so the touch paths name the two pictures. It stays at
    // scale 0 until "Reaparecer" plays.
    addBotonStates(grupo.addComponent<engine::Animator>(), "Reaparecer", "Desaparecer",
                   {"BotonHombre/Boton", "botonMujer/Boton"});
    return grupo;
}

}  // namespace ondrel::yosoy
