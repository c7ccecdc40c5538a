#pragma once
// Timed sequences as C++20 coroutines.
//
//   Sequence fade() { co_await wait(0.2f); ...; co_await nextFrame(); }
//   startSequence(fade());
//
// A sequence runs up to its first wait inside the starting call. It may await
// another sequence (`co_await other()`), which runs to its end first.
// Waits resume on the first frame, after the frame that issued them, at which
// the elapsed (scaled or real) time reaches the target.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct SequenceRecord;

enum class WaitKind { None, Scaled, Realtime, Frame, Until };

class Sequence {
public:
    struct promise_type {
        SequenceRecord* record = nullptr;
        std::coroutine_handle<promise_type> parent;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a sequence from another runs it as a nested step.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Scaled seconds.
inline WaitAwaiter wait(double seconds) { return {WaitKind::Scaled, seconds}; }
// Unscaled, real seconds.
inline WaitAwaiter waitRealtime(double seconds) { return {WaitKind::Realtime, seconds}; }
// Exactly one frame.
inline WaitAwaiter nextFrame() { return {WaitKind::Frame, 0}; }

// Goes on as soon as `condition` holds: at once when it holds already,
// otherwise on the first frame at which it does (checked once a frame).
struct UntilAwaiter {
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};
inline UntilAwaiter waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

// Identifies a started sequence; stale ids are harmless.
struct SequenceId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const SequenceId&) const = default;
};

}  // namespace engine
