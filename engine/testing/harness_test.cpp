/*
 * Tests the harness on itself. The first test registers a scene, loads it, taps a button by name
 * and reads back the label, animator state and log; the second makes a component throw from its
 * update. Where the harness should report a failure, EXPECT_NONFATAL_FAILURE catches it, so that
 * report is what lets the test pass.
 */
#include "engine/testing/harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

TEST(Harness, LoadsASceneTapsByNameAndReadsItBack) {
    std::filesystem::path data;
    {
        Harness h;
        data = h.paths().data;
        EXPECT_TRUE(std::filesystem::is_directory(data));
        int clicks = 0;
        h.app().registerScene("Menu", [&](App& app) {
            Object& canvas = testing::makeCanvas(app);
            Object& b = testing::makeBox(app, "Play", canvas, {100, 0}, {200, 80});
            b.addComponent<Button>().onClick.add([&] {
                ++clicks;
                Log::write("play pressed");
            });
            app.createObject("Caption", &b).addComponent<Text>().text = "Jugar";
            Animator& anim = b.addComponent<Animator>();
            anim.addState("Idle", AnimClip{});
            anim.initialState = "Idle";
        });
        h.load("Menu");
        h.tap("Play");
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(h.label("Play"), "Jugar");
        EXPECT_EQ(h.animState("Play"), "Idle");
        EXPECT_TRUE(h.log().contains("play pressed"));
        // The inner EXPECT_THROW accepts the exception from obj, so the single failure the outer
        // macro needs is the harness's own, and its text must hold the name.
        EXPECT_NONFATAL_FAILURE(EXPECT_THROW(h.obj("Missing"), std::exception), "Missing");
    }
    EXPECT_FALSE(std::filesystem::exists(data));  // the data folder is removed
}

TEST(Harness, AComponentThatThrowsFailsTheTestUnlessTheTestTakesTheLine) {
    struct Breaks : Component {
        void update() override { throw std::runtime_error("valor de contenido malo"); }
    };
    EXPECT_NONFATAL_FAILURE(
        {
            Harness h;
            h.app().createObject("Roto").addComponent<Breaks>();
            h.step();
        },
        "valor de contenido malo");
    Harness h;
    h.app().createObject("Roto").addComponent<Breaks>();
    h.step(3);
    // Three frames give one line, because the component is disabled after its first throw. Taking
    // the line also empties the list.
    EXPECT_EQ(h.takeComponentFailures().size(), 1u);
}

}  // namespace
}  // namespace engine
