/*
 * Builds the two figures of the profile sheet from stacked pictures, where the order of creation
 * is the order of drawing: legs, head, top, face and finally hair. Both go through the same steps
 * in the same box and differ in leg width, top and hair. The tintable parts travel back as plain
 * pointers in small structs and end up in the page's handles, through which the page script
 * recolours them. Legs, shoes, cheeks and mouth are not handed over and keep the colours given
 * here.
 */
#include "reports/perfil_figuras.h"

#include <string>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/world/sprite_renderer.h"
#include "profile/yo_soy_piezas.h"
#include "reports/perfil_resultados_script.h"

namespace ondrel {
namespace {

using engine::Color;
using engine::Handle;
using engine::Object;

// Authored colours, shown until the stored ones are painted over them.
const Color kColorPelo = Color::bytes(107, 62, 35);
const Color kPiel = Color::bytes(226, 169, 126);
const Color kOjos = Color::bytes(93, 64, 55);
const Color kRopa = Color::bytes(144, 164, 174);
const Color kPantalon = Color::bytes(55, 71, 79);
const Color kZapato = Color::bytes(62, 39, 35);
const Color kBoca = Color::bytes(183, 28, 28);
const Color kMejilla = Color::bytes(244, 143, 177, 110);

// The head's box; the torso, drawn over the head, covers the bottom of the
// neck. The hair pictures hold the head's frame 160 of their 400 down.
constexpr kit::Box kCabeza{0, 80, 170, 170};
// Places the hair by the head's scale, 170 / 256. The head's centre lies 128 below the top of its
// frame and the hair picture's centre 200 - 160 = 40 below it, so the hair sits 88 picture units
// higher: 80 + 88 / 256 * 170 = 138.4, with a height of 265.6. Changing kCabeza moves and scales
// the hair along with it.
constexpr kit::Box kPelo{0, kCabeza.y + (128.f - (200.f - 160.f)) / 256 * kCabeza.h, kCabeza.w, kCabeza.h * 400 / 256};
// Reaches up to y = 25 while the head goes down to -5, an overlap of 30.
constexpr kit::Box kTorso{0, -60, 200, 170};

// A part is decoration, so it is taken out of the touch test and leaves taps to whatever lies
// behind the figure.
engine::Image& parte(Object& parent, const std::string& name, kit::Box b, Color c, const std::string& sprite = "",
                     float radius = 0) {
    engine::Image& img = kit::image(parent, name, b, c, sprite, name);
    img.cornerRadius = radius;
    img.raycastTarget = false;
    return img;
}

// The sprite counterpart of parte: the box is written by hand into position and size, so that the
// same kit::Box constants serve both kinds.
engine::SpriteRenderer& sprite(Object& parent, const std::string& name, kit::Box b, Color c, const char* picture) {
    Object& o = parent.app().createObject(name, &parent);
    o.transform.localPosition = {b.x, b.y, 0};
    auto& s = o.addComponent<engine::SpriteRenderer>();
    s.sprite = picture;
    s.caption = name;
    s.size = {b.w, b.h};
    s.color = c;
    return s;
}

// An empty holder for one figure. Since the parts are its children, switching it off hides the
// figure as a whole.
Object& figura(Object& parent, const char* name, kit::Box box) {
    Object& o = parent.app().createObject(name, &parent);
    kit::place(o, box);
    return o;
}

// Side -1 is part "1" at x = -30, side 1 is part "2" at 30, and the shoes point 6 further outward,
// at -36 and 36. The legs begin at y = -110, above the torso's lower edge at -145, so the top
// drawn later hides where they start.
void piernas(Object& fig, float ancho) {
    for (int lado : {-1, 1}) {
        const float x = static_cast<float>(lado) * 30;
        const std::string n = lado < 0 ? "1" : "2";
        parte(fig, "Pierna" + n, {x, -150, ancho, 80}, kPantalon, "", 14);
        parte(fig, "Zapato" + n, {x + static_cast<float>(lado) * 6, -192, 60, 26}, kZapato, "", 13);
    }
}

// The builder's eyes and a smile on a head drawn in kCabeza. Returns the
// two irises.
struct Ojos {
    engine::Image *ojo1, *ojo2;
};
Ojos cara(Object& fig) {
    Ojos out{};
    for (int lado : {-1, 1}) {
        const float x = static_cast<float>(lado) * 30, y = kCabeza.y + 4;
        const std::string n = lado < 0 ? "1" : "2";
        engine::Image& iris = yosoy::ojo(fig, "Ojo" + n, {x, y}, 40);
        iris.color = kOjos;
        parte(fig, "Mejilla" + n, {x * 1.25f, y - 24, 20, 14}, kMejilla, "", 7);
        (lado < 0 ? out.ojo1 : out.ojo2) = &iris;
    }
    parte(fig, "Boca", {0, kCabeza.y - 36, 46, 23}, kBoca, "perfil/sonrisa");
    return out;
}

// One figure: legs, head, the top `ropa` under its name, the face; the
// hair, of its own kind per figure, goes on last.
struct Cuerpo {
    Object* figura;
    engine::Image *piel, *ropa;
    Ojos ojos;
};
Cuerpo cuerpo(Object& parent, const char* name, kit::Box box, float anchoPierna, const char* nombreRopa,
              const char* dibujoRopa) {
    Object& o = figura(parent, name, box);
    piernas(o, anchoPierna);
    engine::Image& piel = parte(o, "Cabeza", kCabeza, kPiel, "perfil/cabeza");
    engine::Image& ropa = parte(o, nombreRopa, kTorso, kRopa, dibujoRopa);
    // cara runs here, after the head and the top exist, which puts the face above both.
    return {&o, &piel, &ropa, cara(o)};
}

}  // namespace

void buildFigurasPerfil(Object& parent, kit::Box box, perfilResultadosScript& page) {
    const Cuerpo m = cuerpo(parent, "PersonajeMujer", box, 34, "Blusa", "perfil/blusa");
    page.personajeMujer = Handle<Object>(m.figura);
    page.pielMujer = Handle<engine::Image>(m.piel);
    page.blusaMujer = Handle<engine::Image>(m.ropa);
    page.ojo1Mujer = Handle<engine::Image>(m.ojos.ojo1);
    page.ojo2Mujer = Handle<engine::Image>(m.ojos.ojo2);
    // Added once cuerpo has returned, so the hair lies over the face. It is the one tintable part
    // that is a sprite, hence the different handle type.
    page.peloMujer = Handle<engine::SpriteRenderer>(&sprite(*m.figura, "Pelo", kPelo, kColorPelo, "perfil/pelo_largo"));

    const Cuerpo h = cuerpo(parent, "PersonajeHombre", box, 44, "Camisa", "perfil/camisa");
    page.personajeHombre = Handle<Object>(h.figura);
    page.pielHombre = Handle<engine::Image>(h.piel);
    page.camisaHombre = Handle<engine::Image>(h.ropa);
    page.ojo1Hombre = Handle<engine::Image>(h.ojos.ojo1);
    page.ojo2Hombre = Handle<engine::Image>(h.ojos.ojo2);
    page.peloHombre = Handle<engine::Image>(&parte(*h.figura, "Pelo", kPelo, kColorPelo, "perfil/pelo_corto"));
}

}  // namespace ondrel
