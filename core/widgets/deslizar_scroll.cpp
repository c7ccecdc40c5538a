#include "core/widgets/deslizar_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/math.h"

namespace ondrel {

namespace {
constexpr float kCasiLlegado = 0.0001f;
}  // namespace

engine::Sequence deslizarScroll(engine::Handle<engine::ScrollRect> scroll, float delay, float posicionFinal,
                                float speed, float umbral, std::function<void()> alComenzar) {
    co_await engine::wait(delay);
    if (alComenzar) alComenzar();
    if (!scroll) co_return;
    float d = std::fabs(scroll->horizontalNormalizedPosition() - posicionFinal);
    // Time the glide may take before it snaps; a zero speed snaps after 1 s.
    const double limite = (speed > 0 ? d / speed : 0.0) + 1.0;
    double transcurrido = 0;
    while (scroll && d > umbral) {
        const float actual = scroll->horizontalNormalizedPosition();
        d = std::fabs(actual - posicionFinal);
        const float dt = static_cast<float>(scroll->app().time().deltaTime);
        // Within kCasiLlegado the step lands: no division by a tiny d.
        const float factor = d > kCasiLlegado ? std::clamp(speed / d * dt, 0.f, 1.f) : 1.f;
        const float pedida = factor >= 1 ? posicionFinal : engine::lerp(actual, posicionFinal, factor);
        scroll->setHorizontalNormalizedPosition(pedida);
        co_await engine::nextFrame();
        if (!scroll) co_return;
        const double paso = scroll->app().time().deltaTime;
        transcurrido += paso;
        // Asked to move, the area held its place: it cannot go further
        // (clamped content), so the glide ends there.
        if (paso > 0 && pedida != actual && scroll->horizontalNormalizedPosition() == actual) break;
        if (transcurrido >= limite) {
            if (scroll) scroll->setHorizontalNormalizedPosition(posicionFinal);
            break;
        }
    }
}

}  // namespace ondrel
