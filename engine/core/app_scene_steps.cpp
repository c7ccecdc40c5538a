// The scene's time and what ends or holds its steps before the scene itself
// ends: the stages that calls and sequences are started for, the hold of a
// question over the scene, and the leave a child accepted.
#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/app.h"
#include "engine/core/app_parts.h"
#include "engine/core/log.h"

namespace engine {

using app_parts::kTimeEpsilon;

// ---- stages -----------------------------------------------------------------

void App::endStage(Stage& stage) {
    const uint64_t id = stage.id_;
    for (auto& i : invokes_)
        if (i.stage == id) i.dead = true;
    for (auto& r : sequences_)
        if (r->stage == id && !r->dead) finishRecord(*r);
    stage.id_ = Stage::fresh();
}

// ---- the scene's time -------------------------------------------------------

bool App::ofTheScene(const Object& o) const {
    const Object* root = &o;
    while (root->parent_) root = root->parent_;
    return !root->keepAcrossLoads_;
}

App::SceneTime App::sceneTime(const Object& o) const {
    if (!leave_ && !hold_) return SceneTime::Runs;
    if (!ofTheScene(o)) return SceneTime::Runs;
    if (leave_) return SceneTime::Frozen;
    const Object* asking = hold_->asking.get();
    const bool question = asking && (&o == asking || o.isDescendantOf(asking) || asking->isDescendantOf(&o));
    return question ? SceneTime::Runs : SceneTime::Held;
}

namespace app_parts {
bool perFrame(const App& app, const Component& c) {
    switch (app.sceneTime(c.object())) {
        case App::SceneTime::Runs:
            return true;
        case App::SceneTime::Held:
            return c.followsScreen();
        case App::SceneTime::Frozen:
            return c.followsFade() || c.followsScreen();
    }
    return true;
}
}  // namespace app_parts

// ---- a question over the scene ----------------------------------------------

void App::holdScene(Object& asking) {
    if (leave_ || hold_) return;
    hold_ = Hold{Handle<Object>(&asking), time_.time, time_.unscaledTime};
}

// Each held step goes on with the time it had left when the hold began, or
// all of its time when it was started during the hold.
void App::releaseScene() {
    if (!hold_) return;
    auto held = [this](const Component& owner) { return this->held(owner.object()); };
    const double since = hold_->since, sinceReal = hold_->sinceReal;
    for (auto& i : invokes_)
        if (!i.dead && held(*i.owner)) i.dueAt += time_.time - std::max(since, i.issuedAt);
    for (auto& r : sequences_) {
        if (r->dead || r->done || !held(*r->owner)) continue;
        if (r->kind == WaitKind::Scaled) r->resumeAt += time_.time - std::max(since, r->issuedAt);
        if (r->kind == WaitKind::Realtime) r->resumeAt += time_.unscaledTime - std::max(sinceReal, r->issuedAt);
    }
    hold_.reset();
}

// ---- leaving ----------------------------------------------------------------

bool App::leaveTo(std::string scene, double seconds, std::function<void()> before) {
    if (!hasScene(scene)) {
        Log::write("Scene not found: " + scene);
        return false;
    }
    return startLeave(Leave{std::move(scene), time_.time + seconds, std::move(before)});
}

bool App::leaveAndQuit(double seconds) { return startLeave(Leave{"", time_.time + seconds, {}}); }

bool App::startLeave(Leave leave) {
    if (leave_) return false;
    leave_ = std::move(leave);
    pendingScene_.reset();  // the scene's own way on goes with it
    hold_.reset();
    freezeScene();
    return true;
}

void App::freezeScene() {
    for (auto& r : sequences_)
        if (!r->dead && frozen(*r->owner)) finishRecord(*r);
    for (auto& i : invokes_)
        if (!i.dead && frozen(*i.owner)) i.dead = true;
}

// At the start of the frame at which the leave is due: its own step, then
// the next scene. A quit keeps the scene frozen to the end.
void App::applyLeave() {
    if (!leave_ || leave_->applied || time_.time + kTimeEpsilon < leave_->at) return;
    leave_->applied = true;
    if (auto before = std::exchange(leave_->before, nullptr)) {
        try {
            before();
        } catch (const std::exception& e) {
            Log::write(std::string("Error before leaving the scene: ") + e.what());
        }
    }
    if (leave_->scene.empty()) {
        requestQuit();
        return;
    }
    const std::string scene = std::move(leave_->scene);
    leave_.reset();
    loadSceneNow(scene);
}

}  // namespace engine
