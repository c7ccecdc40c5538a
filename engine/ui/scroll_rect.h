#pragma once
// A scroll area: the content rect moves inside the viewport rect by drags,
// with inertia after a release and, when elastic, a spring back from past
// the edges. The normalized position (0..1 per axis; vertical 1 = top) set
// by code is read back exactly and stops any movement. An axis whose
// scrolling is off (horizontal, vertical; switchable at run time) takes no
// drags, inertia or spring-back: only code moves it.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/events.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // own rect when empty
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // spring-back time, seconds
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    Event<Vec2> onValueChanged;

    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalized(0); }
    float verticalNormalizedPosition() const { return normalized(1); }
    void setHorizontalNormalizedPosition(float v) { setNormalized(0, v); }
    void setVerticalNormalizedPosition(float v) { setNormalized(1, v); }

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;
    void start() override;
    // Not dragged or moving, within its bounds, the scrollbars fitted.
    bool resting() const override;
    void lateUpdate() override;
    void onDisable() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    // Viewport and content bounds in viewport-local units.
    RectTransform* view() const;
    Bounds viewBounds() const;
    Bounds contentBounds() const;
    bool scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Vec2 calculateOffset(Vec2 delta) const;
    float normalized(int axis) const;
    void setNormalized(int axis, float v);
    void setContentPosition(Vec2 p);
    void afterMove();
    // The scrollbars' handles sized to the view over the content, and placed;
    // a bar whose content fits the view is hidden.
    void updateScrollbars();
    void bindScrollbars();

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 pointerStart_, contentStart_;
    Vec2 prevPosition_;
    Vec2 barsContent_, barsView_;  // the sizes the scrollbars were last fitted to
    // Last value set by code per axis and the content position it produced,
    // so reading it back gives exactly the value set.
    struct CodeSet {
        bool valid = false;
        float value = 0;
        Vec2 position, contentSize, viewSize;
    } codeSet_[2];
    bool boundScrollbars_ = false;
};

}  // namespace engine
