#include "engine/core/app.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <typeinfo>

#include "engine/core/heap.h"
#include "engine/core/log.h"

namespace engine {
namespace {
App* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-9;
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
//  1. a pending scene load is applied;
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

namespace {
bool runsHooks(const Component& c) { return c.started() && c.isActiveAndEnabled(); }
std::string typeName(const Component& c) {
    const char* raw = typeid(c).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> nice(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    return status == 0 && nice ? nice.get() : raw;
}
std::string pathOf(const Object& o) { return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name(); }
}  // namespace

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
    if (!c.awoken_ || c.removed_ || !c.isActiveAndEnabled() || c.object_->pendingDestroy()) return false;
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
// change it only for the next pass.
void App::runHook(HookPass& pass, std::string_view name, void (Component::*hook)()) {
    if (pass.stale) {
        pass.list.clear();
        for (Component* c : components_)
            if (!(c->emptyHooks_ & pass.empty)) pass.list.push_back(c);
        pass.stale = false;
    }
    for (size_t i = 0; i < pass.list.size(); ++i) {  // by index: a nested step may remake it
        Component* c = pass.list[i];
        if (!runsHooks(*c) || c->removed_) continue;
        guarded(*c, name, [c, hook] { (c->*hook)(); });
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

// ---- idle frames ----------------------------------------------------------

std::optional<double> App::idleFor() const {
    if (quit_ || pendingWork() || busyComponent()) return std::nullopt;
    double due = nextDue();
    for (size_t i = 0; i < wakeTests_.size() && due > 0; ++i) due = std::min(due, wakeTests_[i](*this));
    if (due <= 0) return std::nullopt;
    return due;
}

bool App::pendingWork() const {
    return pendingScene_ || !newComponents_.empty() || !toDestroy_.empty() || !toRemove_.empty() ||
           !endOfFrame_.empty();
}

std::string App::whyNotIdle() const {
    if (quit_) return "quitting";
    if (pendingWork()) return "a load, a start, a destroy or an end-of-frame call is pending";
    if (const Component* c = busyComponent())
        return (c->started_ ? "the per-frame hooks of " : "the start of ") + typeName(*c) + " on \"" +
               pathOf(c->object()) + "\"";
    if (nextDue() <= 0) return "a sequence waits for a frame or a condition";
    for (const WakeTest& test : wakeTests_)
        if (test(*this) <= 0) return "a module (animation, video, capture, contact or hover) needs the next frame";
    return "";
}

// A component that would start, or whose real per-frame hooks would run.
const Component* App::busyComponent() const {
    constexpr uint8_t allEmpty = Component::kEmptyUpdate | Component::kEmptyFixedUpdate | Component::kEmptyLateUpdate;
    for (const Component* c : unstarted_)
        if (c->awoken_ && !c->removed_ && c->isActiveAndEnabled()) return c;
    for (const Component* c : components_)
        if ((c->emptyHooks_ & allEmpty) != allEmpty && !c->removed_ && runsHooks(*c) && !c->resting()) return c;
    return nullptr;
}

// Unscaled seconds until a sequence's timed wait or a delayed call is due;
// 0 when a sequence waits for a frame or a condition.
double App::nextDue() const {
    constexpr double never = std::numeric_limits<double>::infinity();
    auto scaled = [this](double at) {
        return time_.timeScale > 0 ? std::max(0.0, (at - time_.time) / time_.timeScale) : never;
    };
    double due = never;
    for (const auto& r : sequences_) {
        if (r->dead || r->done) continue;
        if (r->kind == WaitKind::Scaled)
            due = std::min(due, scaled(r->resumeAt));
        else if (r->kind == WaitKind::Realtime)
            due = std::min(due, std::max(0.0, r->resumeAt - time_.unscaledTime));
        else
            return 0;
    }
    for (const Invoke& i : invokes_)
        if (!i.dead) due = std::min(due, scaled(i.dueAt));
    return due;
}

// ---- scenes ---------------------------------------------------------------

void App::registerScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool App::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

std::vector<std::string> App::sceneNames() const {
    std::vector<std::string> names;
    names.reserve(scenes_.size());
    for (const auto& entry : scenes_) names.push_back(entry.first);
    return names;
}

void App::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        Log::write("Scene not found: " + std::string(name));
        return;
    }
    if (pendingScene_) return;  // the first request wins
    pendingScene_ = std::string(name);
}

void App::applyPendingLoad() {
    if (!pendingScene_) return;
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    loadSceneNow(name);
}

void App::loadSceneNow(std::string_view name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        Log::write("Scene not found: " + std::string(name));
        return;
    }
    // The old scene ends: everything not kept across loads goes now.
    std::vector<std::shared_ptr<Object>> leaving;
    for (auto& r : roots_)
        if (!r->keepAcrossLoads_) leaving.push_back(r);
    for (auto& r : leaving) destroyNow(*r);
    compactComponents();
    compactSequences();
    std::erase_if(roots_, [](auto& r) { return r->destroyed_; });
    std::erase_if(toDestroy_, [](auto& o) { return o->destroyed_; });
    leaving.clear();

    const std::string previous = std::move(activeScene_);
    activeScene_ = it->first;
    ++deferAwake_;
    bool built = true;
    try {
        it->second(*this);
    } catch (const std::exception& e) {
        Log::write("Scene " + activeScene_ + " failed to build: " + e.what());
        built = false;
    }
    --deferAwake_;
    // A half-built screen may have no way out: the previous one comes back
    // (once: a previous scene that fails as well stays as it is).
    if (!built && !previous.empty() && previous != activeScene_ && !fallingBack_) {
        Log::write("Back to scene " + previous);
        fallingBack_ = true;
        loadSceneNow(previous);
        fallingBack_ = false;
        return;
    }
    awakePending();
    heap::releaseFreePages();  // what the old scene held
}

// ---- objects -------------------------------------------------------------

Object& App::createObject(std::string name, Object* parent) {
    auto o = std::make_shared<Object>(*this, std::move(name));
    Object& ref = *o;
    if (parent) {
        o->parent_ = parent;
        o->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(o));
    } else {
        roots_.push_back(std::move(o));
    }
    return ref;
}

std::shared_ptr<Object> App::cloneTree(const Object& original, Object* parent, CloneMap& map,
                                       std::vector<Component*>& copies) {
    Object& copy = createObject(original.name_, parent);
    copy.tag_ = original.tag_;
    copy.transform = original.transform;
    copy.layer = original.layer;
    copy.activeSelf_ = original.activeSelf_;
    copy.activeInHierarchy_ = original.activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    map.objects[&original] = &copy;
    for (auto& c : original.components_) {
        if (c->destroyed_ || c->removed_) continue;
        auto cc = c->clone();
        if (!cc) {
            Log::fault("Component of " + original.name_ + " cannot be copied");
            continue;
        }
        map.components[c.get()] = cc.get();
        copies.push_back(cc.get());
        copy.attach(std::move(cc));
    }
    for (auto& ch : original.children_) cloneTree(*ch, &copy, map, copies);
    return copy.sharedSelf();
}

Object& App::instantiate(const Object& original, Object* parent) {
    ++deferAwake_;
    CloneMap map;
    std::vector<Component*> copies;
    auto root = cloneTree(original, parent, map, copies);
    root->name_ = original.name_ + " (Clone)";
    for (Component* c : copies) c->remap(map);
    --deferAwake_;
    awakePending();
    return *root;
}

void App::keepAcrossLoads(Object& o) {
    if (o.parent_) o.setParent(nullptr);
    o.keepAcrossLoads_ = true;
}

namespace {
Object* findIn(const std::vector<std::shared_ptr<Object>>& list, std::string_view name) {
    for (auto& o : list) {
        if (!o->activeInHierarchy() || !o->alive()) continue;
        if (o->name() == name) return o.get();
        if (auto* f = findIn(o->children(), name)) return f;
    }
    return nullptr;
}
void collectTag(const std::vector<std::shared_ptr<Object>>& list, std::string_view tag, std::vector<Object*>& out,
                bool firstOnly) {
    for (auto& o : list) {
        if (firstOnly && !out.empty()) return;
        if (!o->activeInHierarchy() || !o->alive()) continue;
        if (o->tag() == tag) out.push_back(o.get());
        collectTag(o->children(), tag, out, firstOnly);
    }
}
void walk(const std::vector<std::shared_ptr<Object>>& list, const std::function<void(Object&)>& fn) {
    for (size_t i = 0; i < list.size(); ++i) {
        auto keep = list[i];
        fn(*keep);
        walk(keep->children(), fn);
    }
}
}  // namespace

Object* App::find(std::string_view name) const { return findIn(roots_, name); }

Object* App::findWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    collectTag(roots_, tag, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<Object*> App::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    collectTag(roots_, tag, out, false);
    return out;
}

size_t App::objectCount() const {
    size_t n = 0;
    forEachObject([&n](Object&) { ++n; });
    return n;
}

void App::forEachObject(const std::function<void(Object&)>& fn) const { walk(roots_, fn); }

void App::detachRoot(Object& o) { takeRoot(o); }

std::shared_ptr<Object> App::takeRoot(Object& o) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&o](auto& r) { return r.get() == &o; });
    if (it == roots_.end()) return nullptr;
    auto self = *it;
    roots_.erase(it);
    return self;
}

void App::attachRoot(std::shared_ptr<Object> o) { roots_.push_back(std::move(o)); }

void App::setRootIndex(Object& o, int index) {
    auto self = takeRoot(o);
    if (!self) return;
    size_t at = (index < 0 || static_cast<size_t>(index) > roots_.size()) ? roots_.size() : static_cast<size_t>(index);
    roots_.insert(roots_.begin() + static_cast<long>(at), std::move(self));
}

// ---- components and their hooks -------------------------------------------

void App::registerComponent(Component& c) {
    c.creationSeq_ = nextComponentSeq_++;
    newComponents_.push_back(&c);
    if (deferAwake_ > 0) {
        pendingAwake_.push_back(c.weak_from_this());
        return;
    }
    if (c.object_->activeInHierarchy()) awakeComponent(c);
}

void App::awakeComponent(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    c.awoken_ = true;
    guarded(c, "awake", [&c] { c.awake(); });
    if (c.enabled_ && !c.destroyed_ && c.object_->activeInHierarchy()) guarded(c, "onEnable", [&c] { c.onEnable(); });
}

void App::enableHook(Component& c, bool enable) {
    if (enable)
        guarded(c, "onEnable", [&c] { c.onEnable(); });
    else
        guarded(c, "onDisable", [&c] { c.onDisable(); });
}

void App::endComponent(Component& c, bool wasActive) {
    if (c.awoken_ && c.enabled_ && wasActive) enableHook(c, false);
    if (c.awoken_) guarded(c, "onDestroy", [&c] { c.onDestroy(); });
    c.destroyed_ = true;
    c.object_->componentsChanged();
    stopSequencesOf(c);
    cancelInvokesOf(c);
}

void App::componentFailed(Component& c, std::string_view hook, std::string_view what) {
    if (!c.failed_) {
        c.failed_ = true;
        std::string line = "Error in " + std::string(hook) + " of " + typeName(c) + " on \"" +
                           (c.object_ ? pathOf(*c.object_) : std::string("?")) + "\": " + std::string(what) +
                           "; component disabled";
        Log::write(line);
        if (failureListener_) failureListener_(line);
    }
    c.setEnabled(false);
}

void App::awakePending() {
    if (deferAwake_ > 0) return;
    auto list = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& w : list)
        if (auto c = w.lock(); c && c->object_->activeInHierarchy()) awakeComponent(*c);
}

void App::objectActivated(Object& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        auto c = o.components_[i];
        if (c->removed_ || c->destroyed_) continue;
        if (!c->awoken_) {
            if (deferAwake_ == 0) awakeComponent(*c);
        } else if (c->enabled_) {
            enableHook(*c, true);
        }
    }
}

void App::objectDeactivated(Object& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        auto c = o.components_[i];
        if (c->removed_ || c->destroyed_ || !c->awoken_) continue;
        if (c->enabled_) enableHook(*c, false);
        stopSequencesOf(*c);
    }
}

void App::scheduleDestroy(Object& o) { toDestroy_.push_back(o.sharedSelf()); }

void App::scheduleRemove(Component& c) { toRemove_.push_back(c.sharedSelf()); }

void App::destroySubtreeComponents(Object& o) {
    for (auto& ch : o.children_) destroySubtreeComponents(*ch);
    for (size_t i = 0; i < o.components_.size(); ++i) {
        auto c = o.components_[i];
        if (!c->destroyed_) endComponent(*c, o.activeInHierarchy_);
    }
    o.destroyed_ = true;
}

// Destroys an object and its subtree now; the caller compacts the lists.
void App::destroyNow(Object& o) {
    if (o.destroyed_) return;
    auto keep = o.sharedSelf();
    destroySubtreeComponents(o);
    if (o.parent_) {
        auto& sib = o.parent_->children_;
        std::erase_if(sib, [&o](auto& c) { return c.get() == &o; });
        o.parent_ = nullptr;
    }
}

void App::runDestroys() {
    if (toDestroy_.empty() && toRemove_.empty()) return;
    // Hold the objects until every list has dropped its pointers to them.
    auto objects = std::move(toDestroy_);
    toDestroy_.clear();
    auto removed = std::move(toRemove_);
    toRemove_.clear();
    for (auto& o : objects) destroyNow(*o);
    for (auto& c : removed)
        if (!c->destroyed_) endComponent(*c, c->object_->activeInHierarchy());
    compactComponents();
    compactSequences();
    std::erase_if(roots_, [](auto& r) { return r->destroyed_; });
    for (auto& c : removed) std::erase(c->object_->components_, c);
    std::erase_if(invokes_, [](const Invoke& i) { return i.dead; });
}

void App::compactComponents() {
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    componentsListChanged();
    std::erase_if(newComponents_, [](Component* c) { return c->destroyed_; });
    std::erase_if(unstarted_, [](Component* c) { return c->destroyed_; });
}

void App::untrack(std::string_view kind, Component& c) {
    if (auto it = tracked_.find(kind); it != tracked_.end()) std::erase(it->second, &c);
}

const std::vector<Component*>& App::tracked(std::string_view kind) const {
    static const std::vector<Component*> none;
    auto it = tracked_.find(kind);
    return it == tracked_.end() ? none : it->second;
}

// ---- sequences --------------------------------------------------------------

SequenceId App::startSequence(Component& owner, Sequence seq) {
    if (!seq.valid() || owner.destroyed_ || !owner.object_->activeInHierarchy()) return {};
    auto rec = std::make_unique<SequenceRecord>();
    rec->id = nextSequenceId_++;
    rec->owner = &owner;
    rec->top = seq.release();
    rec->current = rec->top;
    rec->top.promise().record = rec.get();
    rec->issuedFrame = time_.frameCount;
    SequenceRecord& r = *rec;
    sequences_.push_back(std::move(rec));
    resumeRecord(r);  // up to the first wait, inside this call
    return SequenceId{r.id};
}

void App::resumeRecord(SequenceRecord& r) {
    r.running = true;
    r.kind = WaitKind::None;
    r.current.resume();
    r.running = false;
    if (r.error && r.owner) componentFailed(*r.owner, "sequence", *std::exchange(r.error, std::nullopt));
    if (r.done || r.dead) finishRecord(r);
}

void App::finishRecord(SequenceRecord& r) {
    r.dead = true;
    if (r.running) return;  // destroyed once its own code returns
    if (r.top) r.top.destroy();
    r.top = {};
    r.current = {};
}

bool App::waitOver(const SequenceRecord& r) const {
    if (time_.frameCount <= r.issuedFrame) return false;
    switch (r.kind) {
        case WaitKind::Frame:
            return true;
        case WaitKind::Until:
            return true;  // runSequences asks the condition
        case WaitKind::Scaled:
            return time_.time + kTimeEpsilon >= r.resumeAt;
        case WaitKind::Realtime:
            return time_.unscaledTime + kTimeEpsilon >= r.resumeAt;
        case WaitKind::None:
            return true;
    }
    return true;
}

void App::runSequences() {
    // By index: resumed sequences may start others (appended, not run now).
    const size_t n = sequences_.size();
    for (size_t i = 0; i < n; ++i) {
        SequenceRecord* r = sequences_[i].get();
        if (r->dead || r->done || !waitOver(*r) || !untilHolds(*r)) continue;
        resumeRecord(*r);
    }
    compactSequences();
}

// A condition that throws fails its owner and ends the sequence.
bool App::untilHolds(SequenceRecord& r) {
    if (r.kind != WaitKind::Until || !r.until) return true;
    bool holds = false;
    bool threw = true;
    guarded(*r.owner, "sequence", [&] {
        holds = r.until();
        threw = false;
    });
    if (threw) finishRecord(r);
    if (holds) r.until = nullptr;
    return holds && !threw;
}

void App::compactSequences() {
    for (auto& r : sequences_)
        if ((r->dead || r->done) && !r->running) finishRecord(*r);
    std::erase_if(sequences_, [](auto& r) { return r->dead && !r->running && !r->top; });
}

void App::stopSequence(SequenceId id) {
    for (auto& r : sequences_)
        if (r->id == id.value && !r->dead) finishRecord(*r);
}

void App::stopSequencesOf(const Component& owner) {
    for (auto& r : sequences_)
        if (r->owner == &owner && !r->dead) finishRecord(*r);
}

size_t App::runningSequenceCount() const {
    return static_cast<size_t>(
        std::count_if(sequences_.begin(), sequences_.end(), [](auto& r) { return !r->dead && !r->done; }));
}

// ---- delayed calls ------------------------------------------------------------

void App::invoke(Component& owner, std::string name, double seconds, std::function<void()> fn) {
    if (owner.destroyed_) return;
    invokes_.push_back(Invoke{&owner, std::move(name), time_.time + seconds, time_.frameCount, std::move(fn)});
}

void App::runInvokes() {
    const size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].dead || time_.frameCount <= invokes_[i].issuedFrame ||
            time_.time + kTimeEpsilon < invokes_[i].dueAt)
            continue;
        invokes_[i].dead = true;
        // The list may grow while it runs: nothing of the entry is read after.
        auto fn = std::move(invokes_[i].fn);
        Component& owner = *invokes_[i].owner;
        const std::string hook = "delayed call " + invokes_[i].name;
        guarded(owner, hook, fn);
    }
    std::erase_if(invokes_, [](const Invoke& i) { return i.dead; });
}

void App::cancelInvoke(const Component& owner, std::string_view name) {
    for (auto& i : invokes_)
        if (i.owner == &owner && i.name == name) i.dead = true;
}

void App::cancelInvokesOf(const Component& owner) {
    for (auto& i : invokes_)
        if (i.owner == &owner) i.dead = true;
}

bool App::isInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const Invoke& i) { return !i.dead && i.owner == &owner && i.name == name; });
}

size_t App::pendingInvokeCount() const {
    return static_cast<size_t>(std::count_if(invokes_.begin(), invokes_.end(), [](auto& i) { return !i.dead; }));
}

}  // namespace engine
