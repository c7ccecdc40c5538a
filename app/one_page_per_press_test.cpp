// A double click on a screen's forward arrow turns one page, on the screens
// whose pages lie on a snap strip and on those of a paged view.
#include <gtest/gtest.h>

#include <string>

#include "app/scenes.h"
#include "engine/testing/harness.h"

namespace ondrel {
namespace {

TEST(OnePagePerPress, ADoubleClickOnTheForwardArrowShowsTheNextPage) {
    const struct {
        const char* scene;
        const char* arrow;
        const char* counter;
        const char* after;
    } cases[] = {
        {"Autoestima_Habilidades", "FlechaAdelante", "TextoFase", "2/20"},
        {"Autoestima_HablaContigo", "FlechaAdelante", "TextoFase", "2/3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        engine::Harness h;
        registerAllScenes(h.app());
        h.load(c.scene);
        h.advance(2);
        h.tap(c.arrow);
        h.step(3);
        h.tap(c.arrow);
        h.advance(1.5);
        EXPECT_EQ(h.label(c.counter), c.after);
    }
}

}  // namespace
}  // namespace ondrel
