#pragma once
// A scrollbar: value 0..1 and a handle whose length is `size` (0..1) of its
// track. Dragging the handle sets the value; onValueChanged fires only when
// the value changes. A scroll area keeps a bound scrollbar in step.
#include "engine/core/handle.h"
#include "engine/ui/events.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, BottomToTop };

    Direction direction = Direction::LeftToRight;
    Handle<RectTransform> handleRect;  // its parent is the track
    Event<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float size() const { return size_; }
    void setSize(float s);

    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEnable() override;

private:
    int axis() const { return direction == Direction::LeftToRight ? 0 : 1; }
    RectTransform* track() const;
    void updateVisuals();
    float value_ = 0;
    float size_ = 0.2f;
    float grabOffset_ = 0;  // pointer minus handle centre at the drag start, track units
};

}  // namespace engine
