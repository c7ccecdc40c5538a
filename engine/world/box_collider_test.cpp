/*
 * Checks when contact events arrive and in what order, by moving boxes, stepping the app and
 * comparing strings that handler components recorded. World boxes come first, then the start order
 * of components in a scene, then UI rects mixed with a world box. Moves are expected to show up
 * only after a step, while switching an object off must report the exit before setActive returns.
 */
#include "engine/world/box_collider.h"

#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"

namespace {

using namespace engine;

// Records events as text in the order heard. It leaves onCollisionExit at its empty default, so
// the end of a solid contact adds no entry.
struct Listener : Component, ITriggerHandler, ICollisionHandler {
    std::vector<std::string> events;
    void onTriggerEnter(Object& o) override { events.push_back("enter:" + o.name()); }
    void onTriggerExit(Object& o) override { events.push_back("exit:" + o.name()); }
    void onCollisionEnter(Object& o) override { events.push_back("hit:" + o.name()); }
};

// Members are initialised in the order declared, so `app` must stay above the objects and
// components made from it.
struct Physics : ::testing::Test {
    App app;
    Object& a = app.createObject("a");
    Object& b = app.createObject("b");
    Listener& la = a.addComponent<Listener>();
    Listener& lb = b.addComponent<Listener>();
    BoxCollider& ca = a.addComponent<BoxCollider>();
    BoxCollider& cb = b.addComponent<BoxCollider>();
    void SetUp() override {
        installPhysicsSystem(app);
        // Only one of the two boxes is a trigger, which is enough to make the pair's events
        // trigger events.
        ca.isTrigger = true;
        // The boxes are 1 wide, so centres 5 apart leave a gap of 4, and the step below ends with
        // no contact recorded.
        b.transform.localPosition = {5, 0, 0};
        app.step(0.02);
    }
};

TEST_F(Physics, EnterAndExitReachBothSidesAtFixedSteps) {
    EXPECT_TRUE(la.events.empty());
    // The boxes now span -0.5..0.5 and 0..1 in x and overlap by half a unit.
    b.transform.localPosition = {0.5f, 0, 0};
    app.step(0.02);
    EXPECT_EQ(la.events, std::vector<std::string>{"enter:b"});
    EXPECT_EQ(lb.events, std::vector<std::string>{"enter:a"});
    app.step(0.02);
    EXPECT_EQ(la.events.size(), 1u);  // staying inside reports nothing more
    b.transform.localPosition = {5, 0, 0};
    app.step(0.02);
    EXPECT_EQ(lb.events.back(), "exit:a");
}

TEST_F(Physics, SwitchingAnAreaOffReportsTheExitAtOnceAndOnReportsEnterNextStep) {
    b.transform.localPosition = {0.5f, 0, 0};
    app.step(0.02);
    // This reaches BoxCollider::onDisable, which ends the contacts on both sides at once.
    a.setActive(false);
    EXPECT_EQ(lb.events.back(), "exit:a");  // before setActive returned
    // Switching on makes no contact by itself. The lists were emptied by the exit, so the next
    // step sees an overlap with no record and reports an enter.
    a.setActive(true);
    EXPECT_EQ(lb.events.back(), "exit:a");
    app.step(0.02);
    EXPECT_EQ(lb.events.back(), "enter:a");
}

TEST_F(Physics, TwoSolidBoxesCollide) {
    // `cb` keeps its default of false, so with this neither box is a trigger and the pair gets
    // collision events.
    ca.isTrigger = false;
    b.transform.localPosition = {0.5f, 0, 0};
    app.step(0.02);
    EXPECT_EQ(la.events, std::vector<std::string>{"hit:b"});
}

TEST(PhysicsStart, ATriggerInTheFirstFixedStepOfASceneAndOneMadeDuringAStepComeAfterTheStart) {
    // All Noters write to one shared list, so the order between objects can be checked as well as
    // the order within one.
    struct Noter : Component, ITriggerHandler {
        std::vector<std::string>* out = nullptr;
        void start() override { out->push_back(object().name() + ":start"); }
        void onTriggerEnter(Object& o) override { out->push_back(object().name() + ":enter:" + o.name()); }
    };
    struct Spawner : Component {
        std::vector<std::string>* out = nullptr;
        void fixedUpdate() override {
            // Makes "c" once; later fixed updates find it and return.
            if (object().app().find("c")) return;
            Object& c = object().app().createObject("c");
            c.addComponent<BoxCollider>().isTrigger = true;
            c.addComponent<Noter>().out = out;
        }
    };
    std::vector<std::string> out;
    App app;
    installPhysicsSystem(app);
    app.registerScene("S", [&](App& a) {
        for (const char* name : {"a", "b"}) {
            Object& o = a.createObject(name);
            o.addComponent<BoxCollider>().isTrigger = true;
            o.addComponent<Noter>().out = &out;
        }
    });
    app.loadScene("S");
    app.step(0.02);
    // Both starts come before either enter, and within the pair the collider tracked first is told
    // first.
    EXPECT_EQ(out, (std::vector<std::string>{"a:start", "b:start", "a:enter:b", "b:enter:a"}));
    // Drops the events of the first step, so the last check sees only what "c" brings about.
    out.clear();
    app.createObject("spawner").addComponent<Spawner>().out = &out;
    app.step(0.02);  // starts the spawner
    // The pair of "a" and "b" is unchanged; then comes a with c, then b with c. "c" is started
    // when its own turn to hear about "a" comes, which puts "c:start" after "a:enter:c".
    app.step(0.02);  // its step makes "c", whose box touches both at once
    // "c" starts before it hears anything; the others hear of it first.
    EXPECT_EQ(out, (std::vector<std::string>{"a:enter:c", "c:start", "c:enter:a", "b:enter:c", "c:enter:b"}));
}

}  // namespace

namespace {

using namespace engine;

// Trigger areas on UI objects: boxes from their rects, in the world space
// that world boxes use, checked at fixed steps.
TEST(UiTriggers, ALabelDraggedOntoADropAreaEntersAndLeavesLikeWorldBoxes) {
    Harness h;
    Screen::setSize(1920, 1080);
    // Half the screen height of 1080, so one world unit covers one pixel.
    h.app().createObject("Camara").addComponent<Camera>().orthographicSize = 540;
    Object& canvas = engine::testing::makeCanvas(h.app());
    Object& area = engine::testing::makeBox(h.app(), "Zona", canvas, {300, 0}, {200, 200});
    area.addComponent<BoxCollider>().isTrigger = true;
    auto& heard = area.addComponent<Listener>();
    Object& label = engine::testing::makeBox(h.app(), "Etiqueta", canvas, {-300, 0}, {100, 60});
    label.addComponent<BoxCollider>();
    auto& labelHeard = label.addComponent<Listener>();
    Object& token = h.app().createObject("Ficha");  // a world box on the same screen
    token.addComponent<BoxCollider>().size = {10, 10};
    // The token starts at a corner of the screen, away from both UI boxes.
    token.setWorldPosition(Camera::toWorld({0, 0}));
    h.step(2);
    EXPECT_TRUE(heard.events.empty());

    // The half widths are 100 and 50, so centres closer than 150 overlap; 120 leaves the 30.
    label.setWorldPosition(area.worldPosition() + Vec3{120, 0, 0});  // edges overlap by 30 canvas units
    EXPECT_TRUE(heard.events.empty());                               // not before the next fixed step
    h.step();
    EXPECT_EQ(heard.events, std::vector<std::string>{"enter:Etiqueta"});
    // The token spans 5 either side of the area's centre while the label begins 70 to the right of
    // it, so the token meets the area alone.
    token.setWorldPosition(area.worldPosition());
    h.step();
    EXPECT_EQ(heard.events.back(), "enter:Ficha");
    area.setActive(false);
    EXPECT_EQ(labelHeard.events.back(), "exit:Zona");  // before setActive returned
    area.setActive(true);
    EXPECT_EQ(labelHeard.events.back(), "exit:Zona");
    h.step();
    EXPECT_EQ(labelHeard.events.back(), "enter:Zona");
    // 400 is beyond the 150 at which the two stop overlapping, while the token stays inside, so
    // the label's exit is the last event.
    label.setWorldPosition(area.worldPosition() + Vec3{400, 0, 0});
    h.step();
    EXPECT_EQ(heard.events.back(), "exit:Etiqueta");
}

}  // namespace
