// Sequences: a component's coroutines, run up to their first wait when
// started and resumed each frame once the wait is over; they end with their
// owner or with the stage they were started for.
#include "engine/core/app.h"

#include <algorithm>
#include <utility>

#include "engine/core/app_parts.h"

namespace engine {

using app_parts::kTimeEpsilon;

SequenceId App::startSequence(Component& owner, Sequence seq, const Stage* stage) {
    if (!seq.valid() || owner.destroyed_ || !owner.object_->activeInHierarchy() || frozen(owner)) return {};
    auto rec = std::make_unique<SequenceRecord>();
    rec->id = nextSequenceId_++;
    rec->owner = &owner;
    rec->stage = stage ? stage->id() : 0;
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
        if (r->dead || r->done || held(r->owner->object()) || !waitOver(*r) || !untilHolds(*r)) continue;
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

}  // namespace engine
