// Every registered scene with the pointer resting, in turn, on each thing
// that changes when hovered: a control's highlight, a chart's slices,
// points and bars with their tooltips. At 1280x720 and upright at
// 1080x2340, over a data folder with a month of diary rows and scores, so
// the charts have values to show; the frame at rest is checked with them
// too, with the rules the all-scenes layout test uses for the shape.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "activities/selfesteem/mandala/menu_colorea_scroll_controler.h"
#include "app/layout_exceptions.h"
#include "app/scenes.h"
#include "app/testing/painted_scene.h"
#include "core/data/calificacion_data_service.h"
#include "core/data/diario_data_service.h"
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

constexpr int kYear = 2024, kMonth = 5, kToday = 28;

// Days of the month with each emotion's entries: past fifteen days the
// diary's line chart widens beyond its view, and one busy day puts a
// point at the top of the plot.
struct DiaryDay {
    int day, alegre, enojado, miedoso, triste;
};
constexpr DiaryDay kDiario[] = {
    {1, 1, 0, 0, 1},  {2, 2, 1, 0, 0},  {3, 0, 0, 1, 0},  {5, 1, 1, 1, 1},  {6, 3, 0, 0, 0},  {7, 0, 2, 0, 1},
    {8, 1, 0, 0, 0},  {9, 0, 0, 0, 2},  {12, 2, 0, 1, 0}, {13, 1, 1, 0, 0}, {14, 6, 0, 0, 0}, {15, 0, 0, 2, 1},
    {16, 1, 0, 0, 0}, {19, 0, 1, 1, 0}, {20, 2, 0, 0, 0}, {21, 1, 0, 0, 3}, {22, 0, 0, 1, 0}, {26, 1, 2, 0, 0},
};

// Scores of the activity the reports open on, and of a few others.
struct Score {
    int apartado, actividad, puntaje, day;
};
constexpr Score kScores[] = {{0, 8, 1000, 2}, {0, 8, 450, 6},  {0, 8, 800, 14}, {0, 8, 120, 21},
                             {1, 0, 900, 3},  {2, 1, 1000, 9}, {3, 2, 300, 15}, {4, 0, 700, 20}};

std::string fecha(int day, const char* hour) {
    char f[48];
    std::snprintf(f, sizeof f, "%02d/%02d/%04d %s", day, kMonth, kYear, hour);
    return f;
}

void storeMonth() {
    Diario_DataService diario("OndrelDB.db");
    for (const DiaryDay& d : kDiario) {
        const std::pair<const char*, int> counts[] = {
            {"Alegre", d.alegre}, {"Enojado", d.enojado}, {"Miedoso", d.miedoso}, {"Triste", d.triste}};
        for (const auto& [emocion, n] : counts)
            for (int i = 0; i < n; ++i) diario.Insertar(emocion, "", "", "", fecha(d.day, "04:07:09 p. m."), 0);
    }
    Calificacion_DataService scores("OndrelDB.db");
    for (const Score& s : kScores) scores.Insertar(s.actividad, s.apartado, s.puntaje, fecha(s.day, "10:00:00 a. m."));
}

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
    testing::PaintedScene s(c.shape.width, c.shape.height, {kYear, kMonth, kToday, 10, 0, 0});
    ASSERT_TRUE(s.renderer());
    storeMonth();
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
