/*
 * Wraps a page action in two guards: a timer belonging to each wrapped action and a scan of the
 * scene's active objects for a page in motion.
 */
#include "core/widgets/una_pagina_por_toque.h"

#include <memory>

#include "core/widgets/paged_scroll_rect.h"
#include "engine/core/app.h"
#include "engine/ui/snap_strip.h"

namespace ondrel::kit {

bool paginaGirando(const engine::App& app) {
    bool girando = false;
    app.forEachObject([&](engine::Object& o) {
        if (girando || !o.activeInHierarchy()) return;
        if (auto* p = o.getComponent<Velmar::PagedScrollRect>(); p && p->isActiveAndEnabled() && p->isScrolling)
            girando = true;
        if (auto* s = o.getComponent<engine::SnapStrip>(); s && s->isActiveAndEnabled() && s->gliding()) girando = true;
    });
    return girando;
}

std::function<void()> unaPaginaPorToque(std::function<void()> accion) {
    // Shared, so copies of the returned function keep one timer. Starting at -0.3 lets a press at
    // time 0 through, since 0 - (-0.3) is not below 0.3.
    auto ultimo = std::make_shared<double>(-kDobleToque);
    return [ultimo, accion = std::move(accion)] {
        if (!accion || !engine::App::hasCurrent()) return;
        const engine::App& app = engine::App::current();
        const double ahora = app.time().unscaledTime;
        // A refused press leaves the time unchanged, so repeated tapping doesn't extend the wait.
        if (ahora - *ultimo < kDobleToque || paginaGirando(app)) return;
        *ultimo = ahora;
        accion();
    };
}

}  // namespace ondrel::kit
