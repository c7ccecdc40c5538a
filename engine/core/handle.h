#pragma once
// Handles between objects and components: weak references that read empty
// once the target is destroyed. No raw pointer is kept across frames.
#include <memory>

namespace engine {

class Object;
class Component;
struct CloneMap;

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const std::shared_ptr<T>& p) : ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : ptr_(o.weak()) {}
    // From a live raw pointer of a shared-owned engine type.
    Handle(T* p) {
        if (p) ptr_ = std::static_pointer_cast<T>(p->sharedSelf());
    }

    T* get() const {
        auto* p = ptr_.lock().get();
        return (p && p->alive()) ? p : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { ptr_.reset(); }
    const std::weak_ptr<T>& weak() const { return ptr_; }

    // After a template copy: points at the copy when the target was copied too.
    void remap(const CloneMap& map);

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace engine
