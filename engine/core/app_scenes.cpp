// Scenes: the registry of builders, the request to load one and the load
// itself at the start of a frame, which ends the old scene first.
#include "engine/core/app.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/app_parts.h"
#include "engine/core/heap.h"
#include "engine/core/log.h"

namespace engine {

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
    if (pendingScene_ || leave_) return;  // the first request wins; a leave under way is the last
    pendingScene_ = std::string(name);
}

// A load the scene asked for is one of its steps: it waits while a question
// holds the scene.
void App::applyPendingLoad() {
    applyLeave();
    if (!pendingScene_ || hold_) return;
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
    // The old scene ends: everything not kept across loads goes now, and
    // with it a leave or a hold of it.
    leave_.reset();
    hold_.reset();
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

}  // namespace engine
