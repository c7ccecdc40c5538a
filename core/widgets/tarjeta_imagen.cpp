/*
 * Builds picture cards and the small operations screens perform on them. A card is one image with
 * child objects for border, picture and caption, found again by child name or component type. That
 * is why `dibujoDe` depends on the name "Dibujo", and `pintarBorde` on the border being the card's
 * only direct sprite children.
 */
#include "core/widgets/tarjeta_imagen.h"

#include <algorithm>
#include <utility>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel::kit {

using engine::Object;

namespace {
constexpr float kGrosor = 10;
constexpr float kLinea = 34;  // a caption line's height
constexpr float kMargenPie = 8;
const engine::Color kBordeReposo = engine::Color::bytes(224, 200, 180);

void borde(Object& carta, int n, engine::Vec2 centro, engine::Vec2 tam) {
    Object& o = carta.app().createObject("Borde" + std::to_string(n), &carta);
    o.transform.localPosition = {centro.x, centro.y, 0};
    auto& s = o.addComponent<engine::SpriteRenderer>();
    s.size = tam;
    s.color = kBordeReposo;
}
}  // namespace

Object& tarjetaImagen(Object& parent, const std::string& name, kit::Box box, std::function<void(Object&)> alTocar,
                      bool conTexto, int lineas) {
    engine::Image& fondo = kit::image(parent, name, box, kit::color::fondoPanel);
    fondo.cornerRadius = 20;
    Object& carta = fondo.object();
    const float w = box.w, h = box.h;
    // Each strip is centred half its thickness inside the edge, so the border stays within the
    // box: at height 400 the top strip is centred at 195 and spans 190 to 200.
    borde(carta, 1, {0, h / 2 - kGrosor / 2}, {w, kGrosor});
    borde(carta, 2, {0, -h / 2 + kGrosor / 2}, {w, kGrosor});
    borde(carta, 3, {-w / 2 + kGrosor / 2, 0}, {kGrosor, h});
    borde(carta, 4, {w / 2 - kGrosor / 2, 0}, {kGrosor, h});
    const float pie = conTexto ? kLinea * static_cast<float>(lineas) + kMargenPie : 0;
    // The largest square that fits between the borders and above the caption. For a 300 by 400 box
    // with three lines, `pie` is 110 and the side is min(270, 280) = 270. Raised by 55, the
    // picture spans -80 to 190 and touches the top border.
    const float alto = std::min(h - pie - 2 * kGrosor, w - 2 * kGrosor);
    engine::Image& dibujo = kit::image(carta, "Dibujo", {0, pie / 2, alto, alto}, engine::Color::white());
    dibujo.preserveAspect = true;
    // Leaves the click to the card, which holds the trigger.
    dibujo.raycastTarget = false;
    if (conTexto)
        kit::label(carta, "Texto", "", {0, -h / 2 + pie / 2 + kGrosor, w - 3 * kGrosor, pie - 6},
                   {kit::kFontPequena, kit::color::texto});
    carta.addComponent<engine::EventTrigger>().on(
        engine::PointerEventType::Click, std::function<void(Object&)>([alTocar = std::move(alTocar)](Object& self) {
            if (alTocar) alTocar(self);
        }));
    return carta;
}

engine::Image* dibujoDe(Object* carta) {
    Object* d = carta ? carta->childByName("Dibujo") : nullptr;
    return d ? d->getComponent<engine::Image>() : nullptr;
}

void pintarBorde(Object& carta, engine::Color color) {
    using C = engine::Color;
    // Going through bytes rounds the colour to 8-bit steps: 0.25 becomes 64 of 255.
    const C c = C::bytes(C::toByte(color.r), C::toByte(color.g), C::toByte(color.b), C::toByte(color.a));
    for (const auto& hijo : carta.children())
        if (auto* s = hijo->getComponent<engine::SpriteRenderer>()) s->color = c;
}

Object& marcaCorrecto(Object& canvas, engine::Vec2 esquina, const std::string& sprite, float lado) {
    Object& o = canvas.app().createObject("Correcto", &canvas);
    kit::place(o, {0, 0, 10, 10});
    engine::Image& icono = kit::image(o, "Icono", {esquina.x, esquina.y, lado, lado}, engine::Color::white(), sprite);
    icono.raycastTarget = false;
    o.setActive(false);
    return o;
}

// Only the anchored positions change hands; parents, sizes and anchors stay. The cards therefore
// land in each other's place only if they share parent and anchors. The flags mark both transforms
// as changed, since the positions are written directly.
void intercambiarLugares(Object& a, Object& b) {
    auto& ra = engine::rectOf(a);
    auto& rb = engine::rectOf(b);
    std::swap(ra.anchoredPosition, rb.anchoredPosition);
    ra.changed = rb.changed = true;
}

}  // namespace ondrel::kit
