// Every registered scene with the pointer resting, in turn, on each thing
// that changes when hovered: a control's highlight, a chart's slices,
// points and bars with their tooltips. At 1280x720 and upright at
// 1080x2340, over a month of a child's use (app/explore_history.h: diary
// rows past fifteen days with one busy day, scores, the profile, every
// typed text at its limit), so the charts have values to show; the frame
// at rest is checked with them too, with the rules the all-scenes layout
// test uses for the shape.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "activities/selfesteem/mandala/menu_colorea_scroll_controler.h"
#include "app/explore_history.h"
#include "app/layout_exceptions.h"
#include "app/scenes.h"
#include "app/testing/painted_scene.h"
#include "engine/script/hover_check.h"
#include "engine/script/layout_check.h"
#include "engine/testing/param_name.h"

namespace ondrel {
namespace {

using engine::LayoutRule;

struct Shape {
    int width, height;
    bool whole;  // at rest every rule, or only the controls'
};

constexpr Shape kShapes[] = {{1280, 720, true}, {1080, 2340, false}};

constexpr engine::DateTime kToday{2024, 5, 28, 10, 0, 0};

struct Case {
    std::string scene;
    Shape shape;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.scene << " at " << c.shape.width << "x" << c.shape.height; }

bool canvasScene(const std::string& scene) { return scene == kMandalas || scene == kMandalas43; }

std::vector<Case> cases() {
    std::vector<Case> out;
    for (const std::string& scene : testing::registeredScenes())
        for (Shape s : kShapes)
            if (!canvasScene(scene) || MenuColoreaScrollControler::EscenaPorTamano(s.width, s.height) == scene)
                out.push_back({scene, s});
    return out;
}

class Hover : public ::testing::TestWithParam<Case> {};

TEST_P(Hover, ARestingPointerBringsNoFault) {
    const Case& c = GetParam();
    testing::PaintedScene s(c.shape.width, c.shape.height, kToday);
    ASSERT_TRUE(s.renderer());
    storeHistory(History::Month, kToday);
    s.open(c.scene);
    engine::App& app = s.app();
    engine::LayoutCheck check{layoutExceptions(), {}, s.renderer()};
    check.ownLayout = canvasScene(c.scene);
    engine::LayoutCheck atRest = check;
    if (!c.shape.whole) atRest.rules = {LayoutRule::ControlOffScreen, LayoutRule::ControlCovered};
    for (const engine::LayoutFault& f : engine::checkLayout(app, atRest))
        ADD_FAILURE() << app.activeSceneName() << " at rest: " << engine::describe(f);
    RecordProperty("spots", static_cast<int>(engine::hoverSpots(app).size()));
    for (const engine::HoverFault& f : engine::checkLayoutUnderPointer(app, check))
        ADD_FAILURE() << app.activeSceneName() << ": " << engine::describe(f);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Hover, ::testing::ValuesIn(cases()), [](const auto& info) {
    return engine::testing::paramName(info.param.scene + "_" + std::to_string(info.param.shape.width) + "x" +
                                      std::to_string(info.param.shape.height));
});

}  // namespace
}  // namespace ondrel
