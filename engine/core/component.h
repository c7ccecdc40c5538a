#pragma once
// Components: behaviour attached to an object, called by the frame loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/core/stage.h"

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
    // The three per-frame hooks, update, fixedUpdate and lateUpdate, are
    // private below: an override may stand anywhere in a derived class, but
    // nothing can call this base's own.
    virtual void onDestroy() {}
    // A class with per-frame hooks says here when they have nothing to do
    // until something else changes its state (an event, a call, a timer):
    // a window then need not step while nothing else moves.
    virtual bool resting() const { return false; }
    // A class whose per-frame hooks only make the screen look as its fader
    // does (a canvas that fades out with it) says so here: they go on while
    // the scene is left (App::leaveTo), when nothing else of it runs.
    virtual bool followsFade() const { return false; }
    // A class whose per-frame hooks only lay the screen out for its shape
    // says so here: they go on while a question holds the scene and while
    // it is left, so a screen turned then is laid out for its new shape.
    virtual bool followsScreen() const { return false; }

    // Hooks of one kind run in creation order; a class whose set-up others
    // rely on may run earlier (negative) or later (positive).
    virtual int executionOrder() const { return 0; }

    // Copies (App::instantiate). Only a class whose objects are copied says
    // ENGINE_CLONEABLE(Class), and overrides remap to point its handles at
    // the copied objects; copying any other writes a fault to the log.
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

    // The same, started for a stretch of the component's life (a page, a
    // phase): they end when it does, with endStage (engine/core/stage.h).
    SequenceId startSequence(Sequence seq, const Stage& stage);
    void invoke(std::string name, double seconds, const Stage& stage, std::function<void()> fn);
    void endStage(Stage& stage);

    // Named handlers, reachable by animation events and by-name calls. A
    // class lists its own once, in namedHandlers; scenes may add more.
    class Handlers {
    public:
        void add(std::string name, std::function<void()> fn) { list_.push_back({std::move(name), std::move(fn)}); }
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
    // A class that keeps one of these empty is dropped from that hook's pass
    // after its first call. They are private so that an override calling
    // Component::update() (which would mark its class as having none, and
    // silently drop it) does not compile.
    virtual void update() { emptyHooks_ |= kEmptyUpdate; }
    virtual void fixedUpdate() { emptyHooks_ |= kEmptyFixedUpdate; }
    virtual void lateUpdate() { emptyHooks_ |= kEmptyLateUpdate; }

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

// A class derived from a copyable one copies only when it says so itself:
// the base's copy would lose what the derived class adds.
#define ENGINE_CLONEABLE(Class)                                                           \
    std::shared_ptr<::engine::Component> clone() const override {                         \
        return typeid(*this) == typeid(Class) ? std::make_shared<Class>(*this) : nullptr; \
    }

}  // namespace engine
