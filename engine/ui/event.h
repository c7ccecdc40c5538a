#pragma once
// The listeners of a control's or widget's event (a click, a change...).
//
//   button.onClick.add([] { ... });                          // plain
//   button.onClick.add([](Button& b) { ... });               // with the sender
//   toggle.onValueChanged.bind(c, &Control::Actualizar);     // bound to c
//   toggle.onValueChanged.bind(c, [](Control& c, Toggle& t, bool on) { ... });
//
// The component that holds an event raises it and passes itself as the
// sender. A listener takes the event's arguments, or the sender first (as
// the sender's own class, or its object) and then the arguments or none of
// them. A listener bound to an owner (a component or an object) takes the
// owner first, then the same; it runs only while the owner lives, and the
// event drops it once the owner is gone. engine::bound(owner, fn) is that
// listener as a plain callable, for a function that takes a std::function:
// there it is skipped once its owner is gone, though nothing drops it.
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class Object;

// What add returns and remove takes.
struct ListenerId {
    uint64_t value = 0;
    bool operator==(const ListenerId&) const = default;
};

// A listener bound to its owner: fn(owner, args...) or fn(owner), only while
// the owner lives.
template <class T, class F>
class Bound {
public:
    Bound(Handle<T> owner, F fn) : owner_(std::move(owner)), fn_(std::move(fn)) {}
    const Handle<T>& owner() const { return owner_; }
    const F& fn() const { return fn_; }

    template <class... A>
    requires std::is_invocable_v<const F&, T&, A...> || std::is_invocable_v<const F&, T&>
    void operator()(A&&... a) const {
        T* t = owner_.get();
        if (!t) return;
        if constexpr (std::is_invocable_v<const F&, T&, A...>)
            std::invoke(fn_, *t, std::forward<A>(a)...);
        else
            std::invoke(fn_, *t);
    }

private:
    Handle<T> owner_;
    F fn_;
};

template <class T>
concept ListenerOwner = std::is_same_v<T, Object> || std::is_base_of_v<Component, T>;

template <class T, class F>
Bound<T, F> bound(const Handle<T>& owner, F fn) {
    return {owner, std::move(fn)};
}
template <ListenerOwner T, class F>
Bound<T, F> bound(T& owner, F fn) {
    return {Handle<T>(&owner), std::move(fn)};
}

namespace detail {

// The parameters a callable is called with (a member function: its object
// first); only for callables with one signature.
template <class M>
struct MemberParams;
template <class C, class R, class... A>
struct MemberParams<R (C::*)(A...)> {
    using object = C&;
    using type = std::tuple<A...>;
};
template <class C, class R, class... A>
struct MemberParams<R (C::*)(A...) const> {
    using object = const C&;
    using type = std::tuple<A...>;
};
template <class C, class R, class... A>
struct MemberParams<R (C::*)(A...) noexcept> : MemberParams<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct MemberParams<R (C::*)(A...) const noexcept> : MemberParams<R (C::*)(A...) const> {};

template <class F>
struct Params {
    using type = typename MemberParams<decltype(&F::operator())>::type;
};
template <class F>
requires std::is_member_function_pointer_v<F>
struct Params<F> {
    using type = decltype(std::tuple_cat(std::declval<std::tuple<typename MemberParams<F>::object>>(),
                                         std::declval<typename MemberParams<F>::type>()));
};

// The sender as the type a listener asks for: a component class, or Object
// for the sender's object.
template <class F, size_t I>
using SenderParam = std::remove_cvref_t<std::tuple_element_t<I, typename Params<F>::type>>;

// A listener asked for a sender of another class than the one raising it.
void wrongSender(const std::type_info& asked, const Component& sender);

template <class S>
S* senderAs(Component& sender) {
    if constexpr (std::is_same_v<S, Object>) {
        return std::addressof(sender.object());
    } else {
        static_assert(std::is_base_of_v<Component, S>, "a listener's sender is a component or its object");
        S* s = dynamic_cast<S*>(&sender);
        if (!s) wrongSender(typeid(S), sender);
        return s;
    }
}

}  // namespace detail

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& o) { copyFrom(o); }
    Event& operator=(const Event& o) {
        if (this != &o) copyFrom(o);
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // fn(args...), or fn(sender, args...) or fn(sender).
    template <class F>
    ListenerId add(F fn) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            return push([fn = std::move(fn)](Component&, Args... a) mutable { fn(a...); }, {});
        } else {
            using S = detail::SenderParam<F, 0>;
            return push(
                [fn = std::move(fn)](Component& sender, Args... a) mutable {
                    S* s = detail::senderAs<S>(sender);
                    if (!s) return;
                    if constexpr (std::is_invocable_v<F&, S&, Args...>)
                        fn(*s, a...);
                    else
                        fn(*s);
                },
                {});
        }
    }
    // A listener bound to its owner (engine::bound).
    template <class T, class F>
    ListenerId add(Bound<T, F> b) {
        std::function<bool()> alive = [owner = b.owner()] { return static_cast<bool>(owner); };
        if constexpr (std::is_invocable_v<const F&, T&, Args...> || std::is_invocable_v<const F&, T&>) {
            return push([b = std::move(b)](Component&, Args... a) { b(a...); }, std::move(alive));
        } else {
            using S = detail::SenderParam<F, 1>;
            return push(
                [owner = b.owner(), fn = b.fn()](Component& sender, Args... a) {
                    T* t = owner.get();
                    S* s = t ? detail::senderAs<S>(sender) : nullptr;
                    if (!s) return;
                    if constexpr (std::is_invocable_v<const F&, T&, S&, Args...>)
                        std::invoke(fn, *t, *s, a...);
                    else
                        std::invoke(fn, *t, *s);
                },
                std::move(alive));
        }
    }
    // fn(owner, [sender,] args...) or fn(owner, [sender]), while the owner
    // lives.
    template <class T, class F>
    ListenerId bind(const Handle<T>& owner, F fn) {
        return add(Bound<T, F>(owner, std::move(fn)));
    }
    template <ListenerOwner T, class F>
    ListenerId bind(T& owner, F fn) {
        return add(Bound<T, F>(Handle<T>(&owner), std::move(fn)));
    }

    // Takes a listener off; false when it is not (or no longer) there. A
    // listener removed while the event is raised is not called after.
    bool remove(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return true;
            }
        return false;
    }
    void clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

    // Calls the listeners there when it starts, in the order they came,
    // each unless removed meanwhile or its owner is gone.
    void invoke(Component& sender, Args... args) const {
        dropGone();
        if (entries_.empty()) return;
        const auto listeners = entries_;  // a listener may add or remove listeners
        for (const auto& e : listeners)
            if (!e->removed && e->lives()) e->call(sender, args...);
    }

private:
    struct Entry {
        ListenerId id;
        std::function<void(Component&, Args...)> call;
        std::function<bool()> alive;  // empty: bound to nothing
        bool removed = false;
        bool lives() const { return !alive || alive(); }
    };

    ListenerId push(std::function<void(Component&, Args...)> call, std::function<bool()> alive) {
        dropGone();
        const ListenerId id{++lastId_};
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(call), std::move(alive)}));
        return id;
    }
    void dropGone() const {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) {
            if (e->lives()) return false;
            e->removed = true;
            return true;
        });
    }
    // A copy (a template copy's control) takes listeners of its own.
    void copyFrom(const Event& o) {
        clear();
        for (const auto& e : o.entries_) entries_.push_back(std::make_shared<Entry>(*e));
        lastId_ = o.lastId_;
    }

    mutable std::vector<std::shared_ptr<Entry>> entries_;  // invoke drops the listeners whose owner is gone
    uint64_t lastId_ = 0;
};

}  // namespace engine
