// `expect way-out`: a child leaves a screen by its own way out, through a
// dialog's answer, or the check says where it is stuck.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/scenes.h"
#include "engine/script/script_runner.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

engine::script::Result wayOut(engine::Harness& h) {
    const auto file = h.paths().data / "way_out.txt";
    std::ofstream(file) << "expect way-out\n";
    return h.runScript(file);
}

TEST(WayOut, LeavesAnActivityThroughItsDialogToTheSubmenu) {
    engine::Harness h;
    registerAllScenes(h.app());
    h.clock().time = {2024, 5, 10, 10, 0, 0};
    h.load("Autoestima_Palabras");
    h.advance(1);
    const auto r = wayOut(h);
    EXPECT_TRUE(r.ok()) << engine::script::summaryLine(r);
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuAutoestima");
}

// A "Salir" that leads nowhere is a dead end, and the check names it.
TEST(WayOut, ReportsAnExitThatLeadsNowhere) {
    engine::Harness h;
    h.app().registerScene("SinSalida", [](engine::App& app) {
        engine::Object& canvas = engine::testing::makeCanvas(app);
        engine::Object& b = app.createObject("BotonSalir", &canvas);
        engine::rectOf(b).sizeDelta = {200, 80};
        b.addComponent<engine::Image>();
        b.addComponent<engine::Button>();
        engine::Object& t = app.createObject("Texto", &b);
        engine::rectOf(t).sizeDelta = {200, 80};
        t.addComponent<engine::Text>().text = "Salir";
    });
    h.load("SinSalida");
    const auto r = wayOut(h);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(
        r.message.find("no way out on \"SinSalida\" after \"Salir\" on \"SinSalida\", \"Salir\" on \"SinSalida\""),
        std::string::npos)
        << r.message;
}

}  // namespace
}  // namespace ondrel
