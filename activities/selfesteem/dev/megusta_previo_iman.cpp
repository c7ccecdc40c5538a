/*
 * Pulls a scrolling strip until a target sits at the reference point. The frame update turns
 * pointer input into flags and resets the timer; the fixed step reads them and either counts down
 * the pause or pulls. Targets are gathered again at each pull, in an order that matters because
 * the first one in range wins.
 */
#include "activities/selfesteem/dev/megusta_previo_iman.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

namespace ondrel {

void ImanPrevio::start() {
    if (scroll) scroll->setHorizontalNormalizedPosition(0);
    const size_t n = static_cast<size_t>(imagenesEnUso());
    // One position more than pictures, for the field: 7 pictures need 8 entries.
    if (Imagen.size() < n || posicionesScroll.size() < n + 1)
        engine::Log::write(object().name() + ": " + std::to_string(Imagen.size()) + " imágenes y " +
                           std::to_string(posicionesScroll.size()) + " posiciones de " + std::to_string(n) + " y " +
                           std::to_string(n + 1));
}

void ImanPrevio::update() {
    const engine::Input& in = engine::Input::current();
    if (in.pointerHeld()) {
        disableMagnetism = true;
        scrolling = true;
        // Held at zero while the pointer is down, so the pause is counted from the release.
        timer = 0;
    }
    if (in.pointerReleased()) scrolling = false;
    if (in.keyDown(engine::Key::Space) && scroll)
        engine::Log::write("Posición del scroll: " + std::to_string(scroll->horizontalNormalizedPosition()));
}

void ImanPrevio::fixedUpdate() {
    const auto paso = static_cast<float>(app().time().fixedDeltaTime);
    if (!disableMagnetism) {
        atraer(paso);
        return;
    }
    if (scrolling) return;
    // This step only lifts the pause; the pull begins with the next one.
    if (timer > kPausa) {
        disableMagnetism = false;
        timer = 0;
    } else {
        timer += paso;
    }
}

// With 19 pictures the order is 0 to 6, the field, then 7 to 18, yet the field's position is entry
// 19. A picture without an entry gets 0, the start of the strip, while a field without one is left
// out.
std::vector<ImanPrevio::Objetivo> ImanPrevio::objetivos() const {
    std::vector<Objetivo> o;
    const int n = imagenesEnUso();
    auto valor = [this](int i) {
        return static_cast<size_t>(i) < posicionesScroll.size() ? posicionesScroll[static_cast<size_t>(i)] : 0.f;
    };
    auto imagen = [&](int i) {
        if (static_cast<size_t>(i) < Imagen.size() && Imagen[static_cast<size_t>(i)])
            o.push_back({Imagen[static_cast<size_t>(i)].get(), valor(i)});
    };
    for (int i = 0; i < std::min(n, antesDelCampo()); ++i) imagen(i);
    if (InputField && static_cast<size_t>(n) < posicionesScroll.size()) o.push_back({InputField.get(), valor(n)});
    for (int i = antesDelCampo(); i < n; ++i) imagen(i);
    return o;
}

void ImanPrevio::atraer(float paso) {
    if (!scroll || !posicionImagen) return;
    const engine::Vec3 ref = posicionImagen->worldPosition();
    for (const Objetivo& o : objetivos()) {
        const engine::Vec3 d = o.objeto->worldPosition() - ref;
        const float distancia = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (distancia >= kAlcance || distancia <= kCentrado) continue;
        const float actual = scroll->horizontalNormalizedPosition();
        // Covers a share of the remaining distance: a step of 0.02 at speed 10 gives 0.2, so from
        // 0.5 toward 1 the strip moves to 0.6. The cap at 1 keeps a long step from overshooting.
        posicionScroll = actual + (o.valor - actual) * std::min(paso * snapSpeed, 1.f);
        scroll->setHorizontalNormalizedPosition(posicionScroll);
        return;
    }
}

}  // namespace ondrel
