/*
 * Passes control between nested coroutines and keeps the shared SequenceRecord in step with them.
 * Awaiting a child makes it the record's current handle and jumps into it; its end hands both back
 * to the parent. The wait awaiters only fill in the record, and the coroutine stays suspended.
 */
#include "engine/core/sequence.h"

#include <string>

#include "engine/core/app.h"
#include "engine/core/log.h"

namespace engine {

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    SequenceRecord* r = p.record;
    if (p.parent && r && !r->dead) {
        r->current = p.parent;
        return p.parent;
    }
    // Only the outermost sequence, the one without a parent, marks the record done. After an error
    // in a child the record is dead, so its parent is not resumed either.
    if (!p.parent && r) r->done = true;
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    std::string what = "unknown error";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (!record) {
        Log::write("Sequence stopped by an error: " + what);
        return;
    }
    record->error = what;  // the app reports it at its hook boundary
    record->dead = true;
}

std::coroutine_handle<> Sequence::await_suspend(Handle caller) noexcept {
    auto& p = h_.promise();
    p.record = caller.promise().record;
    p.parent = caller;
    if (p.record) p.record->current = h_;
    return h_;
}

void WaitAwaiter::await_suspend(Sequence::Handle h) const noexcept {
    SequenceRecord* r = h.promise().record;
    if (!r || !r->owner) return;
    const Time& t = r->owner->app().time();
    r->kind = kind;
    r->issuedFrame = t.frameCount;
    r->issuedAt = kind == WaitKind::Realtime ? t.unscaledTime : t.time;
    // wait(0.2) issued at 3.0 gives 3.2.
    r->resumeAt = r->issuedAt + seconds;
}

}  // namespace engine

namespace engine {

void UntilAwaiter::await_suspend(Sequence::Handle h) {
    SequenceRecord* r = h.promise().record;
    if (!r || !r->owner) return;
    r->kind = WaitKind::Until;
    r->issuedFrame = r->owner->app().time().frameCount;
    r->until = std::move(condition);
}

}  // namespace engine
