// Every registered scene, settled, at the screen shapes the app meets: no
// label that leaves its box or the screen, breaks a word or overlaps
// another, no control off screen or under another, no placeholder picture,
// no text under 3:1 contrast, except the intended layouts of the table. At
// upright phone and tablet windows every scene keeps its controls on screen
// and usable; the colouring scenes (the chooser, the canvas scenes, which
// have upright layouts of their own, and the canvas scenes' dialogs) are
// checked whole at every upright shape from 9:19.5 to 3:4.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "activities/selfesteem/mandala/menu_colorea_scroll_controler.h"
#include "app/layout_exceptions.h"
#include "app/scenes.h"
#include "app/testing/painted_scene.h"
#include "engine/script/layout_check.h"
#include "engine/testing/harness.h"
#include "engine/testing/param_name.h"

namespace ondrel {
namespace {

using engine::LayoutRule;

struct Shape {
    int width, height;
};

constexpr Shape kShapes[] = {{1280, 720}, {1920, 1080}, {2340, 1080}, {2048, 1536}};
constexpr Shape kUpright[] = {{1080, 2340}, {1080, 1920}, {800, 1280}};
// The colouring scenes meet every upright shape too (9:19.5, 9:16, 10:16,
// 2:3, 3:4); the chooser sends each shape to one of the two canvas scenes.
constexpr Shape kColouringShapes[] = {{1280, 720},  {1920, 1080}, {2340, 1080}, {2048, 1536}, {1080, 2340},
                                      {1080, 1920}, {720, 1280},  {900, 1600},  {800, 1280},  {1200, 1920},
                                      {1600, 2560}, {1080, 1620}, {1536, 2048}};

enum class Opened { Nothing, ColourDialog, LeaveDialog };

struct Case {
    std::string scene;
    Shape shape;
    bool whole;  // every rule, or only the controls'
    Opened opened = Opened::Nothing;
};

constexpr const char* kOpenedNames[] = {"", "_ColourDialog", "_LeaveDialog"};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.scene << kOpenedNames[static_cast<int>(c.opened)] << " at " << c.shape.width << "x" << c.shape.height;
}

bool canvasScene(const std::string& scene) { return scene == kMandalas || scene == kMandalas43; }

std::vector<Case> cases() {
    std::vector<Case> out;
    for (const std::string& scene : testing::registeredScenes()) {
        if (canvasScene(scene)) {
            for (Shape s : kColouringShapes)
                if (MenuColoreaScrollControler::EscenaPorTamano(s.width, s.height) == scene)
                    for (Opened o : {Opened::Nothing, Opened::ColourDialog, Opened::LeaveDialog})
                        out.push_back({scene, s, true, o});
            continue;
        }
        if (scene == kMenuMandalas) {
            for (Shape s : kColouringShapes) out.push_back({scene, s, true});
            continue;
        }
        for (Shape s : kShapes) out.push_back({scene, s, true});
        for (Shape s : kUpright) out.push_back({scene, s, false});
    }
    return out;
}

// Opens the dialog the case looks at, as a child would.
void open(engine::Harness& h, Opened opened) {
    if (opened == Opened::Nothing) return;
    h.tap(opened == Opened::ColourDialog ? "CrayonMulticolor" : "BotonTerminar");
    h.advance(1.0);
}

class Layout : public ::testing::TestWithParam<Case> {};

TEST_P(Layout, SettledSceneHasNoFault) {
    const Case& c = GetParam();
    testing::PaintedScene s(c.shape.width, c.shape.height, {2024, 5, 10, 10, 0, 0});
    ASSERT_TRUE(s.renderer());
    s.open(c.scene);
    engine::Harness& h = s.harness();
    open(h, c.opened);
    engine::LayoutCheck check{layoutExceptions(), {}, s.renderer()};
    if (!c.whole) check.rules = {LayoutRule::ControlOffScreen, LayoutRule::ControlCovered};
    check.ownLayout = canvasScene(c.scene);
    for (const engine::LayoutFault& f : engine::checkLayout(h.app(), check))
        ADD_FAILURE() << h.app().activeSceneName() << ": " << engine::describe(f);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Layout, ::testing::ValuesIn(cases()), [](const auto& info) {
    return engine::testing::paramName(info.param.scene + kOpenedNames[static_cast<int>(info.param.opened)] + "_" +
                                      std::to_string(info.param.shape.width) + "x" +
                                      std::to_string(info.param.shape.height));
});

}  // namespace
}  // namespace ondrel
