#pragma once
// The app: the scene's objects, the registry of scene builders, the clock
// of the frame loop, sequences and delayed calls. The frame and its order
// are in app.cpp; each other part below in its own app_*.cpp beside it.
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/stage.h"

namespace engine {

struct Time {
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // real seconds since start
    double deltaTime = 0;     // scaled seconds of this frame
    double unscaledDeltaTime = 0;
    double fixedDeltaTime = 0.02;
    double timeScale = 1;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

class App;
class DrawList;
using SceneBuilder = std::function<void(App&)>;

// Places in the frame where engine modules (input, animation, physics,
// rendering) plug in. See App::step for the whole order.
enum class Phase { AfterFixedStep, Input, Animation, Render, EndOfFrame };

struct SequenceRecord {
    uint64_t id = 0;
    Component* owner = nullptr;
    Sequence::Handle top;
    Sequence::Handle current;
    WaitKind kind = WaitKind::None;
    double resumeAt = 0;
    uint64_t issuedFrame = 0;
    double issuedAt = 0;  // when the wait began, on the wait's own clock
    uint64_t stage = 0;   // the stretch it was started for (Stage), 0: none
    bool done = false;
    bool dead = false;
    bool running = false;
    std::optional<std::string> error;  // what stopped it, when it threw
    std::function<bool()> until;       // WaitKind::Until
};

class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The app that is running (the last one made).
    static App& current();
    static bool hasCurrent();

    // ---- frame loop ------------------------------------------------------
    void step(double dt);
    // Steps frames of 1/targetFrameRate until `seconds` have passed.
    void advance(double seconds);
    void stepFrames(int frames);
    const Time& time() const { return time_; }
    void setTimeScale(double s) { time_.timeScale = s; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }
    double frameDt() const { return 1.0 / targetFrameRate_; }
    void addSystem(Phase phase, std::function<void(App&)> fn);
    // The phase whose systems are running now; nothing between them.
    std::optional<Phase> systemsPhase() const { return systemsPhase_; }
    // For installers that must run once per app: true the first time a key is seen.
    bool markInstalled(std::string_view key) { return installed_.insert(std::string(key)).second; }
    bool isInstalled(std::string_view key) const { return installed_.find(key) != installed_.end(); }
    // Runs once at the end of the current frame (after rendering).
    void atEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }
    // The scene's draw list for a renderer: the frame builder, which stands
    // above the renderer, is installed with the engine's systems; without
    // it a frame draws nothing.
    void setFrameBuilder(void (*build)(const App&, DrawList&)) { frameBuilder_ = build; }
    void buildFrame(DrawList& out) const {
        if (frameBuilder_) frameBuilder_(*this, out);
    }

    // Starts a component that has not started yet, if it can start now
    // (awake, enabled, on an active object). Event routers call it so that
    // no event reaches a component before its start. True once started.
    bool ensureStarted(Component& c);

    // Runs one hook or handler of `c`. An exception stops at this boundary:
    // it is logged once with the object, the component and the message, the
    // component is disabled, and the frame goes on.
    // Nothing runs on a component that does not act (the scene's time is
    // held for it, or its scene is being left; see sceneTime).
    template <class F>
    void guarded(Component& c, std::string_view hook, F&& fn) {
        if (acts(c)) guardedEnd(c, hook, std::forward<F>(fn));
    }
    // The same for the hooks that end a component (onDisable, onDestroy),
    // which run on a frozen one too: the scene's teardown lets go of what
    // it holds.
    template <class F>
    void guardedEnd(Component& c, std::string_view hook, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            componentFailed(c, hook, e.what());
        } catch (...) {
            componentFailed(c, hook, "unknown error");
        }
    }
    void componentFailed(Component& c, std::string_view hook, std::string_view what);
    // The enable or disable hook, guarded.
    void enableHook(Component& c, bool enable);
    // Hears each such failure's log line (the test harness fails the test).
    void setFailureListener(std::function<void(const std::string&)> fn) { failureListener_ = std::move(fn); }

    // ---- idle frames -----------------------------------------------------
    // A window whose next frame would change nothing need not step at all.
    // Modules whose state moves on by itself (animators, videos) add a
    // test: the unscaled seconds until they need a frame, 0 for the next.
    using WakeTest = std::function<double(const App&)>;
    void addWakeTest(WakeTest test) { wakeTests_.push_back(std::move(test)); }
    // Nothing when the next frame must be stepped: a load, a start, a
    // destroy or an end-of-frame call is pending, a sequence waits for a
    // frame or a condition, an enabled component has a per-frame hook that
    // is not resting, or a wake test asks for it. Otherwise the unscaled
    // seconds until a delayed call, a timed wait or a wake test is due
    // (infinity: none is).
    std::optional<double> idleFor() const;
    // Why idleFor has nothing (naming the component that keeps the frames
    // going, for tests and logs); empty when it has a time.
    std::string whyNotIdle() const;

    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }

    // ---- scenes ----------------------------------------------------------
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    std::vector<std::string> sceneNames() const;  // in name order
    // Applied at the start of the next frame (while a question holds the
    // scene, once it is released); a second request while one is pending is
    // ignored; an unknown name is logged and nothing changes.
    void loadScene(std::string_view name);
    // Loads at once (start-up and tests).
    void loadSceneNow(std::string_view name);
    const std::string& activeSceneName() const { return activeScene_; }
    bool loadPending() const { return pendingScene_.has_value(); }

    // ---- the scene's time ------------------------------------------------
    // One state says, for each object, how the scene's time stands for it,
    // and every step of the engine obeys it: hooks, starts, events, by-name
    // and delayed calls, sequences, animators, sounds and clips.
    //  - Runs: as ever.
    //  - Held: a question is up over the scene (holdScene) and the object is
    //    the scene's: neither the question's own (its subtree and the objects
    //    it stands on) nor kept across loads. Nothing of it advances: no
    //    per-frame hook, start, event or call reaches its components, its
    //    sequences and delayed calls wait, its animators stand, its sounds
    //    and clips pause where they are. Released, all of it goes on from
    //    where it stood.
    //  - Frozen: the scene is being left (leaveTo): its components act no
    //    more, but it draws and its animators and sounds go on, so the fade
    //    shows.
    enum class SceneTime { Runs, Held, Frozen };
    SceneTime sceneTime(const Object& o) const;
    // Its hooks, events and calls run.
    bool acts(const Component& c) const { return sceneTime(c.object()) == SceneTime::Runs; }
    // Its time stands behind a question: its animators, sounds and clips wait.
    bool held(const Object& o) const { return sceneTime(o) == SceneTime::Held; }
    // True for a component of the scene being left: it acts no more.
    bool frozen(const Component& c) const { return leave_ && ofTheScene(c.object()); }

    // ---- leaving a scene -------------------------------------------------
    // The child accepted a way out of the scene (a leave dialog's "Sí"). From
    // now on nothing of the scene's objects acts: their sequences and delayed
    // calls end and no new ones start, and no hook, event, animation event or
    // by-name call reaches their components (an object switched on by an
    // animation wakes nothing); only the teardown's onDisable and onDestroy
    // run when the scene goes. The scene still draws and its animators still
    // move, so the fade shows, and a component whose per-frame hooks only
    // follow the fade says so (Component::followsFade). A load already asked
    // for is dropped and no other is taken. After `seconds` (scaled), the app
    // itself runs `before` and loads `scene`: the next scene is the one the
    // leave names. Objects kept across loads (the music) are not the scene's
    // and go on. A second leave while one is under way is ignored; false then.
    bool leaveTo(std::string scene, double seconds, std::function<void()> before = {});
    // The same, ending in a quit instead of a load.
    bool leaveAndQuit(double seconds);
    bool leaving() const { return leave_.has_value(); }

    // ---- a question over the scene ---------------------------------------
    // While a dialog asks whether to leave, the scene's time is held for all
    // of the scene but `asking`, its subtree and the objects it stands on
    // (SceneTime::Held), so nothing the scene had pending (a narration, a
    // typed text, a page turn, the hand-off to the next screen) moves behind
    // the question, not even a load it asked for. Released, the scene goes
    // on from where it stood: its sequences and delayed calls with the time
    // they had left. A leave or a load ends the hold.
    void holdScene(Object& asking);
    void releaseScene();
    bool sceneHeld() const { return hold_.has_value(); }

    // ---- objects ---------------------------------------------------------
    Object& createObject(std::string name, Object* parent = nullptr);
    // Copies a subtree and its components; named "<name> (Clone)".
    Object& instantiate(const Object& original, Object* parent = nullptr);
    // Kept across scene loads (roots only).
    void keepAcrossLoads(Object& o);
    Object* find(std::string_view name) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    const std::vector<std::shared_ptr<Object>>& roots() const { return roots_; }
    size_t objectCount() const;
    // Depth first over every object, inactive included.
    void forEachObject(const std::function<void(Object&)>& fn) const;

    // ---- used by Object and Component ------------------------------------
    void registerComponent(Component& c);
    void scheduleDestroy(Object& o);
    void scheduleRemove(Component& c);
    void objectActivated(Object& o);
    void objectDeactivated(Object& o);
    // A sequence or delayed call tied to a stage ends when that stage does;
    // one whose owner is frozen (its scene is being left) does not start.
    SequenceId startSequence(Component& owner, Sequence seq, const Stage* stage = nullptr);
    void stopSequence(SequenceId id);
    void stopSequencesOf(const Component& owner);
    void invoke(Component& owner, std::string name, double seconds, std::function<void()> fn,
                const Stage* stage = nullptr);
    // Ends every sequence and delayed call started for the stage's current
    // stretch, whoever owns them, and begins the stage's next stretch.
    void endStage(Stage& stage);
    void cancelInvoke(const Component& owner, std::string_view name);
    void cancelInvokesOf(const Component& owner);
    bool isInvoking(const Component& owner, std::string_view name) const;
    // Components of one kind that systems visit every frame (canvases,
    // layout groups, 2D boxes) list themselves here, so a system need not
    // walk every object. In the order they were listed.
    void track(std::string_view kind, Component& c) { tracked_[std::string(kind)].push_back(&c); }
    void untrack(std::string_view kind, Component& c);
    const std::vector<Component*>& tracked(std::string_view kind) const;
    size_t runningSequenceCount() const;
    size_t pendingInvokeCount() const;

    void detachRoot(Object& o);
    void attachRoot(std::shared_ptr<Object> o);
    // Sibling order among the roots; -1 or past the end: last.
    void setRootIndex(Object& o, int index);
    std::shared_ptr<Object> takeRoot(Object& o);

private:
    void applyPendingLoad();
    void runStarts();
    void runFixedSteps();
    void runUpdate();
    void runSequences();
    void runInvokes();
    void runLateUpdate();
    void runDestroys();
    void runSystems(Phase phase);
    void mergeNewComponents();
    void destroyNow(Object& o);
    void destroySubtreeComponents(Object& o);
    void resumeRecord(SequenceRecord& r);
    void finishRecord(SequenceRecord& r);
    bool waitOver(const SequenceRecord& r) const;
    bool untilHolds(SequenceRecord& r);
    void compactSequences();
    void compactComponents();
    void awakeComponent(Component& c);
    // The disable and destroy hooks of a component that ends; stops its
    // sequences and delayed calls.
    void endComponent(Component& c, bool wasActive);
    void awakePending();
    std::shared_ptr<Object> cloneTree(const Object& original, Object* parent, CloneMap& map,
                                      std::vector<Component*>& copies);

    Time time_;
    double fixedAccumulator_ = 0;
    int targetFrameRate_ = 60;
    bool quit_ = false;

    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::optional<std::string> pendingScene_;
    std::string activeScene_;

    struct Leave {
        std::string scene;  // empty: quit
        double at;          // scaled time
        std::function<void()> before;
        bool applied = false;
    };
    std::optional<Leave> leave_;
    bool startLeave(Leave leave);
    void applyLeave();
    void freezeScene();
    // Not kept across loads: its root is the scene's.
    bool ofTheScene(const Object& o) const;
    struct Hold {
        Handle<Object> asking;
        double since, sinceReal;
    };
    std::optional<Hold> hold_;

    std::vector<std::shared_ptr<Object>> roots_;
    // Components in hook order; new ones wait in newComponents_ until merged.
    std::vector<Component*> components_;
    std::vector<Component*> newComponents_;
    // Those of components_ whose start has not run yet, in the same order:
    // a frame's start passes look at these only.
    std::vector<Component*> unstarted_;
    // Per hook, those of components_ that may do something in it, in the
    // same order; made again after components_ changes or one is found empty.
    struct HookPass {
        explicit HookPass(uint8_t flag) : empty(flag) {}
        uint8_t empty;  // the component's flag for this hook
        std::vector<Component*> list;
        bool stale = true;
    };
    HookPass updates_{Component::kEmptyUpdate}, fixedUpdates_{Component::kEmptyFixedUpdate},
        lateUpdates_{Component::kEmptyLateUpdate};
    void runHook(HookPass& pass, std::string_view name, void (Component::*hook)());
    void componentsListChanged();
    // While a scene is built or a template copied, awake waits until the
    // fields are set: the builder's or the copy's last step runs it.
    int deferAwake_ = 0;
    bool fallingBack_ = false;  // loading the previous scene after a failed build
    std::vector<std::weak_ptr<Component>> pendingAwake_;
    uint64_t nextComponentSeq_ = 1;
    std::vector<std::shared_ptr<Object>> toDestroy_;
    std::vector<std::shared_ptr<Component>> toRemove_;

    std::vector<std::unique_ptr<SequenceRecord>> sequences_;
    uint64_t nextSequenceId_ = 1;

    struct Invoke {
        Component* owner;
        std::string name;
        double dueAt;
        uint64_t issuedFrame;
        std::function<void()> fn;
        double issuedAt = 0;
        uint64_t stage = 0;
        bool dead = false;
    };
    std::vector<Invoke> invokes_;

    std::vector<std::pair<Phase, std::function<void(App&)>>> systems_;
    std::optional<Phase> systemsPhase_;
    std::vector<std::function<void()>> endOfFrame_;
    std::set<std::string, std::less<>> installed_;
    std::function<void(const std::string&)> failureListener_;
    std::map<std::string, std::vector<Component*>, std::less<>> tracked_;
    void (*frameBuilder_)(const App&, DrawList&) = nullptr;
    std::vector<WakeTest> wakeTests_;
    bool pendingWork() const;
    const Component* busyComponent() const;
    double nextDue() const;
};

}  // namespace engine
