// Every registered scene, settled, at the screen shapes the app meets: no
// label that leaves its box or the screen, breaks a word or overlaps
// another, no control off screen or under another, no placeholder picture,
// no text under 3:1 contrast, except the intended layouts of the table. At
// a tall phone window every scene keeps its controls on screen and usable;
// the canvas scenes, which have their own upright layouts, are checked
// whole at each shape the chooser sends them.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "app/layout_exceptions.h"
#include "activities/selfesteem/mandala/menu_colorea_scroll_controler.h"
#include "app/scenes.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "engine/script/layout_check.h"

namespace ondrel {
namespace {

using engine::LayoutRule;

struct Shape {
    int width, height;
};

constexpr Shape kShapes[] = {{1280, 720}, {1920, 1080}, {2340, 1080}, {2048, 1536}};
constexpr Shape kTall{1080, 2340};
// The canvas scenes meet the upright shapes too: the chooser sends each
// shape to one of the two.
constexpr Shape kCanvasShapes[] = {{1280, 720}, {1920, 1080}, {2340, 1080}, {2048, 1536}, {1536, 2048}, {1080, 2340}};

struct Case {
    std::string scene;
    Shape shape;
    bool whole;  // every rule, or only the controls'
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.scene << " at " << c.shape.width << "x" << c.shape.height; }

bool canvasScene(const std::string& scene) { return scene == "Autoestima_mandalas" || scene == "Autoestima_mandalas43"; }

std::vector<Case> cases() {
    engine::App app;
    registerAllScenes(app);
    std::vector<Case> out;
    for (const std::string& scene : app.sceneNames()) {
        if (canvasScene(scene)) {
            for (Shape s : kCanvasShapes)
                if (MenuColoreaScrollControler::EscenaPorTamano(s.width, s.height) == scene) out.push_back({scene, s, true});
            continue;
        }
        for (Shape s : kShapes) out.push_back({scene, s, true});
        out.push_back({scene, kTall, false});
    }
    return out;
}

class Layout : public ::testing::TestWithParam<Case> {};

TEST_P(Layout, SettledSceneHasNoFault) {
    const Case& c = GetParam();
    engine::Harness h;
    auto renderer = engine::Renderer::openOffscreen(c.shape.width, c.shape.height);
    ASSERT_TRUE(renderer);
    engine::installRenderSystem(h.app(), *renderer);
    registerAllScenes(h.app());
    h.clock().time = {2024, 5, 10, 10, 0, 0};
    h.load(c.scene);
    h.advance(3.0);
    engine::LayoutCheck check{layoutExceptions(), {}, renderer.get()};
    if (!c.whole) check.rules = {LayoutRule::ControlOffScreen, LayoutRule::ControlCovered};
    for (const engine::LayoutFault& f : engine::checkLayout(h.app(), check))
        ADD_FAILURE() << h.app().activeSceneName() << ": " << engine::describe(f);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Layout, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::string n = info.param.scene + "_" + std::to_string(info.param.shape.width) + "x" +
                    std::to_string(info.param.shape.height);
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

}  // namespace
}  // namespace ondrel
