// The app object and its frame. The order of a frame is written once,
// above App::step; the work of each step is in the app_*.cpp files beside
// this one (app_parts.h lists them).
#include "engine/core/app.h"

#include <algorithm>
#include <optional>

#include "engine/core/app_parts.h"
#include "engine/core/log.h"

namespace engine {

using app_parts::kTimeEpsilon;
using app_parts::runsHooks;

namespace {
App* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 10;
}  // namespace

App::App() { g_current = this; }

App::~App() {
    // Tear down the scene with its hooks, then every sequence frame.
    for (auto& r : roots_) r->keepAcrossLoads_ = false;
    for (auto& r : std::vector<std::shared_ptr<Object>>(roots_)) destroyNow(*r);
    compactSequences();
    for (auto& r : sequences_)
        if (r->top) r->top.destroy();
    sequences_.clear();
    invokes_.clear();
    components_.clear();
    newComponents_.clear();
    unstarted_.clear();
    roots_.clear();
    if (g_current == this) g_current = nullptr;
}

App& App::current() { return *g_current; }
bool App::hasCurrent() { return g_current != nullptr; }

// ---- the frame ----------------------------------------------------------
//
// One frame, in this order:
//  1. a leave that is due, or a pending scene load, is applied;
//  2. start hooks of components that have not started, in creation order;
//  3. fixed steps of 0.02 s, as many as the accumulated time allows; each
//     runs the fixed-step hooks, then the AfterFixedStep systems (triggers);
//  4. Input systems route this frame's pointer and key events;
//  5. start hooks of components created since step 2, then update hooks;
//  6. sequences whose wait is over resume; delayed calls that are due run;
//  7. Animation systems advance animators and fire their events;
//  8. late update hooks;
//  9. deferred destroys happen;
// 10. Render systems draw; end-of-frame waiters run.
//
// No hook but awake and onEnable, and no pointer, key or trigger event,
// reaches a component before its start: hook passes skip components that
// have not started, and the routers of events call ensureStarted first, so
// a component created during a frame starts before its next hook or event.
//
// Every step asks the scene's time (sceneTime) of what it would move. While
// a question holds the scene (holdScene), nothing of the scene but the
// question advances: steps 2 to 8 pass over the rest of it. Once a leave is
// accepted (leaveTo), the scene's components are frozen: every hook, event
// and step of theirs goes through guarded, which runs nothing on them, and
// their sequences and delayed calls are gone; only the animators, the
// sounds, the drawing and the hooks that follow the fade go on.
//
// The passes of steps 2, 3, 5 and 8 follow; loads are in app_scenes.cpp,
// destroys in app_components.cpp, sequences and delayed calls in theirs.
void App::step(double dt) {
    if (dt < 0) dt = 0;
    time_.frameCount++;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;

    applyPendingLoad();
    runStarts();
    runFixedSteps();
    runSystems(Phase::Input);
    runStarts();
    runUpdate();
    runSequences();
    runInvokes();
    runSystems(Phase::Animation);
    runLateUpdate();
    runDestroys();
    runSystems(Phase::Render);
    runSystems(Phase::EndOfFrame);
    auto waiters = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& fn : waiters) fn();
    Log::flush();
}

void App::advance(double seconds) {
    double target = time_.unscaledTime + seconds - kTimeEpsilon;
    while (time_.unscaledTime < target) step(frameDt());
}

void App::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) step(frameDt());
}

void App::addSystem(Phase phase, std::function<void(App&)> fn) { systems_.emplace_back(phase, std::move(fn)); }

void App::runSystems(Phase phase) {
    struct Running {  // a nested step gives the outer phase back
        std::optional<Phase>& now;
        std::optional<Phase> outer;
        ~Running() { now = outer; }
    } running{systemsPhase_, systemsPhase_};
    systemsPhase_ = phase;
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].first == phase) systems_[i].second(*this);
}

void App::runFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    while (fixedAccumulator_ + kTimeEpsilon >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        if (++steps > kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;  // a long stall does not replay every step
            break;
        }
        if (steps > 1) runStarts();  // made during the step before
        time_.inFixedStep = true;
        runHook(fixedUpdates_, "fixedUpdate", &Component::fixedUpdate);
        time_.inFixedStep = false;
        runSystems(Phase::AfterFixedStep);
    }
}

bool App::ensureStarted(Component& c) {
    if (c.started_) return true;
    if (!c.awoken_ || c.removed_ || !c.isActiveAndEnabled() || c.object_->pendingDestroy() || !acts(c)) return false;
    c.started_ = true;
    guarded(c, "start", [&c] { c.start(); });
    return true;
}

void App::runStarts() {
    mergeNewComponents();
    const size_t n = unstarted_.size();  // those made by these starts wait for the next pass
    for (size_t i = 0; i < n && i < unstarted_.size(); ++i) ensureStarted(*unstarted_[i]);
    std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
}

void App::runUpdate() { runHook(updates_, "update", &Component::update); }

void App::runLateUpdate() { runHook(lateUpdates_, "lateUpdate", &Component::lateUpdate); }

// The pass's list is its own: components made or destroyed by the hooks
// change it only for the next pass. While the scene's time is held, none of
// its hooks run; while the scene is left, only those that follow its fade.
void App::runHook(HookPass& pass, std::string_view name, void (Component::*hook)()) {
    if (pass.stale) {
        pass.list.clear();
        for (Component* c : components_)
            if (!(c->emptyHooks_ & pass.empty)) pass.list.push_back(c);
        pass.stale = false;
    }
    for (size_t i = 0; i < pass.list.size(); ++i) {  // by index: a nested step may remake it
        Component* c = pass.list[i];
        if (!runsHooks(*c) || c->removed_ || !app_parts::perFrame(*this, *c)) continue;
        guardedEnd(*c, name, [c, hook] { (c->*hook)(); });
        if (c->emptyHooks_ & pass.empty) pass.stale = true;
    }
}

void App::componentsListChanged() {
    for (HookPass* p : {&updates_, &fixedUpdates_, &lateUpdates_}) p->stale = true;
}

void App::mergeNewComponents() {
    if (newComponents_.empty()) return;
    bool reorder = false;
    for (Component* c : newComponents_) {
        if (c->destroyed_) continue;
        reorder = reorder || c->executionOrder() != 0;
        components_.push_back(c);
        if (!c->started_) unstarted_.push_back(c);
    }
    newComponents_.clear();
    componentsListChanged();
    if (reorder) {
        const auto byOrder = [](Component* a, Component* b) { return a->executionOrder() < b->executionOrder(); };
        std::stable_sort(components_.begin(), components_.end(), byOrder);
        std::stable_sort(unstarted_.begin(), unstarted_.end(), byOrder);
    }
}

}  // namespace engine
