#pragma once
// Turns a short drag into a direction and runs the callback bound to it.
// A drag lasting strictly between minTime and maxTime is a swipe; any other
// drag is a cancel.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/events.h"

namespace engine {
class RectTransform;
}

namespace ondrel::Velmar {

enum class Swipe { Cancel = 0, Up = 1, Down = 2, Right = 3, Left = 4 };

struct SwipeEvent {
    engine::Event<> callback;
    Swipe eventID = Swipe::Cancel;
};

class SwipeDetection : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    engine::Handle<engine::RectTransform> viewport;
    std::vector<SwipeEvent> swipeEvents;

    void SwipeTo(engine::Vec2 distance);
    void Execute(Swipe id);
    void TheSceneObject(const engine::Object* go);

    float MinTime() const { return minTime; }
    void MinTime(float v);
    float MaxTime() const { return maxTime; }
    void MaxTime(float v);
    engine::Vec2 StartPos() const { return m_startPos; }
    engine::Vec2 EndPos() const { return m_endPos; }
    engine::Vec2 SwipeSpeed() const { return m_swipeSpeed; }
    float StartTime() const { return m_startTime; }
    float EndTime() const { return m_endTime; }
    float SwipeTime() const { return m_swipeTime; }
    Swipe SwipeDirection() const { return swipeDirection; }

    void onBeginDrag(engine::PointerEvent& e) override;
    void onEndDrag(engine::PointerEvent& e) override;

private:
    float now() const;
    float minTime = 0.01f, maxTime = 0.5f;
    engine::Vec2 m_startPos, m_endPos, m_swipeSpeed;
    float m_startTime = 0, m_endTime = 0, m_swipeTime = 0;
    bool pointerDown = false;
    Swipe swipeDirection = Swipe::Cancel;
};

}  // namespace ondrel::Velmar
