/*
 * Checks how App runs its objects frame by frame: sequences, delayed calls, starts and per-frame
 * hooks, deferred destruction, scene loads, copies, named handlers and faults. Test components and
 * small coroutines write what they reached into vectors of strings, and LogCapture takes the log's
 * lines. A typical test builds a few objects, moves the clock with step or advance and compares
 * these records, often entry by entry, so order matters too. Scene builders put awake off until
 * they end, while a component added outside one wakes inside addComponent; some tests rest on that
 * difference.
 */
#include "engine/core/app.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"

#include <algorithm>
#include <stdexcept>

using namespace engine;

namespace {

struct Probe : Component {
    // Lets instantiate copy a Probe. It counts for this class alone: DerivedFromCopyable below
    // inherits from Probe and is still refused.
    ENGINE_CLONEABLE(Probe)
    std::vector<std::string>* trace = nullptr;
    std::string label;
    int field = 0;
    int fieldAtAwake = -1;
    Handle<Object> target;
    void note(const std::string& what) {
        if (trace) trace->push_back(label + ":" + what);
    }
    void awake() override {
        fieldAtAwake = field;
        note("awake");
    }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void onDestroy() override { note("destroy"); }
    // A copied handle would still point into the template; the map turns it into the matching
    // object of the copy.
    void remap(const CloneMap& m) override { target.remap(m); }
};

// `out` grows by one at each resume: at the start, on the first frame the wait is over, and one
// frame after that. Its size tells the tests how far the sequence has come, and it must outlive
// the sequence.
Sequence steps(std::vector<std::string>& out, double seconds) {
    out.push_back("begin");
    co_await wait(seconds);
    out.push_back("after");
    co_await nextFrame();
    out.push_back("end");
}

Sequence inner(std::vector<std::string>& out) {
    out.push_back("inner-begin");
    co_await nextFrame();
    out.push_back("inner-end");
}

Sequence outer(std::vector<std::string>& out) {
    out.push_back("outer-begin");
    // The inner sequence runs at once to its first wait, and this one goes on in the very frame in
    // which the inner one ends.
    co_await inner(out);
    out.push_back("outer-end");
}

struct AppTest : ::testing::Test {
    std::vector<std::string> trace;  // outlives the app, whose teardown runs hooks
    App app;
    Probe& probe(const std::string& name) { return app.createObject(name).addComponent<Probe>(); }
};

TEST_F(AppTest, SequenceRunsToFirstWaitInsideStart) {
    std::vector<std::string> out;
    auto& p = probe("a");
    p.startSequence(steps(out, 1.0));
    EXPECT_EQ(out, std::vector<std::string>{"begin"});
}

TEST_F(AppTest, OneSecondWaitResumesOnFirstFrameAtOrPastIt) {
    std::vector<std::string> out;
    auto& p = probe("a");
    app.step(1.0 / 60);
    p.startSequence(steps(out, 1.0));  // issued at t = 1/60
    int frames = 0;
    while (out.size() < 2) {
        app.step(1.0 / 60);
        ++frames;
    }
    // The wait ends at 1 + 1/60, which is frame 61 of the app and the 60th counted here. Adding
    // 1/60 over and over may fall a hair short of that, and the epsilon in waitOver keeps this
    // from costing a frame.
    EXPECT_EQ(frames, 60);
    EXPECT_GE(app.time().time + 1e-9, 1.0 + 1.0 / 60);
    app.step(1.0 / 60);
    EXPECT_EQ(out.back(), "end");
}

TEST_F(AppTest, TinyWaitTakesOneFrameAndNestedSequencesRunInOrder) {
    std::vector<std::string> out;
    auto& p = probe("a");
    p.startSequence(outer(out));
    EXPECT_EQ(out, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    app.step(0.016);
    EXPECT_EQ(out, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
    std::vector<std::string> tiny;
    // A wait of 0.001 s is over well within the next frame, but waitOver refuses the frame of
    // issue. One step gives "begin" and "after"; "end" needs another.
    p.startSequence(steps(tiny, 0.001));
    app.step(0.016);
    EXPECT_EQ(tiny.size(), 2u);
}

TEST_F(AppTest, WaitUntilGoesOnAtOnceOrOnTheFirstFrameTheConditionHolds) {
    auto& p = probe("a");
    std::vector<std::string> out;
    bool ready = false;
    int checks = 0;
    // The lambda has a name because its coroutine reaches the captures through the closure object,
    // which must live as long as the sequence runs; a temporary would be gone after the first
    // wait.
    auto seq = [&]() -> Sequence {
        co_await waitUntil([] { return true; });
        out.push_back("at once");
        co_await waitUntil([&] {
            ++checks;
            return ready;
        });
        out.push_back("ready");
    };
    p.startSequence(seq());
    EXPECT_EQ(out, std::vector<std::string>{"at once"});
    app.stepFrames(3);
    EXPECT_EQ(checks, 4);  // once when awaited, then once a frame
    ready = true;
    app.step(1.0 / 60);
    EXPECT_EQ(out.back(), "ready");
    EXPECT_EQ(checks, 5);
}

TEST_F(AppTest, RootsSiblingOrderCanBeSet) {
    Object& a = app.createObject("a");
    Object& b = app.createObject("b");
    Object& c = app.createObject("c");
    // Starting from a, b, c the order becomes c, a, b, then c, b, a, then b, c, a.
    c.setAsFirstSibling();
    a.setAsLastSibling();
    b.setSiblingIndex(0);
    std::vector<std::string> names;
    for (auto& r : app.roots()) names.push_back(r->name());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(a.siblingIndex(), 2);
}

TEST_F(AppTest, StopAllAndEndWithObject) {
    std::vector<std::string> a, b, c;
    auto& p = probe("a");
    p.startSequence(steps(a, 0.1));
    p.startSequence(steps(b, 0.1));
    // Ends the sequences of p alone; the one of q ends with its object. In all three "after" never
    // comes, and the count at the end shows that no record is left running.
    p.stopAllSequences();
    auto& q = probe("b");
    q.startSequence(steps(c, 0.1));
    q.object().destroy();
    app.advance(0.5);
    EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(b.size(), 1u);
    EXPECT_EQ(c.size(), 1u);
    EXPECT_EQ(app.runningSequenceCount(), 0u);
}

TEST_F(AppTest, DeactivatingStopsSequencesButNotDelayedCalls) {
    std::vector<std::string> out;
    int calls = 0;
    auto& p = probe("a");
    p.startSequence(steps(out, 0.1));
    p.invoke("Later", 0.1, [&] { ++calls; });
    // Ends the sequence at its wait, while the delayed call does not depend on the object being
    // active and still runs.
    p.object().setActive(false);
    app.advance(0.5);
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(calls, 1);
}

TEST_F(AppTest, DelayedCallsStackAndCancelByName) {
    int a = 0, b = 0;
    auto& p = probe("a");
    p.invoke("A", 0.1, [&] { ++a; });
    p.invoke("A", 0.2, [&] { ++a; });
    p.invoke("B", 0.1, [&] { ++b; });
    EXPECT_TRUE(p.isInvoking("A"));
    p.cancelInvoke("A");
    EXPECT_FALSE(p.isInvoking("A"));
    app.advance(0.5);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(p.isInvoking("B"));
}

TEST_F(AppTest, DestroyIsDeferredAndHandlesReadEmpty) {
    auto& p = probe("a");
    p.trace = &trace;
    p.label = "a";
    Handle<Object> h(&p.object());
    Handle<Probe> hc(&p);
    app.step(0.016);
    // Only a request: handles and find still see the object until the next step carries it out.
    // After that step `p` dangles, while the handles read empty, so the test goes on with those
    // and the trace.
    p.object().destroy();
    EXPECT_TRUE(h);
    EXPECT_EQ(app.find("a"), &p.object());
    app.step(0.016);
    EXPECT_FALSE(h);
    EXPECT_FALSE(hc);
    EXPECT_EQ(app.find("a"), nullptr);
    EXPECT_EQ(trace.back(), "a:destroy");
}

TEST_F(AppTest, ObjectDestroyedInAwakeNeverStarts) {
    struct SelfDestroy : Component {
        bool started = false;
        void awake() override { object().destroy(); }
        void start() override { started = true; }
    };
    // No builder puts awake off here, so the component asks for its object's end before
    // addComponent returns. The reference is still good for making the handle because the object
    // goes in the next step.
    auto& s = app.createObject("x").addComponent<SelfDestroy>();
    Handle<SelfDestroy> h(&s);
    app.step(0.016);
    EXPECT_FALSE(h);
}

TEST_F(AppTest, SceneLoadsAreDeferredKeptObjectsSurviveAndSecondRequestIsIgnored) {
    LogCapture log;
    int builtA = 0, builtB = 0;
    app.registerScene("A", [&](App& a) {
        ++builtA;
        a.createObject("fromA");
    });
    app.registerScene("B", [&](App& a) {
        ++builtB;
        a.createObject("fromB");
    });
    app.loadSceneNow("A");
    auto& kept = app.createObject("Music");
    app.keepAcrossLoads(kept);
    app.loadScene("B");
    app.loadScene("A");        // ignored: B is pending
    app.loadScene("Ninguna");  // unknown: logged though B is pending
    EXPECT_TRUE(log.contains("Ninguna"));
    EXPECT_EQ(app.activeSceneName(), "A");
    EXPECT_NE(app.find("fromA"), nullptr);
    app.step(0.016);
    EXPECT_EQ(app.activeSceneName(), "B");
    EXPECT_EQ(builtA, 1);
    EXPECT_EQ(builtB, 1);
    EXPECT_EQ(app.find("fromA"), nullptr);
    EXPECT_NE(app.find("fromB"), nullptr);
    EXPECT_NE(app.find("Music"), nullptr);
    app.loadScene("Nowhere");
    EXPECT_TRUE(log.contains("Nowhere"));
    EXPECT_FALSE(app.loadPending());
}

TEST_F(AppTest, ASceneWhoseBuilderFailsGivesWayToThePreviousScene) {
    LogCapture log;
    int builtMenu = 0;
    app.registerScene("Menu", [&](App& a) {
        ++builtMenu;
        a.createObject("fromMenu");
    });
    app.registerScene("Broken", [](App& a) {
        a.createObject("half");
        throw std::runtime_error("bad value");
    });
    app.loadSceneNow("Menu");
    app.loadScene("Broken");
    app.step(0.016);
    EXPECT_EQ(app.activeSceneName(), "Menu");
    // Menu was ended before Broken was built, so coming back means running its builder a second
    // time; that load also takes away "half" as part of the old scene.
    EXPECT_EQ(builtMenu, 2);
    EXPECT_EQ(app.find("half"), nullptr) << "no partial screen is left";
    EXPECT_NE(app.find("fromMenu"), nullptr);
    EXPECT_TRUE(log.contains("Scene Broken failed to build: bad value"));

    // With nothing before it, a failed first scene stays as built.
    App fresh;
    // `previous` is empty on a first load, so loadSceneNow has nothing to go back to and keeps the
    // scene it named.
    fresh.registerScene("AlsoBroken", [](App&) { throw std::runtime_error("worse"); });
    fresh.loadSceneNow("AlsoBroken");
    EXPECT_EQ(fresh.activeSceneName(), "AlsoBroken");
}

TEST_F(AppTest, BuilderFieldsAreSetBeforeAwakeAndHooksRunInOrder) {
    app.registerScene("S", [&](App& a) {
        auto& p = a.createObject("p").addComponent<Probe>();
        // The component already exists, but the load puts awake off until the builder returns, so
        // it sees 7 and not the default 0.
        p.field = 7;
        p.trace = &trace;
        p.label = "p";
        auto& hidden = a.createObject("hidden");
        // An inactive object gets no awake, enable or start, so the expected trace has no entry of
        // h.
        hidden.setActive(false);
        auto& h = hidden.addComponent<Probe>();
        h.trace = &trace;
        h.label = "h";
    });
    app.loadSceneNow("S");
    EXPECT_EQ(app.find("p")->getComponent<Probe>()->fieldAtAwake, 7);
    app.step(0.016);
    EXPECT_EQ(trace, (std::vector<std::string>{"p:awake", "p:enable", "p:start"}));
    EXPECT_EQ(app.find("hidden"), nullptr);  // find sees active objects only
}

TEST_F(AppTest, TemplateCopyClonesSubtreeAndRemapsHandles) {
    auto& tpl = app.createObject("Card");
    auto& label = app.createObject("Label", &tpl);
    auto& p = tpl.addComponent<Probe>();
    p.field = 3;
    p.target = Handle<Object>(&label);
    auto& parent = app.createObject("Content");
    Object& copy = app.instantiate(tpl, &parent);
    EXPECT_EQ(copy.name(), "Card (Clone)");
    EXPECT_EQ(copy.parent(), &parent);
    auto* cp = copy.getComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->field, 3);
    EXPECT_EQ(cp->fieldAtAwake, 3);
    EXPECT_EQ(cp->target.get(), copy.childByName("Label"));
    EXPECT_NE(cp->target.get(), &label);
}

// Copying a component whose class cannot be copied (none of its own, or
// only its base's) fails the test that does it, and the copy goes on
// without it.
struct NotCopyable : Component {};
// Probe's cloning would make a plain Probe and lose `extra`, so the copy is refused, and the test
// checks below that no Probe stands in.
struct DerivedFromCopyable : Probe {
    int extra = 0;
};

TEST_F(AppTest, CopyingAComponentThatCannotBeCopiedFailsTheTest) {
    auto& plain = app.createObject("Sin");
    plain.addComponent<NotCopyable>();
    auto& derived = app.createObject("Derivada");
    derived.addComponent<DerivedFromCopyable>();
    for (Object* tpl : {&plain, &derived}) {
        Object* copy = nullptr;
        LogCapture log;
        // Passes only if the statement reports exactly one non-fatal failure with this text; that
        // failure is caught here and does not count against the test.
        EXPECT_NONFATAL_FAILURE(copy = &app.instantiate(*tpl), "cannot be copied");
        EXPECT_TRUE(log.contains("Component of " + tpl->name() + " cannot be copied"));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getComponent<NotCopyable>(), nullptr);
        EXPECT_EQ(copy->getComponent<Probe>(), nullptr);
    }
}

TEST_F(AppTest, NamedHandlersReachEveryComponentOfTheObject) {
    auto& o = app.createObject("o");
    int hits = 0;
    o.addComponent<Probe>().handler("ActivarRaycast", [&] { ++hits; });
    o.addComponent<Probe>().handler("ActivarRaycast", [&] { ++hits; });
    EXPECT_EQ(o.callHandler("ActivarRaycast"), 2);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(o.callHandler("Nada"), 0);
}

TEST_F(AppTest, FixedStepsFollowAccumulatedTime) {
    struct Counter : Component {
        int n = 0;
        void fixedUpdate() override { ++n; }
    };
    auto& c = app.createObject("c").addComponent<Counter>();
    // A frame of no length, so the component starts before the second to be measured begins.
    app.step(0.0);  // starts
    for (int i = 0; i < 60; ++i) app.step(1.0 / 60);
    // One second holds 50 fixed steps of 0.02. A frame of 1/60 is shorter than that, so some
    // frames run none and their time is carried over.
    EXPECT_EQ(c.n, 50);
}

// A component whose hooks note what ran and may throw from one of them.
struct Faulty : Component {
    std::vector<std::string>* trace = nullptr;
    std::string throwIn;
    void hook(const char* name) {
        if (trace) trace->push_back(object().name() + ":" + name);
        if (throwIn == name) throw std::runtime_error(std::string("bad ") + name);
    }
    void start() override { hook("start"); }
    void update() override { hook("update"); }
    void fixedUpdate() override { hook("fixedUpdate"); }
    void lateUpdate() override { hook("lateUpdate"); }
};

// The wait moves the throw out of startSequence and into a later frame's resume, where
// runSequences has to go on after it.
Sequence throwAfterAFrame() {
    co_await nextFrame();
    throw std::runtime_error("bad sequence");
}

TEST_F(AppTest, AThrowingHookIsLoggedOnceDisablesItsComponentAndTheFrameGoesOn) {
    struct Case {
        std::string hook;  // where the fault is raised
        std::string logged;
        std::function<void(Faulty&)> arm;
    };
    const Case cases[] = {
        {"start", "start", [](Faulty& f) { f.throwIn = "start"; }},
        {"update", "update", [](Faulty& f) { f.throwIn = "update"; }},
        {"fixedUpdate", "fixedUpdate", [](Faulty& f) { f.throwIn = "fixedUpdate"; }},
        {"lateUpdate", "lateUpdate", [](Faulty& f) { f.throwIn = "lateUpdate"; }},
        {"sequence", "sequence", [](Faulty& f) { f.startSequence(throwAfterAFrame()); }},
        {"delayed call", "delayed call Luego",
         [](Faulty& f) { f.invoke("Luego", 0.01, [] { throw std::runtime_error("bad delayed call"); }); }},
        {"named handler", "Activar",
         [](Faulty& f) {
             // No frame calls a named handler by itself, so a delayed call does it. The fault is
             // to be logged under the handler's name and not again for the call around it.
             f.handler("Activar", [] { throw std::runtime_error("bad named handler"); });
             f.invoke("Llamar", 0.01, [&f] { f.object().callHandler("Activar"); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        App app;
        LogCapture log;
        std::vector<std::string> trace;
        Object& parent = app.createObject("Pantalla");
        auto& bad = app.createObject("Tarjeta", &parent).addComponent<Faulty>();
        auto& next = app.createObject("Vecina").addComponent<Faulty>();
        bad.trace = next.trace = &trace;
        c.arm(bad);
        for (int i = 0; i < 4; ++i) app.step(0.02);
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string& line = log.lines().front();
        EXPECT_NE(line.find(c.logged), std::string::npos) << line;
        EXPECT_NE(line.find("Faulty"), std::string::npos) << line;
        EXPECT_NE(line.find("Pantalla/Tarjeta"), std::string::npos) << line;
        EXPECT_NE(line.find("bad " + c.hook), std::string::npos) << line;
        EXPECT_FALSE(bad.enabled());
        // The neighbour's hooks ran in every frame, the faulty one's stopped.
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "Vecina:update"), 4);
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "Vecina:lateUpdate"), 4);
        // Only the four cases named after a real hook leave such an entry. For them the first one
        // is the fault itself and none may follow.
        const auto badAfterFault = std::find_if(trace.begin(), trace.end(),
                                                [&](const std::string& t) { return t == "Tarjeta:" + c.hook; });
        if (badAfterFault != trace.end()) {
            EXPECT_EQ(std::count(badAfterFault + 1, trace.end(), "Tarjeta:" + c.hook), 0);
        }
    }
}

// Start hooks run before the fixed steps and the input of the frame; one
// made during a frame starts before its next hook.
TEST_F(AppTest, StartsComeBeforeFixedStepsAndObjectsMadeDuringAFrameStartBeforeTheirNextHook) {
    struct Maker : Component {
        std::vector<std::string>* trace = nullptr;
        bool made = false;
        void fixedUpdate() override {
            if (made) return;
            made = true;
            auto& f = app().createObject("nueva").addComponent<Faulty>();
            f.trace = trace;
        }
    };
    app.registerScene("S", [&](App& a) {
        auto& f = a.createObject("primera").addComponent<Faulty>();
        f.trace = &trace;
        a.createObject("fabrica").addComponent<Maker>().trace = &trace;
    });
    app.loadScene("S");
    app.step(0.04);  // two fixed steps
    // `nueva` starts between the two fixed steps: it misses the first, in which it was made, and
    // takes part in the second and in the update and lateUpdate of the same frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"primera:start", "primera:fixedUpdate", "nueva:start",
                                               "primera:fixedUpdate", "nueva:fixedUpdate", "primera:update",
                                               "nueva:update", "primera:lateUpdate", "nueva:lateUpdate"}));
}

// Components whose class keeps a per-frame hook empty leave that hook's pass
// after its first call; the others go on in creation order, frame after
// frame, whether they have the hook themselves or from a base class.
struct Hooked : Component {
    std::vector<std::string>* trace = nullptr;
    std::string label;
    void note(const char* hook) { trace->push_back(label + ":" + hook); }
};
struct Updates : Hooked {
    void update() override { note("update"); }
};
struct UpdatesFromItsBase : Updates {};
struct LateOnly : Hooked {
    void lateUpdate() override { note("lateUpdate"); }
};
struct FixedOnly : Hooked {
    void fixedUpdate() override { note("fixedUpdate"); }
};
struct NoHooks : Hooked {};

// An override cannot call the base's empty hooks, which would mark its class
// as having none and drop it from the pass: the call does not compile.
struct CallsTheBase : Component {
    void update() override {}
    void fixedUpdate() override {}
    void lateUpdate() override {}
    // clang-format off
    template <class T = CallsTheBase>
    static constexpr bool reachesABaseHook() {
        // Asked inside a template because a requires-expression on a non-dependent type would be
        // an error instead of false when the call does not compile, and inside a derived class
        // because that is where an override would make the call.
        return requires(T& t) { t.Component::update(); } || requires(T& t) { t.Component::fixedUpdate(); } ||
               requires(T& t) { t.Component::lateUpdate(); };
    }
    // clang-format on
};
// Stands outside the class, which must be complete before its constexpr function can be used in a
// constant expression.
static_assert(!CallsTheBase::reachesABaseHook());

template <class T>
T& hooked(App& app, std::vector<std::string>& trace, const char* label) {
    auto& c = app.createObject(label).addComponent<T>();
    c.trace = &trace;
    c.label = label;
    return c;
}

TEST_F(AppTest, PerFrameHooksRunOnTheComponentsWhoseClassHasThemInCreationOrder) {
    hooked<NoHooks>(app, trace, "n");
    auto& a = hooked<Updates>(app, trace, "a");
    hooked<LateOnly>(app, trace, "l");
    hooked<FixedOnly>(app, trace, "f");
    hooked<UpdatesFromItsBase>(app, trace, "b");
    // Creation order holds within one hook, not across hooks: l was made before b, yet both
    // updates come before the lateUpdate.
    const std::vector<std::string> frame{"a:update", "b:update", "l:lateUpdate"};
    app.step(0.01);
    EXPECT_EQ(trace, frame);
    trace.clear();
    // The time reaches 0.02. The step before also made the first call of the empty update and
    // lateUpdate hooks, so this one checks that the components that have them stayed in their
    // passes.
    app.step(0.01);  // the first fixed step
    std::vector<std::string> withFixed{"f:fixedUpdate"};
    withFixed.insert(withFixed.end(), frame.begin(), frame.end());
    EXPECT_EQ(trace, withFixed);
    trace.clear();
    // Leaves the pass only while disabled: turned on again, it comes back to its place before b
    // and not at the end, where the new c goes.
    a.setEnabled(false);
    app.step(0.01);
    EXPECT_EQ(trace, (std::vector<std::string>{"b:update", "l:lateUpdate"}));
    trace.clear();
    a.setEnabled(true);
    hooked<Updates>(app, trace, "c");
    app.step(0.01);
    EXPECT_EQ(trace, (std::vector<std::string>{"f:fixedUpdate", "a:update", "b:update", "c:update", "l:lateUpdate"}));
}

// A capture inside another gives the lines back to the outer one when it ends.
TEST(LogTest, NestedCaptureRestoresTheOuterSink) {
    LogCapture outer;
    {
        // Takes the lines for itself while it lives: "dentro" must not reach the outer capture,
        // and "fuera", written after the block, must.
        LogCapture inner;
        Log::write("dentro");
        EXPECT_TRUE(inner.contains("dentro"));
    }
    Log::write("fuera");
    EXPECT_TRUE(outer.contains("fuera"));
    EXPECT_FALSE(outer.contains("dentro"));
}

}  // namespace
