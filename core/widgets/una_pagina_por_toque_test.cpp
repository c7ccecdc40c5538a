/*
 * Taps a forward arrow in a loaded scene and checks both the page reached and how often the
 * arrow's action ran. The Pages fixture builds the same scene over a snap strip or a paged view,
 * so one test body can cover both kinds.
 */
#include "core/widgets/una_pagina_por_toque.h"

#include <gtest/gtest.h>

#include <string>

#include "core/widgets/flecha.h"
#include "core/widgets/paged_scroll_rect.h"
#include "core/widgets/paged_view.h"
#include "core/widgets/tira_paginas.h"
#include "core/widgets/ui_kit.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/snap_strip.h"

namespace ondrel {
namespace {

// A forward arrow over four pages, of a paged view or of a snap strip; the
// arrow's action also counts its runs, as a screen's page counter would.
struct Pages {
    bool strip;
    int runs = 0;

    void build(engine::Harness& h) {
        // The scene builder and the arrow's action keep `this`, so the Pages object must stay in
        // place while the harness uses them.
        h.app().registerScene("Paginas", [this](engine::App& app) {
            auto& canvas = kit::screenCanvas(app);
            std::function<void()> next;
            if (strip) {
                engine::SnapStrip& s = kit::tiraPaginas(canvas, "Tira", {0, 0, 800, 500}, {.anchoPagina = 800});
                for (int i = 0; i < 4; ++i)
                    kit::panel(s.scrollRect->content->object(), "P" + std::to_string(i), kit::color::fondoPanel);
                next = [h = engine::Handle<engine::SnapStrip>(&s)] { h->nextPanel(); };
            } else {
                kit::PagedView v = kit::pagedView(canvas, "Vista", {0, 0, 800, 500}, 4);
                next = [h = engine::Handle<Velmar::PagedScrollRect>(&v.scroll)] { h->ScrollForward(); };
            }
            // The action is handed over without unaPaginaPorToque, so holding back surplus presses
            // is left to kit::arrow, and `runs` counts only what it lets through.
            kit::arrow(canvas, "Adelante", true, {500, 0, 90, 90}, [this, next] {
                ++runs;
                next();
            });
        });
        h.load("Paginas");
        h.step(2);
    }
    int page(engine::Harness& h) {
        return strip ? h.obj("Tira").getComponent<engine::SnapStrip>()->currentPanel() : kit::fase();
    }
};

TEST(UnaPaginaPorToque, ADoubleClickOrAPressDuringTheTurnTurnsOnePage) {
    for (bool strip : {false, true}) {
        SCOPED_TRACE(strip ? "snap strip" : "paged view");
        engine::Harness h;
        Pages p{strip};
        p.build(h);

        h.tap("Adelante");
        h.step(3);  // the second click of a double click
        h.tap("Adelante");
        // One second outlasts the turn and the 0.3 s of kDobleToque, so the next tap is a fresh
        // press.
        h.advance(1);
        EXPECT_EQ(p.page(h), 1);
        // Checked apart from the page: a view could ignore a second request while the action had
        // still run twice and put a screen's counter out of step.
        EXPECT_EQ(p.runs, 1);

        // Once the page stands, the next press turns the next one.
        h.tap("Adelante");
        h.advance(1);
        EXPECT_EQ(p.page(h), 2);
        EXPECT_EQ(p.runs, 2);
    }
}

TEST(UnaPaginaPorToque, APressWhileAnotherViewTurnsDoesNothing) {
    engine::Harness h;
    Pages p{false};
    p.build(h);
    // Turned directly, not through the arrow, so the arrow's timer hasn't started and only
    // paginaGirando can refuse the press.
    h.obj("Vista").getComponent<Velmar::PagedScrollRect>()->ScrollForward();
    h.step(1);
    // Without a turn in progress here, the zero runs expected below would prove nothing about the
    // guard.
    ASSERT_TRUE(kit::paginaGirando(h.app()));
    h.tap("Adelante");
    h.advance(1);
    EXPECT_EQ(p.runs, 0);
    EXPECT_FALSE(kit::paginaGirando(h.app()));
}

}  // namespace
}  // namespace ondrel
