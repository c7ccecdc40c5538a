#pragma once
// The paged view of the activities: the viewport's children are pages laid
// out on a virtual half circle (or a straight line), one centred at a time.
// Activities call ScrollForward and ScrollBack and read isScrolling; the
// current page is the page indicator's `fase` (IndexTableManager), which
// changes at the start of each page movement, before the request returns.
// A page request is ignored while a movement runs. Drags follow the finger
// and end by a swipe, a snap to the nearest page or an inertia run; after a
// drag the pages take no taps until the page scroll it started ends.
#include <functional>
#include <vector>

#include "core/widgets/extension_methods.h"
#include "core/widgets/paged_enums.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/events.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace ondrel::Velmar {

class IndexTableManager;
class SwipeDetection;

class PagedScrollRect : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    using SelectionChangeEvent = engine::Event<engine::Object*>;
    static constexpr float minDragSpeed = 20;

    // Scene settings.
    engine::Handle<engine::RectTransform> viewport;
    bool inertia = false;
    std::function<float(float)> transitionCurve = [](float t) { return t < 0 ? 0.f : t > 1 ? 1.f : t; };
    SelectionChangeEvent onSelectionChange;
    engine::Event<> onScrolling;
    bool realtimeSelection = false;
    bool onSelectionChangeDelay = false;
    engine::Handle<IndexTableManager> indexTableManager;
    bool m_autoArranging = false;
    bool m_invertOrder = false;
    bool m_infiniteScrolling = false;
    bool m_useMargin = true;
    bool m_rotate = true;
    engine::Vec2 m_elementsSize{100, 100};
    SnapMode m_snapMode = SnapMode::Swipe;
    ResizeMode m_resizeMode = ResizeMode::PresetSize;
    Alignment m_alignment = Alignment::Horizontal;
    LayoutMode m_layoutMode = LayoutMode::Circular;
    Curvature m_curvature = Curvature::Concave;
    float m_elementPadding = 0;
    float m_scrollAdditionalLimits = 0;
    float m_circularFactor = 0;
    float m_distanceOffset = 0;
    float m_decelerationRate = 0.15f;
    float m_transitionSpeed = 5;
    float m_dragDelay = 0.5f;
    // Off: the view takes no presses, drags or swipes, so pages turn only
    // by code (gated pages that move on by their own buttons).
    bool draggable = true;

    // Run-time state.
    bool isScrolling = false;
    bool isArranging = false;
    bool pointerDown = false;
    bool routeToParent = false;

    // Page requests of the activities.
    void ScrollForward();
    void ScrollBack();

    void ScrollTo(int index);
    void InstantScrollTo(int index);
    void SnapAtNearest();
    void SwipeCancel();
    void StartInertia();
    void StartScrolling(bool inertiaEnd);
    void ResetScroll();
    void ArrangeElements(bool resizeElements);
    void AlignElements();
    void ResetAnchors();
    void StartAutoArranging();
    void StopAutoArranging();
    void AssignElements();
    void SetupSwipeDetection();
    engine::Object* GetSelected(int& index) const;
    int FindNearestElement() const;
    float GetElementAngle(int index, bool absolute) const;
    float GetNormalizedElementAngle(int index, bool absolute) const;
    static float ProportionalAngle(float fullLength, float equivalentAngle, float targetLength);
    void CircularPosition(int index);
    static int ChildCount(const engine::Object& parent);

    // Properties.
    int CurrentSelectedIndex() const;
    void CurrentSelectedIndex(int value);
    engine::Object* CurrentSelectedObject() const;
    float ScrollAngle() const { return m_scrollAngle; }
    void ScrollAngle(float value);
    float NormalizedScrollAngle() const { return m_scrollAngle / 180; }
    const std::vector<engine::Handle<engine::RectTransform>>& Elements() const { return elements; }
    const std::vector<float>& ElementAngleOffset() const { return elementAngleOffset; }
    float Radius() const { return radius; }
    SwipeDetection* SwipeDetect();
    engine::CanvasGroup* ViewportCG();
    engine::Vec2 ElementsSize() const { return m_elementsSize; }
    void ElementsSize(engine::Vec2 v);
    float CircularFactor() const { return m_circularFactor; }
    void CircularFactor(float v);
    float DistanceOffset() const { return m_distanceOffset; }
    void DistanceOffset(float v);
    float DecelerationRate() const { return m_decelerationRate; }
    void DecelerationRate(float v);
    // The angle a constant-speed scroll moves in this frame.
    float TransitionSpeed() const;
    void TransitionSpeed(float v);
    float DragDelay() const { return m_dragDelay; }
    void DragDelay(float v);
    bool InfiniteScrolling() const { return m_layoutMode != LayoutMode::Linear && m_infiniteScrolling; }
    void InfiniteScrolling(bool v);
    bool InvertOrder() const { return m_invertOrder; }
    void InvertOrder(bool v);
    bool UseMargin() const { return m_useMargin; }
    void UseMargin(bool v);
    bool Rotate() const { return m_rotate; }
    void Rotate(bool v);
    float ElementPadding() const;
    void ElementPadding(float v);
    float ScrollAdditionalLimits() const;
    void ScrollAdditionalLimits(float v);
    Alignment AlignmentEnum() const { return m_alignment; }
    void AlignmentEnum(Alignment v);
    LayoutMode LayoutModeEnum() const { return m_layoutMode; }
    void LayoutModeEnum(LayoutMode v);
    Curvature CurvatureEnum() const { return m_curvature; }
    void CurvatureEnum(Curvature v);
    ResizeMode ResizeModeEnum() const { return m_resizeMode; }
    void ResizeModeEnum(ResizeMode v);
    SnapMode SnapModeEnum() const { return m_snapMode; }
    void SnapModeEnum(SnapMode v);
    bool AutoArranging() const { return m_autoArranging; }
    void AutoArranging(bool v) { m_autoArranging = v; }

    void awake() override;
    void start() override;
    void update() override;
    bool resting() const override;
    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerUp(engine::PointerEvent& e) override;
    void onBeginDrag(engine::PointerEvent& e) override;
    void onDrag(engine::PointerEvent& e) override;
    void onEndDrag(engine::PointerEvent& e) override;

private:
    engine::Sequence ScrollRoutine(bool inertiaEnd);
    engine::Sequence InertiaRoutine();
    void SetScrollingAngle(float step);
    void ResizeElements();
    void layoutAll();
    void moveIndicator(int index);
    void selectNearestRealtime();
    void setPagesHitTestable(bool on);
    void stopMovement();
    bool selectNext(int step);
    float axisOf(engine::Vec2 v) const;
    float extent(const engine::RectTransform& r) const;
    bool usable(const engine::PointerEvent& e) const;
    bool toViewport(engine::Vec2 screen, engine::Vec2& local) const;
    float now() const;
    float unscaledDt() const;
    int count() const { return static_cast<int>(elements.size()); }
    float lastOffset() const;
    bool swipesAsSet() const;
    template <class H, class F>
    void DoForParents(F action);

    std::vector<engine::Handle<engine::RectTransform>> elements;
    engine::Handle<SwipeDetection> m_swipeDetect;
    float radius = 0;
    float m_scrollAngle = 0;
    std::vector<float> elementAngleOffset;
    float startTime = 0, endTime = 0, dragTime = 0;
    int m_currentSelected = 0;
    engine::Vec2 startLocalCursor, lastLocalCursor, dragSpeed;
};

}  // namespace ondrel::Velmar
