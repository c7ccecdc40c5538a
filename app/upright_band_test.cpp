// Held upright, a screen's title band is a band, not most of the screen:
// every title band ("Franja") of every scene, settled at the upright
// shapes the layout test covers, is at most an eighth of the screen's
// height on screen. A band stretched from the reference area's top to the
// screen's top (which took some 40% of a 9:19.5 phone) fails it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/scenes.h"
#include "app/testing/painted_scene.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/device/screen.h"
#include "engine/testing/harness.h"
#include "engine/testing/param_name.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {
namespace {

constexpr float kParteMaxima = 1.f / 8;

void bandas(engine::Object& o, std::vector<engine::Object*>& out) {
    if (!o.activeInHierarchy()) return;
    if (o.name() == "Franja") out.push_back(&o);
    for (const auto& c : o.children()) bandas(*c, out);
}

class UprightBand : public ::testing::TestWithParam<std::string> {};

TEST_P(UprightBand, TakesAtMostAnEighthOfTheScreen) {
    for (auto [w, hgt] : {std::pair{1080, 2340}, {1080, 1920}, {800, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        engine::Harness h;
        engine::Screen::setSize(w, hgt);
        registerAllScenes(h.app());
        h.clock().time = {2024, 5, 10, 10, 0, 0};
        h.load(GetParam());
        h.advance(1.0);
        std::vector<engine::Object*> found;
        for (const auto& r : h.app().roots()) bandas(*r, found);
        for (engine::Object* b : found) {
            const engine::Canvas* canvas = engine::rectOf(*b).canvas();
            if (!canvas || canvas->mode != engine::Canvas::Mode::Screen) continue;  // seen through a camera
            engine::Vec2 c[4];
            engine::rectOf(*b).screenCorners(c);
            EXPECT_LE(c[1].y - c[0].y, kParteMaxima * static_cast<float>(hgt)) << b->parent()->name();
        }
    }
    engine::Screen::setSize(1280, 720);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, UprightBand, ::testing::ValuesIn(testing::registeredScenes()),
                         engine::testing::NamedParam{});

}  // namespace
}  // namespace ondrel
