/*
 * Times a drag from begin to end and turns it into a direction or a cancel. `onBeginDrag` records
 * the start, `onEndDrag` measures it, and `SwipeTo` and `Execute` choose the callback. The
 * `pointerDown` flag ties the two ends together, so an end without an accepted begin does nothing.
 */
#include "core/widgets/swipe_detection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace ondrel::Velmar {
namespace {

bool primary(const engine::PointerEvent& e) { return e.pointerId == 0 && e.button == 0; }

}  // namespace

// Unscaled time keeps the swipe limits in real seconds when the game's time scale changes.
float SwipeDetection::now() const { return static_cast<float>(app().time().unscaledTime); }

void SwipeDetection::MinTime(float v) { minTime = std::clamp(v, 0.01f, 1.f); }
void SwipeDetection::MaxTime(float v) { maxTime = std::clamp(v, 0.01f, 1.f); }

void SwipeDetection::onBeginDrag(engine::PointerEvent& e) {
    if (!primary(e)) return;
    // A drag that starts outside the viewport leaves `pointerDown` false, so its end is ignored
    // too.
    if (viewport && !viewport->containsScreenPoint(e.position)) return;
    m_startTime = now();
    pointerDown = true;
    m_startPos = e.position;
}

void SwipeDetection::onEndDrag(engine::PointerEvent& e) {
    if (!primary(e) || !pointerDown) return;
    m_endTime = now();
    pointerDown = false;
    m_swipeTime = m_endTime - m_startTime;
    m_endPos = e.position;
    const float dt = static_cast<float>(app().time().deltaTime);
    // Distance per frame, not per second: 200 pixels in 0.1 s with a 0.02 s frame give 40. The
    // check avoids dividing by zero.
    m_swipeSpeed = m_swipeTime > 0 ? (m_endPos - m_startPos) / m_swipeTime * dt : engine::Vec2{};
    if (minTime < m_swipeTime && m_swipeTime < maxTime) {
        SwipeTo(m_endPos - m_startPos);
        return;
    }
    swipeDirection = Swipe::Cancel;
    Execute(Swipe::Cancel);
}

void SwipeDetection::SwipeTo(engine::Vec2 d) {
    if (d.x == 0 && d.y == 0) return;
    // The longer axis wins and a tie is horizontal: (50, 50) is `Right`.
    if (std::fabs(d.x) < std::fabs(d.y))
        swipeDirection = d.y > 0 ? Swipe::Up : Swipe::Down;
    else
        swipeDirection = d.x > 0 ? Swipe::Right : Swipe::Left;
    Execute(swipeDirection);
}

// The first entry with the id wins. A direction without an entry falls back to the cancel
// callback, if there is one.
void SwipeDetection::Execute(Swipe id) {
    const SwipeEvent* cancel = nullptr;
    for (const SwipeEvent& ev : swipeEvents) {
        if (ev.eventID == id) {
            ev.callback.invoke(*this);
            return;
        }
        if (ev.eventID == Swipe::Cancel) cancel = &ev;
    }
    if (cancel) cancel->callback.invoke(*this);
}

void SwipeDetection::TheSceneObject(const engine::Object* go) {
    engine::Log::write(go ? go->name() : std::string("(ninguno)"));
}

}  // namespace ondrel::Velmar
