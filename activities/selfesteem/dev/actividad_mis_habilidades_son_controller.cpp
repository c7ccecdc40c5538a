/*
 * Eases a horizontal strip onto an item once the pointer has been let go for a while. update()
 * turns pointer input into two flags and a cleared timer; fixedUpdate() counts the wait, then asks
 * objetivo() for an index and moves the strip towards the entry of posicionesScroll with that
 * index. The items and that array must therefore keep the same order.
 */
#include "activities/selfesteem/dev/actividad_mis_habilidades_son_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

namespace ondrel {

using engine::Handle;
using engine::Object;

namespace {

float distancia(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

void ActividadMisHabilidadesSonController::start() {
    // A short list is only reported; objetivo() skips the pictures that are not there.
    if (Imagen.size() < kImagenes)
        engine::Log::write(object().name() + ": Imagen tiene " + std::to_string(Imagen.size()) + " de " +
                           std::to_string(kImagenes));
    if (scroll) scroll->setHorizontalNormalizedPosition(0);
}

void ActividadMisHabilidadesSonController::update() {
    const auto& input = engine::Input::current();
    if (input.pointerHeld()) {
        disableMagnetism = true;
        scrolling = true;
        timer = 0;
    }
    if (input.pointerReleased()) scrolling = false;
    if (input.keyDown(engine::Key::Space) && scroll)
        engine::Log::write(std::to_string(scroll->horizontalNormalizedPosition()));
}

void ActividadMisHabilidadesSonController::fixedUpdate() {
    const float paso = static_cast<float>(app().time().fixedDeltaTime);
    if (disableMagnetism && !scrolling) {
        if (timer > kEspera) {
            disableMagnetism = false;
            timer = 0;
        } else {
            timer += paso;
        }
    }
    if (disableMagnetism || !scroll) return;
    const int i = objetivo();
    if (i < 0) return;
    const float actual = scroll->horizontalNormalizedPosition();
    const float destino = posicionesScroll[static_cast<size_t>(i)];
    // The cap at 1 stops a long step from overshooting. With a 0.02 s step and snapSpeed 10, a
    // fifth of the remaining way is covered: 0.50 towards 0.60 gives 0.52, then 0.536.
    posicionScroll = actual + (destino - actual) * std::min(1.f, paso * snapSpeed);
    scroll->setHorizontalNormalizedPosition(posicionScroll);
}

int ActividadMisHabilidadesSonController::objetivo() const {
    if (!posicionImagen) return -1;
    const engine::Vec3 marca = posicionImagen->worldPosition();
    for (int i = 0; i <= kImagenes; ++i) {
        const auto u = static_cast<size_t>(i);
        // Index 19 stands for the text field. A missing item is passed over without shifting the
        // others, so the result still fits posicionesScroll.
        const Object* item = i < kImagenes ? (u < Imagen.size() ? Imagen[u].get() : nullptr) : InputField.get();
        if (!item) continue;
        const float d = distancia(item->worldPosition(), marca);
        if (d < kCerca && d > kQuieto) return i;
    }
    return -1;
}

}  // namespace ondrel
