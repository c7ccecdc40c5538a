/*
 * Runs the logo scene on the harness's clock and samples animator states and scene loads shortly
 * before and after each scheduled moment.
 */
#include "core/screens/splashscreen.h"

#include <gtest/gtest.h>

#include "core/screens/startup_scenes.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"

namespace ondrel {
namespace {

using engine::Harness;

// Steps until `seconds` have passed since the logo screen's first frame.
void advanceTo(Harness& h, double t0, double seconds) {
    while (h.app().time().time - t0 < seconds) h.step();
}

TEST(Splashscreen, TimelineRunsEachStepOnceAndOpensTheStartScreen) {
    Harness h;
    registerStartupScenes(h.app());
    int inicio = 0;
    // This builder only counts its runs, which lets the test tell one load from two without
    // building the start screen.
    h.app().registerScene("PantallaDeInicio", [&inicio](engine::App&) { ++inicio; });
    h.load(kLogoScene);
    const double t0 = h.app().time().time;

    EXPECT_EQ(h.animState("Fondo"), "changebackground");
    EXPECT_EQ(h.animState("LogoOndrel"), "");
    EXPECT_EQ(h.animState("LogoFabricante"), "");
    // The logo screen writes the first-run defaults.
    EXPECT_TRUE(engine::PrefsStore::current().hasKey("autoestima_yo_soy_maxScore"));

    // The samples come in pairs around a step: 0.97 and 1.03 lie 0.03 seconds either side of the
    // one-second mark, which leaves room for frame length.
    advanceTo(h, t0, 0.97);
    EXPECT_EQ(h.animState("LogoOndrel"), "");
    advanceTo(h, t0, 1.03);
    EXPECT_EQ(h.animState("LogoOndrel"), "showlogo");
    EXPECT_EQ(h.animState("LogoFabricante"), "showlogo");

    advanceTo(h, t0, 4.97);
    EXPECT_EQ(h.animState("Fondo"), "changebackground");
    advanceTo(h, t0, 5.03);
    EXPECT_EQ(h.animState("Fondo"), "background");
    EXPECT_EQ(h.animState("LogoOndrel"), "showlogo");

    advanceTo(h, t0, 5.97);
    EXPECT_EQ(inicio, 0);
    EXPECT_EQ(h.app().activeSceneName(), kLogoScene);
    advanceTo(h, t0, 6.05);
    EXPECT_EQ(inicio, 1);
    EXPECT_EQ(h.app().activeSceneName(), "PantallaDeInicio");

    // Seven more seconds outlast the whole six-second timeline, so a repeated step would show as a
    // second load.
    h.advance(7);
    EXPECT_EQ(inicio, 1);
}

}  // namespace
}  // namespace ondrel
