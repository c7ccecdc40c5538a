/*
 * Carries a component's requests to the App reached through its object; starts pass the component
 * itself, so that what it began can be ended together. These calls dereference object_, so the
 * component must be attached first. Only the enabled state and the named handlers are worked out
 * here.
 */
#include "engine/core/component.h"

#include "engine/core/app.h"
#include "engine/core/object.h"

namespace engine {

App& Component::app() const { return object_->app(); }

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // The flag is stored by now, so a component not yet awoken or on an inactive object keeps it
    // without a hook. object_ is tested first, as app() needs it.
    if (!object_ || !awoken_ || !object_->activeInHierarchy() || destroyed_) return;
    app().enableHook(*this, e);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy() && !destroyed_;
}

SequenceId Component::startSequence(Sequence seq) { return app().startSequence(*this, std::move(seq)); }
void Component::stopSequence(SequenceId id) { app().stopSequence(id); }
void Component::stopAllSequences() { app().stopSequencesOf(*this); }

void Component::invoke(std::string name, double seconds, std::function<void()> fn) {
    app().invoke(*this, std::move(name), seconds, std::move(fn));
}
void Component::cancelInvoke(std::string_view name) { app().cancelInvoke(*this, name); }
void Component::cancelAllInvokes() { app().cancelInvokesOf(*this); }
bool Component::isInvoking(std::string_view name) const { return app().isInvoking(*this, name); }

SequenceId Component::startSequence(Sequence seq, const Stage& stage) {
    return app().startSequence(*this, std::move(seq), &stage);
}
void Component::invoke(std::string name, double seconds, const Stage& stage, std::function<void()> fn) {
    app().invoke(*this, std::move(name), seconds, std::move(fn), &stage);
}
void Component::endStage(Stage& stage) { app().endStage(stage); }

// Runs each entry of that name, duplicates in the order added; 0 means none matched.
int Component::Handlers::call(std::string_view name) const {
    int n = 0;
    // By index: a handler may add handlers.
    for (size_t i = 0; i < list_.size(); ++i) {
        if (list_[i].name != name) continue;
        // Copied because an add from the running handler may move the list's storage and destroy
        // the function in use.
        auto fn = list_[i].fn;
        fn();
        ++n;
    }
    return n;
}

}  // namespace engine
