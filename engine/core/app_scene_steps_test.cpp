// What ends or holds a scene's steps before the scene does: a stage's end,
// a question's hold and an accepted leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/app.h"

using namespace engine;

namespace {

// Counts its per-frame hooks and notes what reaches it.
struct Busy : Component {
    // Null until busy() sets it, once addComponent has returned. An awake that runs inside
    // addComponent is therefore not noted, which is why the first test expects no "Page:awake";
    // one put off by a scene builder is.
    std::vector<std::string>* trace = nullptr;
    int updates = 0, fixedUpdates = 0, lateUpdates = 0;
    // Answered by followsFade: perFrame lets such a component's per-frame hooks run on while the
    // scene is frozen.
    bool fade = false;
    void note(const std::string& what) {
        if (trace) trace->push_back(object().name() + ":" + what);
    }
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void onDestroy() override { note("destroy"); }
    void update() override { ++updates; }
    void fixedUpdate() override { ++fixedUpdates; }
    void lateUpdate() override { ++lateUpdates; }
    bool followsFade() const override { return fade; }
    void namedHandlers(Handlers& h) override {
        h.add("Ping", [this] { note("ping"); });
    }
};

// The body waits for startSequence to resume it first, so a refused start leaves no ":begin".
// `name` is taken by value because the coroutine uses it again after the wait, when the caller's
// string may be gone; `out` must outlive the sequence.
Sequence twoSteps(std::vector<std::string>& out, std::string name, double seconds) {
    out.push_back(name + ":begin");
    co_await wait(seconds);
    out.push_back(name + ":after");
}

struct SceneSteps : ::testing::Test {
    std::vector<std::string> trace;  // outlives the app, whose teardown runs hooks
    App app;
    Busy& busy(const std::string& name, Object* parent = nullptr) {
        auto& b = app.createObject(name, parent).addComponent<Busy>();
        b.trace = &trace;
        return b;
    }
    // The delayed call `name` of `c`, noted in the trace when it runs.
    void later(Component& c, const std::string& name, double seconds) {
        c.invoke(name, seconds, [this, name] { trace.push_back(name); });
    }
    bool traced(const std::string& what) const { return std::find(trace.begin(), trace.end(), what) != trace.end(); }
};

TEST_F(SceneSteps, AStageEndsTheCallsAndSequencesStartedForItWhoeverOwnsThemAndTheNextStretchGoesOn) {
    auto& page = busy("Page");
    auto& helper = busy("Helper");
    Stage stage;
    // Two components own steps of one stage, all due at 0.5, so the end of the stage has to find
    // them by its id and not by their owner.
    page.invoke("Turn", 0.5, stage, [this] { trace.push_back("turn"); });
    helper.invoke("Hint", 0.5, stage, [this] { trace.push_back("hint"); });
    page.startSequence(twoSteps(trace, "glide", 0.5), stage);
    later(page, "untied", 0.5);
    app.advance(0.2);
    // At 0.2 the three steps tied to the stage die and the stage takes a fresh id. The call made
    // for it next, due at 0.3, carries the new id and is not touched.
    page.endStage(stage);
    page.invoke("Next", 0.1, stage, [this] { trace.push_back("next"); });
    app.advance(1);
    // "glide:after", "turn" and "hint" are missing. "glide:begin" comes first because
    // startSequence runs the sequence to its first wait before any frame starts the components.
    EXPECT_EQ(trace, (std::vector<std::string>{"glide:begin", "Page:start", "Helper:start", "next", "untied"}));
    EXPECT_EQ(app.runningSequenceCount(), 0u);
    EXPECT_EQ(app.pendingInvokeCount(), 0u);
    // A copied stage is a stretch of its own: ending one leaves the other's steps.
    Stage copy = stage;
    EXPECT_NE(copy.id(), stage.id());
    later(page, "kept", 0.1);
    page.invoke("Copied", 0.1, copy, [this] { trace.push_back("copied"); });
    // Only steps with this stage's id end: "copied" has the copy's id and "kept" was given no
    // stage.
    page.endStage(stage);
    app.advance(0.2);
    EXPECT_TRUE(traced("copied"));
    EXPECT_TRUE(traced("kept"));
}

TEST_F(SceneSteps, ALeaveFreezesTheSceneButNotWhatIsKeptAndItsTargetIsTheNextScene) {
    app.registerScene("Activity", [this](App&) {
        Busy& b = busy("Screen");
        later(b, "handoff", 0.5);
        b.startSequence(twoSteps(trace, "turn", 0.5));
    });
    app.registerScene("Submenu", [this](App&) { busy("Menu"); });
    app.registerScene("Results", [this](App&) { busy("Results"); });
    app.loadSceneNow("Activity");
    Busy& music = busy("Music");
    // ofTheScene reads this mark on the root of an object's tree, which puts Music outside the
    // leave and lets its call, due at 0.5, run.
    app.keepAcrossLoads(music.object());
    later(music, "song", 0.5);
    app.advance(0.1);
    Busy& screen = *app.find("Screen")->getComponent<Busy>();
    const int updates = screen.updates, fixed = screen.fixedUpdates, late = screen.lateUpdates;
    const int musicUpdates = music.updates;

    bool before = false;
    // Accepted at 0.1, so the load is due at 1.1, but the freeze is immediate: startLeave ends the
    // scene's calls and sequences before it returns.
    EXPECT_TRUE(app.leaveTo("Submenu", 1, [&] { before = app.find("Screen") != nullptr; }));
    EXPECT_TRUE(app.leaving());
    EXPECT_TRUE(app.frozen(screen));
    EXPECT_FALSE(app.frozen(music));
    EXPECT_FALSE(app.leaveTo("Results", 0));  // a second leave is ignored
    app.loadScene("Results");                 // and so is any load
    later(screen, "late call", 0.1);          // nothing of the scene starts
    EXPECT_FALSE(screen.startSequence(twoSteps(trace, "late sequence", 0.1)));
    EXPECT_EQ(screen.object().callHandler("Ping"), 0);
    busy("Made while leaving", &screen.object());
    // The time comes to about 0.9: past the delays given above, yet short of the leave at 1.1.
    app.advance(0.8);

    EXPECT_EQ(screen.updates, updates);
    EXPECT_EQ(screen.fixedUpdates, fixed);
    EXPECT_EQ(screen.lateUpdates, late);
    EXPECT_GT(music.updates, musicUpdates);
    EXPECT_TRUE(traced("song"));
    for (const char* never : {"handoff", "turn:after", "late call", "late sequence:begin", "Screen:ping",
                              "Made while leaving:awake", "Made while leaving:start"})
        EXPECT_FALSE(traced(never)) << never;
    EXPECT_EQ(app.activeSceneName(), "Activity");
    EXPECT_FALSE(before);

    // Passes 1.1. applyLeave runs the callback first and loads after it, so the callback can still
    // find Screen; the load then clears the leave, and Submenu's objects run at once.
    app.advance(0.25);
    EXPECT_TRUE(before);  // the leave's own step, just before the load
    EXPECT_EQ(app.activeSceneName(), "Submenu");
    EXPECT_TRUE(traced("Screen:destroy"));  // the teardown still lets go
    EXPECT_FALSE(app.leaving());
    EXPECT_NE(app.find("Music"), nullptr);
    app.advance(0.1);
    EXPECT_TRUE(traced("Menu:start"));  // the next scene is not frozen
}

TEST_F(SceneSteps, ALeaveDropsALoadAlreadyAskedForAndAQuitEndsFrozen) {
    app.registerScene("A", [this](App&) { busy("A"); });
    app.registerScene("B", [this](App&) { busy("B"); });
    app.loadSceneNow("A");
    app.step(0.02);
    app.loadScene("B");
    // startLeave clears the pending load, so B is never built. The quit is due at 0.52: the clock
    // is at 0.32 after the first advance and at 0.62 after the second.
    EXPECT_TRUE(app.leaveAndQuit(0.5));
    EXPECT_FALSE(app.loadPending());
    app.advance(0.3);
    EXPECT_EQ(app.activeSceneName(), "A");
    EXPECT_FALSE(app.quitRequested());
    app.advance(0.3);
    EXPECT_TRUE(app.quitRequested());
    // A quit has no next scene to load, so the leave is kept and goes on freezing A; after a leave
    // to a scene it would be cleared.
    EXPECT_TRUE(app.frozen(*app.find("A")->getComponent<Busy>()));
}

TEST_F(SceneSteps, HooksThatFollowTheFadeGoOnWhileTheSceneIsLeft) {
    app.registerScene("A", [this](App&) {
        busy("Fading").fade = true;
        busy("Still");
    });
    app.registerScene("B", [](App&) {});
    app.loadSceneNow("A");
    app.step(0.02);
    Busy& fading = *app.find("Fading")->getComponent<Busy>();
    Busy& still = *app.find("Still")->getComponent<Busy>();
    app.leaveTo("B", 1);
    const int a = fading.lateUpdates, b = still.lateUpdates;
    app.advance(0.5);
    EXPECT_GT(fading.lateUpdates, a);
    EXPECT_EQ(still.lateUpdates, b);
    EXPECT_EQ(fading.object().callHandler("Ping"), 0);  // only its per-frame hooks
}

TEST_F(SceneSteps, AQuestionStopsTheScenesTimeButNotTheQuestionsNorWhatIsKept) {
    Busy& screen = busy("Screen");
    Busy& canvas = busy("DialogCanvas");
    // Around the asking object sceneTime lets three groups run: the object itself, what is below
    // it (Button) and what it hangs from (DialogCanvas). Beside shares the canvas but is none of
    // these, so it is held.
    Busy& dialog = busy("Dialog", &canvas.object());
    Busy& button = busy("Button", &dialog.object());
    Busy& beside = busy("Beside", &canvas.object());  // on the dialog's canvas, not the dialog's
    Busy& music = busy("Music");
    app.keepAcrossLoads(music.object());
    later(screen, "handoff", 1);
    screen.startSequence(twoSteps(trace, "turn", 1));
    app.advance(0.4);
    app.holdScene(dialog.object());
    EXPECT_TRUE(app.sceneHeld());
    EXPECT_EQ(app.sceneTime(screen.object()), App::SceneTime::Held);
    EXPECT_EQ(app.sceneTime(canvas.object()), App::SceneTime::Runs);  // what the question stands on
    const struct {
        int updates, fixedUpdates, lateUpdates;
    } before{screen.updates, screen.fixedUpdates, screen.lateUpdates};
    const int besideUpdates = beside.updates;
    const std::vector<Busy*> moving = {&canvas, &dialog, &button, &music};
    std::vector<int> movingUpdates;
    for (Busy* b : moving) movingUpdates.push_back(b->updates);
    // Issued at 0.4, inside the hold. Held calls are kept, not dropped as in a leave, and their
    // due time is moved on at the release.
    later(screen, "asked during", 0.5);
    later(button, "dialog's own", 0.5);
    later(music, "song", 0.5);
    busy("Made during", &screen.object());
    EXPECT_EQ(screen.object().callHandler("Ping"), 0);
    EXPECT_EQ(button.object().callHandler("Ping"), 1);
    app.advance(3);

    for (const char* held : {"handoff", "turn:after", "asked during", "Made during:start"})
        EXPECT_FALSE(traced(held)) << held;
    EXPECT_TRUE(traced("dialog's own"));
    EXPECT_TRUE(traced("song"));
    EXPECT_EQ(screen.updates, before.updates);
    EXPECT_EQ(screen.fixedUpdates, before.fixedUpdates);
    EXPECT_EQ(screen.lateUpdates, before.lateUpdates);
    EXPECT_EQ(beside.updates, besideUpdates);
    for (size_t i = 0; i < moving.size(); ++i) EXPECT_GT(moving[i]->updates, movingUpdates[i] + 100);

    // At 3.4 the release moves each held due time on by 3.4 - 0.4 = 3.0: "handoff" and "turn" from
    // 1.0 to 4.0, "asked during" from 0.9 to 3.9. The checks below fall at 3.85, 3.95 and 4.05, on
    // either side of these.
    app.releaseScene();
    EXPECT_FALSE(app.sceneHeld());
    app.advance(0.45);
    EXPECT_TRUE(traced("Made during:start"));
    EXPECT_GT(screen.updates, before.updates);
    EXPECT_FALSE(traced("asked during"));  // its whole half second, from the answer
    app.advance(0.1);
    EXPECT_TRUE(traced("asked during"));
    EXPECT_FALSE(traced("handoff"));
    app.advance(0.1);
    EXPECT_TRUE(traced("handoff"));  // the 0.6 s it had left
    EXPECT_TRUE(traced("turn:after"));
}

// A load the scene asked for just before the question is one of its steps:
// it waits for the answer, and comes after "No".
TEST_F(SceneSteps, ALoadTheSceneAskedForWaitsForTheAnswer) {
    app.registerScene("A", [this](App&) { busy("Dialog"); });
    app.registerScene("B", [](App&) {});
    app.loadSceneNow("A");
    app.loadScene("B");
    // applyPendingLoad returns while the hold lasts but keeps the name, so one frame after the
    // release is enough to load B.
    app.holdScene(*app.find("Dialog"));
    app.advance(1);
    EXPECT_EQ(app.activeSceneName(), "A");
    app.releaseScene();
    app.step(0.02);
    EXPECT_EQ(app.activeSceneName(), "B");
}

TEST_F(SceneSteps, ALeaveEndsAHold) {
    app.registerScene("A", [this](App&) { busy("Dialog"); });
    app.registerScene("B", [](App&) {});
    app.loadSceneNow("A");
    app.holdScene(*app.find("Dialog"));
    // startLeave drops the hold without releaseScene: no due time needs moving on, as the freeze
    // ends the scene's steps.
    app.leaveTo("B", 0.5);
    EXPECT_FALSE(app.sceneHeld());
    app.advance(0.6);
    EXPECT_EQ(app.activeSceneName(), "B");
}

}  // namespace
