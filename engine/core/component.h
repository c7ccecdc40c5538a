#pragma once
// Components: behaviour attached to an object, called by the frame loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/sequence.h"

namespace engine {

class App;
class Object;
struct CloneMap;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    // A copy (template copies) takes the fields, not the run-time state.
    Component(const Component& o) : std::enable_shared_from_this<Component>(), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Hooks. Inactive objects and disabled components get none but awake.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    // The three per-frame hooks: a class that keeps these empty ones is
    // dropped from that hook's pass after its first call.
    virtual void update() { emptyHooks_ |= kEmptyUpdate; }
    virtual void fixedUpdate() { emptyHooks_ |= kEmptyFixedUpdate; }
    virtual void lateUpdate() { emptyHooks_ |= kEmptyLateUpdate; }
    virtual void onDestroy() {}
    // A class with per-frame hooks says here when they have nothing to do
    // until something else changes its state (an event, a call, a timer):
    // a window then need not step while nothing else moves.
    virtual bool resting() const { return false; }

    // Hooks of one kind run in creation order; a class whose set-up others
    // rely on may run earlier (negative) or later (positive).
    virtual int executionOrder() const { return 0; }

    // Template copies. Override with ENGINE_CLONEABLE(Class) in each class;
    // override remap to point handles at the copied objects.
    virtual std::shared_ptr<Component> clone() const { return nullptr; }
    virtual void remap(const CloneMap&) {}

    Object& object() const { return *object_; }
    App& app() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Enabled and on an active object.
    bool isActiveAndEnabled() const;
    bool alive() const { return !destroyed_; }
    // Taken off its object, gone at the end of the frame.
    bool removed() const { return removed_; }
    bool started() const { return started_; }

    // Sequences: run up to the first wait before returning.
    SequenceId startSequence(Sequence seq);
    void stopSequence(SequenceId id);
    void stopAllSequences();

    // Delayed calls by name; each request makes its own call.
    void invoke(std::string name, double seconds, std::function<void()> fn);
    void cancelInvoke(std::string_view name);
    void cancelAllInvokes();
    bool isInvoking(std::string_view name) const;

    // Named handlers, reachable by animation events and by-name calls. A
    // class lists its own once, in namedHandlers; scenes may add more.
    class Handlers {
    public:
        void add(std::string name, std::function<void()> fn) {
            list_.push_back({std::move(name), std::move(fn)});
        }
        int call(std::string_view name) const;

    private:
        struct Entry {
            std::string name;
            std::function<void()> fn;
        };
        std::vector<Entry> list_;
    };
    virtual void namedHandlers(Handlers&) {}
    void handler(std::string name, std::function<void()> fn) { handlers_.add(std::move(name), std::move(fn)); }
    int callHandler(std::string_view name) const { return handlers_.call(name); }

    std::shared_ptr<Component> sharedSelf() { return shared_from_this(); }

private:
    friend class App;
    friend class Object;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool removed_ = false;
    bool failed_ = false;  // a hook threw; logged once
    enum : uint8_t { kEmptyUpdate = 1, kEmptyFixedUpdate = 2, kEmptyLateUpdate = 4 };
    uint8_t emptyHooks_ = 0;  // per-frame hooks found to be the empty ones
    uint64_t creationSeq_ = 0;
    Handlers handlers_;
};

#define ENGINE_CLONEABLE(Class) \
    std::shared_ptr<::engine::Component> clone() const override { return std::make_shared<Class>(*this); }

}  // namespace engine
