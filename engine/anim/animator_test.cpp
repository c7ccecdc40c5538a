/*
 * Drives animators through a real App with fixed time steps, then checks where the clips left
 * their objects and which events reached a listener. The fixture installs the animation system,
 * which is what makes a step advance the clips. The first frame after a state is entered only
 * applies time 0, so n frames of 0.1 s bring a clip to (n - 1) / 10 seconds; the expected
 * positions follow from that. Times are sums of rounded steps, hence the tolerances on values in
 * mid-clip.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/clips.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite_renderer.h"

using namespace engine;

namespace {

// The smallest drawable: colour and hit-testing without any drawing.
struct Swatch : Graphic {
    void draw(DrawList&, float) const override {}
};

// Records the named handlers it receives, with the state time they came at.
struct Listener : Component {
    std::vector<std::string> calls;
    void listen(const std::string& name, std::function<void()> also = {}) {
        handler(name, [this, name, also] {
            // Recorded before the extra action runs, so the call counts even if that action
            // changes the state or destroys the object.
            calls.push_back(name);
            if (also) also();
        });
    }
    int count(const std::string& name) const { return static_cast<int>(std::ranges::count(calls, name)); }
};

// Starts at x = 0 and moves evenly, so x can be read off the clock: moveX(5, 0.5f) stands at 4
// after 0.4 s.
AnimClip moveX(float to, float length) { return clips::tween(AnimProperty::PosX, 0, to, length); }

struct AnimatorTest : ::testing::Test {
    App app;
    AnimatorTest() { installAnimationSystem(app); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app.step(0.1);
    }
    // An animator holding "S" (x 0 -> 10 over 1 s) whose event "Middle", at
    // 0.5 s, `l` listens to.
    Animator& halfway(Object& o, Listener& l) {
        // Registers the handler and the state but plays nothing; the tests decide when the clip
        // starts.
        l.listen("Middle");
        Animator& a = o.addComponent<Animator>();
        AnimClip c = moveX(10, 1);
        c.event(0.5f, "Middle");
        a.addState("S", c);
        return a;
    }
    // An object with an animator holding "Move" (x 0 -> 10 over 1 s) and "Idle".
    Animator& animated(Object& o) {
        auto& a = o.addComponent<Animator>();
        a.addState("Move", moveX(10, 1));
        a.addState("Idle", clips::tween(AnimProperty::PosX, 7, 7, 0.5f));
        return a;
    }
};

TEST_F(AnimatorTest, RepeatedRequestDoesNotRestartAndStateStaysAfterItsEnd) {
    Object& o = app.createObject("o");
    Animator& a = animated(o);
    frames(1);
    a.play("Move");
    frames(1);  // frame 0
    EXPECT_FLOAT_EQ(o.transform.localPosition.x, 0);
    frames(5);
    a.play("Move");
    frames(1);
    // Five frames after frame 0 and this one make 0.6 s, so x is 6. Had the second request
    // restarted the clip, this frame would have written 0.
    EXPECT_NEAR(o.transform.localPosition.x, 6, 1e-4);
    EXPECT_FALSE(a.finished());

    // Four frames finish the clip and the others find it held. The exact comparison works because
    // the time is set to the clip's length at the end.
    frames(10);
    EXPECT_FLOAT_EQ(o.transform.localPosition.x, 10);
    EXPECT_TRUE(a.isCurrent("Move"));
    EXPECT_TRUE(a.finished());
    a.play("Move");
    frames(1);
    EXPECT_FLOAT_EQ(o.transform.localPosition.x, 10) << "a finished state is not restarted either";

    // The last frame is written once; code may then move the object.
    o.transform.localPosition.x = 3;
    // An animator still writing its last frame would pull the object back to 10.
    frames(2);
    EXPECT_FLOAT_EQ(o.transform.localPosition.x, 3);

    a.play("Idle");
    EXPECT_TRUE(a.isCurrent("Idle"));
    EXPECT_FALSE(a.isCurrent("Move"));
    // One frame is enough to see 7, as the new state's frame 0 is written whatever the old state
    // left behind.
    frames(1);
    EXPECT_FLOAT_EQ(o.transform.localPosition.x, 7);
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
    Object& o = app.createObject("Fader");
    Animator& a = animated(o);
    a.play("Move");
    // Capturing starts after the valid request, so the single line expected can only come from the
    // unknown one. It has to name both the state and the object.
    LogCapture log;
    a.play("Nope");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Nope"), std::string::npos);
    EXPECT_NE(log.lines()[0].find("Fader"), std::string::npos);
    EXPECT_TRUE(a.isCurrent("Move"));
}

TEST_F(AnimatorTest, InactiveObjectIgnoresRequestsAndReturnsToInitialStateWhenReactivated) {
    Object& parent = app.createObject("parent");
    Object& o = app.createObject("o", &parent);
    Animator& a = animated(o);
    a.initialState = "Idle";
    frames(1);
    EXPECT_TRUE(a.isCurrent("Idle"));

    a.play("Move");
    frames(3);
    // Switches off the parent and not the object, so the animator is inactive only through its
    // ancestor.
    parent.setActive(false);
    LogCapture log;
    a.play("Nope");
    a.play("Idle");
    // The unknown name leaves no line here either, because an inactive animator drops the request
    // before looking it up.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(a.isCurrent("Move"));
    const float x = o.transform.localPosition.x;
    frames(3);
    EXPECT_FLOAT_EQ(o.transform.localPosition.x, x) << "inactive animators do not advance";

    parent.setActive(true);
    // Checked before any frame runs: enabling the object enters the initial state at once.
    EXPECT_TRUE(a.isCurrent("Idle"));
    // "Move" was at 0.2 s when the parent went off, so x = 0 on the next frame shows that it did
    // not resume from there.
    a.play("Move");
    frames(1);
    EXPECT_FLOAT_EQ(o.transform.localPosition.x, 0) << "replayed from its start";
}

TEST_F(AnimatorTest, InitialStateAppliesAtFirstFrameAndCopiesStartAfresh) {
    Object& o = app.createObject("o");
    Animator& a = animated(o);
    a.initialState = "Move";
    app.setTimeScale(0.5);
    frames(1);
    EXPECT_TRUE(a.isCurrent("Move"));
    EXPECT_FLOAT_EQ(o.transform.localPosition.x, 0);
    // Four frames of 0.1 s at half speed make 0.2 s, hence x = 2.
    frames(4);
    EXPECT_NEAR(o.transform.localPosition.x, 2, 1e-4) << "advances by scaled time";
    app.setTimeScale(1);

    // Copied while the original is at 0.2 s. The copy takes the states and initialState but not
    // the playing time, so its first frame is back at x = 0.
    Object& copy = app.instantiate(o);
    frames(1);
    auto* ca = copy.getComponent<Animator>();
    ASSERT_NE(ca, nullptr);
    EXPECT_TRUE(ca->isCurrent("Move"));
    EXPECT_FLOAT_EQ(copy.transform.localPosition.x, 0);
    frames(2);
    EXPECT_NEAR(copy.transform.localPosition.x, 2, 1e-4);
}

TEST_F(AnimatorTest, EventsFireOnceAtTheirTimes) {
    Object& o = app.createObject("o");
    auto& l = o.addComponent<Listener>();
    auto& other = o.addComponent<Listener>();
    for (auto* x : {&l, &other}) {
        x->listen("Start");
        x->listen("Middle");
        x->listen("End");
    }
    Animator& a = o.addComponent<Animator>();
    AnimClip c = moveX(1, 1);
    // Added from last to first on purpose; the builder has to put them in time order.
    c.event(1, "End").event(0.5f, "Middle").event(0, "Start");
    a.addState("S", c);
    a.play("S");
    frames(1);
    EXPECT_EQ(l.calls, std::vector<std::string>{"Start"});
    frames(4);  // t = 0.4
    EXPECT_EQ(l.calls.size(), 1u);
    frames(1);  // t = 0.5
    EXPECT_EQ(l.calls, (std::vector<std::string>{"Start", "Middle"}));
    frames(5);  // t = 1.0
    // Ten more frames past the end, during which "End" must not fire again.
    frames(10);
    EXPECT_EQ(l.calls, (std::vector<std::string>{"Start", "Middle", "End"}));
    EXPECT_EQ(other.calls, l.calls) << "every component's handler of that name is called";
}

TEST_F(AnimatorTest, WhileTheSceneIsLeftItsClipsMoveButTheirEventsReachNothing) {
    app.registerScene("Next", [](App&) {});
    Object& o = app.createObject("o");
    auto& l = o.addComponent<Listener>();
    Animator& a = halfway(o, l);
    a.play("S");
    frames(2);
    app.leaveTo("Next", 5);
    // Seven frames since play() make 0.6 s, so x is 6 and the mark at 0.5 s has been passed. The
    // animator still calls the object for it, but no handler may be reached.
    frames(5);
    EXPECT_NEAR(o.transform.localPosition.x, 6, 0.01);
    EXPECT_TRUE(l.calls.empty());
}

// Behind a question the scene's clips stand and their events wait; the
// question's own clip moves. After the answer the clip goes on from there.
TEST_F(AnimatorTest, BehindAQuestionTheScenesClipsStandAndGoOnFromThere) {
    Object& o = app.createObject("o");
    auto& l = o.addComponent<Listener>();
    Animator& a = halfway(o, l);
    Object& dialogo = app.createObject("Dialogo");
    Animator& propio = animated(dialogo);
    a.play("S");
    frames(4);  // the first frame plays from 0
    app.holdScene(dialogo);
    propio.play("Move");
    // No value means the app is not idle. The scene's own clip is held, so the one playing on the
    // question must be what keeps it awake.
    EXPECT_EQ(app.idleFor(), std::nullopt);  // the question's clip asks for frames
    // The question's clip needs eleven frames to reach 1 s and is then held at its end. With the
    // other clip still at 0.3 s behind the question, no animator asks for a frame.
    frames(12);
    EXPECT_NEAR(o.transform.localPosition.x, 3, 0.01);
    EXPECT_NEAR(dialogo.transform.localPosition.x, 10, 0.01);
    EXPECT_TRUE(l.calls.empty());
    EXPECT_TRUE(app.idleFor().has_value()) << app.whyNotIdle();  // the held one does not
    app.releaseScene();
    // Two frames take the released clip from 0.3 to 0.5 s, just onto the mark, which fires once
    // and not also for the time spent waiting.
    frames(2);
    EXPECT_NEAR(o.transform.localPosition.x, 5, 0.01);
    EXPECT_EQ(l.count("Middle"), 1);
}

TEST_F(AnimatorTest, EventsAtOneTimeFireInAuthoredOrderAndALongFrameFiresEachPassedMarkInTimeOrder) {
    Object& o = app.createObject("o");
    auto& l = o.addComponent<Listener>();
    for (const char* n : {"A", "B", "C", "D", "E"}) l.listen(n);
    AnimClip built = moveX(1, 1);
    built.event(0.5f, "B").event(0.2f, "A").event(0.5f, "C").event(0.5f, "D").event(0.9f, "E");
    AnimClip listed = moveX(1, 1);  // written straight into the list, out of time order
    // Skips the builder's ordering, so the sort in addState() has to do the work. B, C and D share
    // 0.5 s and must keep this order although A stands between them.
    listed.events = {{0.9f, "E"}, {0.5f, "B"}, {0.5f, "C"}, {0.2f, "A"}, {0.5f, "D"}};
    const std::vector<std::string> inOrder{"A", "B", "C", "D", "E"};
    struct Case {
        const char* what;
        const AnimClip* clip;
        std::vector<double> frames;  // frame times after the first
    } cases[] = {
        {"built, small frames", &built, std::vector<double>(12, 0.1)},
        {"built, one frame past every mark", &built, {1.0}},
        {"listed, two frames", &listed, {0.55, 0.5}},
        {"listed, one frame past every mark", &listed, {2.0}},
    };
    // In the case with frames of 0.55 and 0.5, the first frame passes A to D and the second, cut
    // off at the clip's end, passes E. The frame of 2.0 overshoots the whole clip and must still
    // fire each mark once.
    for (const Case& c : cases) {
        auto& a = o.addComponent<Animator>();
        a.addState("S", *c.clip);
        a.play("S");
        l.calls.clear();
        app.step(0.1);
        for (double dt : c.frames) app.step(dt);
        EXPECT_EQ(l.calls, inOrder) << c.what;
        // The listener is shared by the cases, so the old animator has to go before the next one
        // is added.
        o.removeComponent(a);
        app.step(0.1);
    }
}

TEST_F(AnimatorTest, LoopingClipWrapsAndFiresEachLoop) {
    Object& o = app.createObject("o");
    auto& l = o.addComponent<Listener>();
    l.listen("Top");
    l.listen("Quarter");
    Animator& a = o.addComponent<Animator>();
    AnimClip c = moveX(5, 0.5f);
    c.loop = true;
    c.event(0, "Top").event(0.25f, "Quarter");
    a.addState("Spin", c);
    a.play("Spin");
    frames(1);   // t = 0
    // "Top" fires at 0, 0.5 and 1.0, and "Quarter" at 0.25, 0.75 and 1.25, three times each. The
    // clip is then 0.4 s into its third pass, which puts x at 4.
    frames(14);  // t = 1.4: wrapped twice
    EXPECT_EQ(l.count("Top"), 3);
    EXPECT_EQ(l.count("Quarter"), 3);
    EXPECT_NEAR(o.transform.localPosition.x, 4, 1e-3);
    EXPECT_FALSE(a.finished());

    // Called directly to get a single 1 s step from 0.4 s. It crosses "Top" at 0.5 and 1.0 and
    // "Quarter" at 0.75 and 1.25, adding two to each count.
    a.advance(1.0f);  // one long frame crosses two loops
    EXPECT_EQ(l.count("Top"), 5);
    EXPECT_EQ(l.count("Quarter"), 5);
}

TEST_F(AnimatorTest, HandlersMayChangeStateOrEndTheObjectDuringAnEvent) {
    struct Case {
        const char* name;
        std::function<void(Object&, Animator&)> act;
        bool objectSurvives;
    };
    // Each case trips a different reason for an advance to stop: a new serial, an inactive object
    // and a destroyed one.
    const Case cases[] = {
        {"plays another state", [](Object&, Animator& a) { a.play("Other"); }, true},
        {"deactivates", [](Object& o, Animator&) { o.setActive(false); }, true},
        {"destroys", [](Object& o, Animator&) { o.destroy(); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Object& o = app.createObject("o");
        auto& l = o.addComponent<Listener>();
        Animator& a = o.addComponent<Animator>();
        l.listen("Act", [&] { k.act(o, a); });
        l.listen("Later");
        AnimClip c = moveX(1, 1);
        // Both events share one time, so "Later" is next in line in the same frame when "Act"
        // runs. It must be dropped once the handler has changed things.
        c.event(0.2f, "Act").event(0.2f, "Later");
        a.addState("S", c);
        a.addState("Other", clips::tween(AnimProperty::PosX, 9, 9, 1));
        a.play("S");
        // The reference o dangles once the object is destroyed, so survival is asked through a
        // handle, and the listener and animator are read only after that check.
        Handle<Object> h(&o);
        frames(8);
        EXPECT_EQ(h.get() != nullptr, k.objectSurvives);
        if (!h) continue;
        EXPECT_EQ(l.count("Act"), 1);
        EXPECT_EQ(l.count("Later"), 0);
        if (a.isCurrent("Other")) {
            EXPECT_FLOAT_EQ(o.transform.localPosition.x, 9);
        }
        // The handler captures this iteration's locals by reference, so the object has to be gone
        // before the next case begins.
        o.destroy();
        frames(1);
    }
}

TEST_F(AnimatorTest, TracksReachChildrenByPathWithStepsForActive) {
    Object& root = app.createObject("root");
    Object& a = app.createObject("a", &root);
    Object& b = app.createObject("b", &a);
    Object& ui = app.createObject("ui", &root);
    auto& rt = ui.addComponent<RectTransform>();
    Animator& anim = root.addComponent<Animator>();
    AnimClip c;
    // The "a/b" track keeps running while the "a" track switches its parent off from 0.5 to 0.8 s.
    // The last track points at nothing and must not disturb the others.
    c.track("a/b", AnimProperty::PosX, {{0, 0}, {1, 10}})
        .track("a", AnimProperty::Active, {{0, 1}, {0.5f, 0}, {0.8f, 1}})
        .track("ui", AnimProperty::PosY, {{0, 0}, {1, 20}})
        .track("ui", AnimProperty::SizeX, {{0, 100}, {1, 200}})
        .track("missing/x", AnimProperty::ScaleX, {{0, 2}});
    anim.addState("S", c);
    LogCapture log;
    anim.play("S");
    frames(5);  // t = 0.4
    EXPECT_TRUE(a.activeSelf());
    EXPECT_NEAR(b.transform.localPosition.x, 4, 1e-4);
    EXPECT_NEAR(rt.anchoredPosition.y, 8, 1e-4);
    // The size goes from 100 to 200, so 0.4 s gives 100 + 0.4 * 100 = 140.
    EXPECT_NEAR(rt.sizeDelta.x, 140, 1e-3);
    EXPECT_FLOAT_EQ(ui.transform.localPosition.y, 0) << "UI objects move by their rect";
    frames(1);  // t = 0.5
    EXPECT_FALSE(a.activeSelf());
    EXPECT_NEAR(b.transform.localPosition.x, 5, 1e-4) << "inactive children are animated too";
    frames(2);  // t = 0.7
    // The key at 0.5 holds until 0.8. Interpolating between the two would already give about 0.67
    // here, which counts as on.
    EXPECT_FALSE(a.activeSelf());
    frames(1);  // t = 0.8
    EXPECT_TRUE(a.activeSelf());
    // The path was looked up in nine frames by now, yet gives one line.
    EXPECT_EQ(log.count("missing/x"), 1) << "a missing path is logged once";
}

TEST_F(AnimatorTest, ColourHitTestingAndSpriteTracks) {
    Object& root = app.createObject("root");
    auto& g = root.addComponent<Swatch>();
    Object& world = app.createObject("world", &root);
    auto& sr = world.addComponent<SpriteRenderer>();
    Animator& anim = root.addComponent<Animator>();
    AnimClip c = clips::colorChange(Color(1, 0, 0, 1), Color(0, 0, 1, 0), 1);
    c.track("", AnimProperty::RaycastTarget, {{0, 0}, {0.6f, 1}})
        .track("world", AnimProperty::ColorG, {{0, 0}, {1, 1}})
        .sprites("world", {{0, 0}, {0.5f, 1}, {0.9f, 5}}, {"a", "b"});
    anim.addState("S", c);
    anim.play("S");
    frames(1);
    EXPECT_EQ(g.color, Color(1, 0, 0, 1));
    EXPECT_FALSE(g.raycastTarget);
    EXPECT_EQ(sr.sprite, "a");
    // The sprite key at 0.5 has just been reached, so "b" shows. The hit-testing key at 0.6 has
    // not, and a step track gives no hint of it beforehand.
    frames(5);  // t = 0.5
    EXPECT_NEAR(g.color.r, 0.5f, 1e-4);
    EXPECT_NEAR(g.color.b, 0.5f, 1e-4);
    EXPECT_NEAR(g.color.a, 0.5f, 1e-4);
    EXPECT_NEAR(sr.color.g, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(sr.color.r, 1) << "channels without a track are left alone";
    EXPECT_FALSE(g.raycastTarget);
    EXPECT_EQ(sr.sprite, "b");
    // Runs to 1 s, past the sprite key at 0.9 whose value 5 is cut to the last index, 1.
    frames(5);
    EXPECT_TRUE(g.raycastTarget);
    EXPECT_EQ(sr.sprite, "b") << "an index past the list takes its last name";
}

TEST_F(AnimatorTest, FaderSwitchesHitTestingByEventsAtTheEdgesOfItsFades) {
    Object& o = app.createObject("fader");
    auto& img = o.addComponent<Swatch>();
    auto& l = o.addComponent<Listener>();
    l.listen("ActivarRaycast", [&] { img.raycastTarget = true; });
    l.listen("DesactivarRaycast", [&] { img.raycastTarget = false; });
    Animator& a = o.addComponent<Animator>();
    // The test plays nothing before its first frame, so "Fade_in" has to come up as the initial
    // state.
    clips::addFaderStates(a);
    frames(1);
    EXPECT_TRUE(a.isCurrent("Fade_in"));
    EXPECT_EQ(img.color, Color(0, 0, 0, 1));
    frames(5);
    EXPECT_EQ(l.calls, std::vector<std::string>{"DesactivarRaycast"});
    EXPECT_FLOAT_EQ(img.color.a, 0);

    for (const char* state : {"Fade_out_rapido", "Fade_out"}) {
        SCOPED_TRACE(state);
        // Reset by hand, so that finding it on after one frame can only be the work of an event at
        // the fade's very start.
        img.raycastTarget = false;
        a.play(state);
        frames(1);
        EXPECT_TRUE(img.raycastTarget) << "blocks from the first frame";
        EXPECT_FLOAT_EQ(img.color.a, 0);
        // Ten frames after frame 0 make 1 s, by which both fades must have reached full alpha.
        frames(10);
        EXPECT_FLOAT_EQ(img.color.a, 1);
    }
}

}  // namespace
