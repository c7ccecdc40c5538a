/*
 * Lays the viewport's children out on a row that spans 180 degrees and turns them all by one
 * shared angle, m_scrollAngle. AlignElements turns page sizes into a radius and one angle offset
 * per page, and CircularPosition adds an offset to the scroll angle to place a page, so page i is
 * centred when the angle equals minus its offset. Pointer and swipe handlers move the angle
 * directly or choose a page, then start InertiaRoutine or ScrollRoutine, which advance it frame by
 * frame. Both routines share isScrolling with the handlers: page requests return early while it is
 * set, so it must be cleared before one movement hands over to another.
 */
#include "core/widgets/paged_scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/widgets/change_check_callback.h"
#include "core/widgets/index_table_manager.h"
#include "core/widgets/my_math.h"
#include "core/widgets/swipe_detection.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace ondrel::Velmar {

using engine::Handle;
using engine::RectTransform;
using engine::Vec2;

namespace {
constexpr float kRadPerDeg = std::numbers::pi_v<float> / 180;
constexpr float kPi = std::numbers::pi_v<float>;
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

// ---- small helpers ---------------------------------------------------------

float PagedScrollRect::now() const { return static_cast<float>(app().time().unscaledTime); }
float PagedScrollRect::unscaledDt() const { return static_cast<float>(app().time().unscaledDeltaTime); }
float PagedScrollRect::axisOf(Vec2 v) const { return m_alignment == Alignment::Horizontal ? v.x : v.y; }
float PagedScrollRect::extent(const RectTransform& r) const { return axisOf(r.size()); }
// Reads the last page's entry by count, not by back(), because the table ends with an extra 180
// entry that belongs to no page.
float PagedScrollRect::lastOffset() const {
    return count() > 0 ? elementAngleOffset[static_cast<size_t>(count() - 1)] : 0.f;
}

// The first pointer with button 0 is the one accepted. With draggable off, every pointer handler
// stops here, while calls such as ScrollForward from code still work.
bool PagedScrollRect::usable(const engine::PointerEvent& e) const {
    return draggable && e.pointerId == 0 && e.button == 0;
}

bool PagedScrollRect::toViewport(Vec2 screen, Vec2& local) const {
    return viewport && viewport->screenToLocal(screen, local) && viewport->containsScreenPoint(screen);
}

int PagedScrollRect::ChildCount(const engine::Object& parent) { return static_cast<int>(parent.activeChildCount()); }

void PagedScrollRect::moveIndicator(int index) {
    if (indexTableManager) indexTableManager->MoveIndicator(index, m_invertOrder);
}

void PagedScrollRect::setPagesHitTestable(bool on) {
    if (engine::CanvasGroup* cg = ViewportCG()) cg->blocksRaycasts = on;
}

// A stopped routine never reaches the line that clears isScrolling, so it is cleared here;
// otherwise later page requests would be ignored for good.
void PagedScrollRect::stopMovement() {
    stopAllSequences();
    isScrolling = false;
}

// Runs the action on every enabled H of all ancestors, not just the nearest one. The component
// list is copied first, so a handler that adds or removes components cannot break the loop, and
// the shared pointers keep them alive meanwhile.
template <class H, class F>
void PagedScrollRect::DoForParents(F action) {
    for (engine::Object* p = object().parent(); p; p = p->parent())
        for (auto& c : std::vector<std::shared_ptr<engine::Component>>(p->components()))
            if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) action(*h);
}

// ---- properties ------------------------------------------------------------

int PagedScrollRect::CurrentSelectedIndex() const { return MyMath::Repeat(m_currentSelected, count()); }
// The value is wrapped into the row, which lets selectNext and InertiaRoutine pass -1 or count()
// when infinite scrolling goes past an end.
void PagedScrollRect::CurrentSelectedIndex(int value) { m_currentSelected = MyMath::Repeat(value, count()); }

engine::Object* PagedScrollRect::CurrentSelectedObject() const {
    if (count() == 0) return nullptr;
    const auto& h = elements[static_cast<size_t>(CurrentSelectedIndex())];
    return h ? &h->object() : nullptr;
}

// NaN is dropped because std::clamp would let it through, and it would then spread from the shared
// angle to every page's position.
void PagedScrollRect::ScrollAngle(float value) {
    if (!std::isnan(value)) m_scrollAngle = value;
}

SwipeDetection* PagedScrollRect::SwipeDetect() {
    if (!m_swipeDetect) m_swipeDetect = Handle<SwipeDetection>(object().getComponent<SwipeDetection>());
    return m_swipeDetect.get();
}

engine::CanvasGroup* PagedScrollRect::ViewportCG() {
    if (!viewport) return nullptr;
    engine::Object& v = viewport->object();
    if (auto* cg = v.getComponent<engine::CanvasGroup>()) return cg;
    return &v.addComponent<engine::CanvasGroup>();
}

void PagedScrollRect::ElementsSize(Vec2 v) {
    m_elementsSize = v;
    ArrangeElements(true);
}
void PagedScrollRect::CircularFactor(float v) {
    // m_circularFactor blends the layout from a flat row at 0 to a true arc at 1; CircularPosition
    // applies it.
    m_circularFactor = std::clamp(v, 0.f, 1.f);
    AlignElements();
}
void PagedScrollRect::DistanceOffset(float v) {
    m_distanceOffset = std::clamp(v, 0.f, 1.f);
    AlignElements();
}
void PagedScrollRect::DecelerationRate(float v) { m_decelerationRate = std::clamp(v, 0.01f, 0.9f); }
// Returns degrees for this frame, not the value given to the setter. With speed 5, three pages and
// a 0.02 s frame it is 5 * 180 / 3 * 0.02 = 6 degrees; with more pages each step shrinks along
// with the angle between pages.
float PagedScrollRect::TransitionSpeed() const {
    return count() > 0 ? m_transitionSpeed * 180 / static_cast<float>(count()) * unscaledDt() : 0.f;
}
void PagedScrollRect::TransitionSpeed(float v) { m_transitionSpeed = std::clamp(v, 0.1f, 10.f); }
void PagedScrollRect::DragDelay(float v) { m_dragDelay = std::clamp(v, 0.1f, 1.f); }
void PagedScrollRect::InfiniteScrolling(bool v) {
    if (m_layoutMode == LayoutMode::Linear) {
        engine::Log::write("Infinite Scrolling only works with Circular Layout Mode!");
        v = false;
    }
    m_infiniteScrolling = v;
    // Changing this setting also sends the view back to the first page, since ResetScroll zeroes
    // the selection and the angle.
    ResetScroll();
}
void PagedScrollRect::InvertOrder(bool v) {
    m_invertOrder = v;
    AlignElements();
}
void PagedScrollRect::UseMargin(bool v) {
    m_useMargin = v;
    AlignElements();
}
void PagedScrollRect::Rotate(bool v) {
    m_rotate = v;
    AlignElements();
}
// Clamped on reading too, because the field is public and can be set without going through the
// setter.
float PagedScrollRect::ElementPadding() const { return std::clamp(m_elementPadding, 0.f, 1000.f); }
void PagedScrollRect::ElementPadding(float v) {
    m_elementPadding = std::clamp(v, 0.f, 1000.f);
    AlignElements();
}
float PagedScrollRect::ScrollAdditionalLimits() const { return std::clamp(m_scrollAdditionalLimits, 0.f, 45.f); }
void PagedScrollRect::ScrollAdditionalLimits(float v) { m_scrollAdditionalLimits = std::clamp(v, 0.f, 45.f); }
void PagedScrollRect::AlignmentEnum(Alignment v) {
    m_alignment = v;
    AlignElements();
    SetupSwipeDetection();
}
void PagedScrollRect::LayoutModeEnum(LayoutMode v) {
    m_layoutMode = v;
    // Linear layout has no wrap-around, so the flag is dropped here; going back to Circular does
    // not restore it.
    if (v == LayoutMode::Linear) m_infiniteScrolling = false;
    ResetScroll();
    AlignElements();
}
void PagedScrollRect::CurvatureEnum(Curvature v) {
    m_curvature = v;
    ResetScroll();
    AlignElements();
}
void PagedScrollRect::ResizeModeEnum(ResizeMode v) {
    m_resizeMode = v;
    // Fitted pages have stretched anchors, so these are collapsed before a size is applied. In
    // Free mode nothing else sets a size, and the pages keep the one they had.
    if (v != ResizeMode::FitToViewport) ResetAnchors();
    ArrangeElements(true);
    ResetScroll();
}
void PagedScrollRect::SnapModeEnum(SnapMode v) {
    m_snapMode = v;
    SetupSwipeDetection();
}

// ---- layout ----------------------------------------------------------------

void PagedScrollRect::AssignElements() {
    if (viewport) {
        const int n = ChildCount(viewport->object());
        elements.resize(static_cast<size_t>(n));
        // Page i is viewport child i, counting every child from the first.
        for (int i = 0; i < n; ++i)
            elements[static_cast<size_t>(i)] = Handle<RectTransform>(
                &engine::rectOf(*viewport->object().child(static_cast<size_t>(i))));
    }
    // The offsets have to be rebuilt for the new page list before ResetScroll, whose layout pass
    // reads elementAngleOffset by page index.
    ArrangeElements(true);
    ResetScroll();
}

void PagedScrollRect::ArrangeElements(bool resizeElements) {
    // Guards against re-entry, should resizing or aligning lead back here.
    if (isArranging) return;
    isArranging = true;
    if (resizeElements) ResizeElements();
    AlignElements();
    isArranging = false;
}

void PagedScrollRect::ResizeElements() {
    for (auto& h : elements) {
        if (!h) continue;
        RectTransform& r = *h;
        if (m_resizeMode == ResizeMode::PresetSize) {
            r.setSize(m_elementsSize);
        } else if (m_resizeMode == ResizeMode::FitToViewport) {
            // Anchors at the corners with a zero sizeDelta make the page fill its parent, so it
            // follows later changes of the viewport's size.
            r.anchorMin = {0, 0};
            r.anchorMax = {1, 1};
            r.sizeDelta = {};
            r.anchoredPosition = {};
            r.changed = true;
        }
    }
}

void PagedScrollRect::ResetAnchors() {
    for (auto& h : elements) {
        if (!h) continue;
        // The size is read before the anchors move, because it depends on them. Once both anchors
        // meet in one point, sizeDelta alone is the size.
        const Vec2 s = h->size();
        h->anchorMin = h->anchorMax = {0.5f, 0.5f};
        h->sizeDelta = s;
        h->changed = true;
    }
}

// Walks the row adding up the distance between neighbouring centres, then scales the whole length
// to 180 degrees. Three pages of 100 in a viewport of 100 without padding give a total of 300, a
// radius of about 95.5 and offsets 0, 60 and 120. Call it after any change to sizes, padding or
// margins, since the scrolling code works from these offsets.
void PagedScrollRect::AlignElements() {
    if (!viewport) return;
    const int n = count();
    const float view = extent(*viewport);
    std::vector<float> distance(static_cast<size_t>(n));
    float total = 0;
    for (int i = 0; i < n; ++i) {
        RectTransform* page = elements[static_cast<size_t>(i)].get();
        // The last page is paired with the first, so the closing gap counts in the total even when
        // the view does not wrap.
        RectTransform* next = elements[static_cast<size_t>((i + 1) % n)].get();
        // A centred pivot makes the page turn about its own middle.
        if (page && m_layoutMode == LayoutMode::Circular && m_rotate) page->pivot = {0.5f, 0.5f};
        distance[static_cast<size_t>(i)] = total;
        const float own = page ? extent(*page) : 0, following = next ? extent(*next) : 0;
        total += ElementPadding() + own / 2 + following / 2;
        // The margin widens the spacing in proportion to the free room. With a view of 300 and
        // pages of 100, centres lie 50 + 50 + 100 = 200 apart. Fitted pages need none, as they
        // already lie a full view apart.
        if (m_useMargin && m_resizeMode == ResizeMode::PresetSize) total += (view - own) / 2;
        if (m_useMargin && m_resizeMode == ResizeMode::Free) total += view / 2;
    }
    radius = total / kPi;
    elementAngleOffset.assign(static_cast<size_t>(n + 1), 0.f);
    // Pages of no size: every offset stays 0 rather than 0 / 0.
    for (int i = 0; i < n; ++i) {
        if (radius > 0)
            elementAngleOffset[static_cast<size_t>(i)] = distance[static_cast<size_t>(i)] / radius / kRadPerDeg;
        CircularPosition(i);
        // Clears the flag that update polls, so this pass does not count as a change and trigger
        // another one on the next frame.
        if (auto& h = elements[static_cast<size_t>(i)]) h->changed = false;
    }
    // The extra entry stands for the first page again after a full turn, so an angle just before
    // the wrap finds it as the nearest. With no pages it is the table's sole entry.
    elementAngleOffset[static_cast<size_t>(n)] = 180;
}

void PagedScrollRect::CircularPosition(int index) {
    if (index < 0 || index >= count()) return;
    RectTransform* page = elements[static_cast<size_t>(index)].get();
    if (!page) return;
    const float offset = elementAngleOffset[static_cast<size_t>(index)];
    const bool circular = m_layoutMode == LayoutMode::Circular;
    // Linear mode forces the factor to 0, which reduces the position formula below to the plain
    // arc length.
    const float f = circular ? m_circularFactor : 0.f;
    const float a = circular ? MyMath::EnhancedRepeat(MyMath::EnhancedRepeat(m_scrollAngle, 180) + offset, 90)
                             : m_scrollAngle + offset;
    const float theta = m_invertOrder ? -a : a;
    const float t = theta * kRadPerDeg;
    // Interpolates between the arc length t * radius and its projection sin(t) * radius. At 30
    // degrees with radius 100 these are 52.4 and 50, so a factor of 0.5 gives 51.2.
    const float along = t * radius + (std::sin(t) * radius - t * radius) * f;
    engine::Object& o = page->object();
    if (circular) {
        // Zero for the centred page and growing toward the sides. At 60 degrees with radius 100
        // and factor 1 it is -50 for Concave and +50 for Convex.
        const float depth = f * static_cast<float>(m_curvature) * radius * (std::cos(t) - 1);
        o.transform.localPosition = {0, 0, depth + m_distanceOffset * radius};
    }
    // Vertical rows run downward, hence the -1; the drag code negates y to match.
    const Vec2 direction = m_alignment == Alignment::Horizontal ? Vec2{1, 0} : Vec2{0, -1};
    page->anchoredPosition = direction * along;
    o.transform.localRotationY = m_rotate && circular ? theta * static_cast<float>(m_curvature) * f : 0.f;
}

void PagedScrollRect::layoutAll() {
    for (int i = 0; i < count(); ++i) CircularPosition(i);
}

// Takes a length along the row, not an angle, and converts it by the radius. Without infinite
// scrolling the angle stays between minus the last offset and 0, widened by the additional limits:
// offsets 0, 60, 120 and a limit of 10 give -130 to 10.
void PagedScrollRect::SetScrollingAngle(float step) {
    if (!viewport || count() == 0) return;
    const float change = MyMath::AngleFromLength(step, radius);
    ScrollAngle(m_scrollAngle + (m_invertOrder ? -change : change));
    if (!InfiniteScrolling())
        m_scrollAngle = std::clamp(m_scrollAngle, -lastOffset() - ScrollAdditionalLimits(), ScrollAdditionalLimits());
    layoutAll();
}

// ---- queries ---------------------------------------------------------------

int PagedScrollRect::FindNearestElement() const {
    const int n = count();
    if (n == 0) return 0;
    if (!InfiniteScrolling()) {
        // At or beyond an end the answer is fixed; the wrapped search below could otherwise return
        // a page from the other end.
        if (m_scrollAngle <= -lastOffset()) return n - 1;
        if (m_scrollAngle >= 0) return 0;
    }
    int index = 0;
    // Turns the scroll angle into an offset to look up: at -60 it searches for 240 wrapped to 60.
    // With infinite scrolling the match can be the closing 180 entry, so the result may equal
    // count(); pass it through CurrentSelectedIndex before indexing with it.
    ExtensionMethods::NearestAbsolute(MyMath::Repeat(180 - m_scrollAngle, 180.f), elementAngleOffset, index);
    return index;
}

engine::Object* PagedScrollRect::GetSelected(int& index) const {
    index = CurrentSelectedIndex();
    return CurrentSelectedObject();
}

float PagedScrollRect::GetElementAngle(int index, bool absolute) const {
    const int n = count();
    if (n == 0) return 0;
    // An out-of-range index wraps in an infinite view and goes to the nearest end page otherwise,
    // so the lookup stays inside the table.
    index = InfiniteScrolling() ? MyMath::Repeat(index, n) : std::clamp(index, 0, n - 1);
    const float a = MyMath::EnhancedRepeat(elementAngleOffset[static_cast<size_t>(index)] + m_scrollAngle, 90);
    return absolute ? std::fabs(a) : a;
}

float PagedScrollRect::GetNormalizedElementAngle(int index, bool absolute) const {
    // The remainder maps exactly 90 degrees to 0, not to 1.
    return std::fmod(GetElementAngle(index, absolute), 90.f) / 90;
}

float PagedScrollRect::ProportionalAngle(float fullLength, float equivalentAngle, float targetLength) {
    return fullLength != 0 ? equivalentAngle * targetLength / fullLength : 0.f;
}

// ---- movements -------------------------------------------------------------

// One page on (+1) or back (-1) in the view's own order; false at an end.
bool PagedScrollRect::selectNext(int step) {
    const int n = count();
    if (n == 0) return false;
    // In inverted order the neighbour on the forward side has the lower index.
    if (m_invertOrder) step = -step;
    const int sel = CurrentSelectedIndex();
    const int to = sel + step;
    if (to >= 0 && to < n) {
        CurrentSelectedIndex(to);
        return true;
    }
    if (InfiniteScrolling()) CurrentSelectedIndex(to);
    return InfiniteScrolling();
}

void PagedScrollRect::ScrollForward() {
    // Ignored while a movement runs, a flick's inertia included.
    if (isScrolling) return;
    // A fast flick leaves the choice of page to InertiaRoutine, so nothing is selected here.
    if (std::fabs(axisOf(dragSpeed)) > minDragSpeed && inertia && dragTime < 0.05f) {
        StartInertia();
        return;
    }
    // Forgets the old drag, or a later request from code could be mistaken for a flick.
    dragSpeed = {};
    selectNext(+1);
    // Runs even when selectNext found no further page, which brings a page dragged off centre at
    // the end of the row back into place.
    StartScrolling(false);
}

void PagedScrollRect::ScrollBack() {
    if (isScrolling) return;
    if (std::fabs(axisOf(dragSpeed)) > minDragSpeed && inertia && dragTime < 0.05f) {
        StartInertia();
        return;
    }
    dragSpeed = {};
    selectNext(-1);
    StartScrolling(false);
}

// Unlike ScrollForward and ScrollBack, this interrupts a running movement. The index is clamped,
// so too large a value goes to the last page.
void PagedScrollRect::ScrollTo(int index) {
    stopMovement();
    m_scrollAngle = std::fmod(m_scrollAngle, 180.f);
    if (count() == 0) return;
    CurrentSelectedIndex(std::clamp(index, 0, count() - 1));
    StartScrolling(false);
}

// Jumps without animation and without raising onSelectionChange. The running movement is stopped
// even when the index is rejected.
void PagedScrollRect::InstantScrollTo(int index) {
    stopMovement();
    if (index < 0 || index >= count()) {
        engine::Log::write("InstantScrollTo fuera de las páginas: " + std::to_string(index));
        return;
    }
    CurrentSelectedIndex(index);
    m_scrollAngle = -elementAngleOffset[static_cast<size_t>(index)];
    moveIndicator(index);
    layoutAll();
}

void PagedScrollRect::SnapAtNearest() {
    if (isScrolling) return;
    CurrentSelectedIndex(FindNearestElement());
    StartScrolling(false);
}

void PagedScrollRect::SwipeCancel() {
    if (isScrolling) return;
    // A cancelled swipe settles on the nearest page in the snapping modes, but in Swipe mode
    // returns to the page already selected, however far it was dragged.
    if (m_snapMode == SnapMode::SnapToNearest || m_snapMode == SnapMode::Both)
        SnapAtNearest();
    else if (m_snapMode == SnapMode::Swipe)
        ScrollTo(CurrentSelectedIndex());
}

void PagedScrollRect::StartInertia() { startSequence(InertiaRoutine()); }
void PagedScrollRect::StartScrolling(bool inertiaEnd) { startSequence(ScrollRoutine(inertiaEnd)); }

// Centres the selected page, by transitionCurve or, after inertia, at constant speed. It must
// start with isScrolling clear, or it ends at once. Only the constant-speed branch raises
// onScrolling.
engine::Sequence PagedScrollRect::ScrollRoutine(bool inertiaEnd) {
    const int n = count();
    if (isScrolling || n == 0) co_return;
    isScrolling = true;
    if (!InfiniteScrolling()) {
        // An angle pulled past an end by the additional limits overrides the selection with that
        // end's page.
        if (m_scrollAngle < -lastOffset())
            CurrentSelectedIndex(n - 1);
        else if (m_scrollAngle > 0)
            CurrentSelectedIndex(0);
    }
    const int sel = CurrentSelectedIndex();
    // The page index changes now, at the start of the movement.
    moveIndicator(sel);
    const float offset = elementAngleOffset[static_cast<size_t>(sel)];
    // An infinite view takes its target relative to the current angle, so it can cross the seam
    // between last and first page instead of running back through the row. The target may
    // therefore lie outside the offsets, and the angle is reduced again at the end.
    const float target = InfiniteScrolling() ? m_scrollAngle - MyMath::EnhancedRepeat(offset + m_scrollAngle, 90)
                                             : -offset;
    if (!onSelectionChangeDelay) onSelectionChange.invoke(*this, CurrentSelectedObject());
    if (!inertiaEnd) {
        float time = 0;
        float amount = transitionCurve(0);
        const float from = m_scrollAngle;
        // The curve has to reach 1, or the loop and isScrolling never end. The default does so at
        // time 1, which at speed 5 takes 0.2 s. Curve values outside 0 to 1 are clamped for the
        // position.
        while (amount < 1) {
            time += m_transitionSpeed * unscaledDt();
            amount = transitionCurve(time);
            ScrollAngle(from + (target - from) * std::clamp(amount, 0.f, 1.f));
            layoutAll();
            co_await engine::nextFrame();
        }
    } else {
        while (m_scrollAngle != target) {
            const float stepAngle = TransitionSpeed();
            const float d = target - m_scrollAngle;
            // The last step assigns the target itself, which is what makes the exact float
            // comparison of the loop come true.
            ScrollAngle(std::fabs(d) <= stepAngle ? target : m_scrollAngle + (d > 0 ? stepAngle : -stepAngle));
            layoutAll();
            onScrolling.invoke(*this);
            co_await engine::nextFrame();
        }
    }
    if (onSelectionChangeDelay) onSelectionChange.invoke(*this, CurrentSelectedObject());
    m_scrollAngle = std::fmod(m_scrollAngle, 180.f);
    // Undoes the block that onEndDrag puts on the pages after a drag.
    setPagesHitTestable(true);
    isScrolling = false;
}

// Carries on a flick with fading speed, then hands over to a page scroll unless snapping is off.
// Listeners get onSelectionChange with null at the start, meaning that no page is selected for
// now.
engine::Sequence PagedScrollRect::InertiaRoutine() {
    if (count() == 0) co_return;
    isScrolling = true;
    float speed = m_alignment == Alignment::Horizontal ? dragSpeed.x : -dragSpeed.y;
    const float lower = -lastOffset() - ScrollAdditionalLimits(), upper = ScrollAdditionalLimits();
    dragSpeed = {};
    onSelectionChange.invoke(*this, nullptr);
    const float signed_ = m_invertOrder ? -speed : speed;
    const int direction = signed_ < 0 ? -1 : 1;
    for (;;) {
        if (speed == 0) {
            isScrolling = false;
            co_return;
        }
        // Raising the rate to the frame time makes the decay independent of the frame rate: at
        // 0.15, a speed of 40 is down to 6 after one second.
        speed *= std::pow(m_decelerationRate, unscaledDt());
        if (realtimeSelection && m_snapMode != SnapMode::None) selectNearestRealtime();
        if (!InfiniteScrolling() && (m_scrollAngle <= lower || m_scrollAngle >= upper) && m_snapMode != SnapMode::None)
            speed = std::copysign(TransitionSpeed(), speed);
        if (m_snapMode == SnapMode::None) {
            if (std::fabs(speed) < 1) {
                isScrolling = false;
                co_return;
            }
        } else if (std::fabs(MyMath::AngleFromLength(speed, radius)) <= TransitionSpeed()) {
            break;
        }
        SetScrollingAngle(speed);
        co_await engine::nextFrame();
    }
    // Must come before the calls below, because SnapAtNearest and ScrollRoutine both do nothing
    // while isScrolling is set.
    isScrolling = false;
    if (m_snapMode == SnapMode::Swipe || m_snapMode == SnapMode::Both) {
        // The angle falls as the view moves toward higher pages, hence the minus. With offsets 0,
        // 60, 120 and an angle of -70 still falling, the nearest page is 1, direction is -1 and
        // the target is page 2.
        int to = FindNearestElement() - direction;
        if (!InfiniteScrolling()) to = std::clamp(to, 0, count() - 1);
        CurrentSelectedIndex(to);
        StartScrolling(true);
    } else if (m_snapMode == SnapMode::SnapToNearest) {
        SnapAtNearest();
    }
}

void PagedScrollRect::selectNearestRealtime() {
    CurrentSelectedIndex(FindNearestElement());
    onSelectionChange.invoke(*this, CurrentSelectedObject());
    moveIndicator(CurrentSelectedIndex());
}

void PagedScrollRect::ResetScroll() {
    // Any movement is stopped before the state is zeroed, or its routine would write its own angle
    // again on the next frame.
    stopMovement();
    m_currentSelected = 0;
    m_scrollAngle = 0;
    setPagesHitTestable(true);
    SetScrollingAngle(0);
    if (count() > 0) onSelectionChange.invoke(*this, CurrentSelectedObject());
    moveIndicator(0);
}

// ---- swipes and auto arranging ---------------------------------------------

void PagedScrollRect::SetupSwipeDetection() {
    const bool swipes = m_snapMode == SnapMode::Swipe || m_snapMode == SnapMode::Both;
    SwipeDetection* s = SwipeDetect();
    if (!s && swipes) {
        s = &object().addComponent<SwipeDetection>();
        m_swipeDetect = Handle<SwipeDetection>(s);
    } else if (s && !swipes) {
        object().removeComponent(*s);
        m_swipeDetect = {};
        return;
    }
    if (!s) return;
    s->viewport = viewport;
    if (!s->isActiveAndEnabled()) return;
    const bool horizontal = m_alignment == Alignment::Horizontal;
    auto swipe = [&](Swipe id, void (PagedScrollRect::*fn)()) {
        SwipeEvent ev;
        ev.eventID = id;
        ev.callback.bind(*this, [fn](PagedScrollRect& p) {
            if (p.draggable) (p.*fn)();
        });
        return ev;
    };
    // Cleared first so that repeated setup, as after a change of alignment, does not bind a swipe
    // twice.
    s->swipeEvents.clear();
    // Swiping left or up pulls the following page into view, so it means forward.
    s->swipeEvents.push_back(swipe(horizontal ? Swipe::Left : Swipe::Up, &PagedScrollRect::ScrollForward));
    s->swipeEvents.push_back(swipe(horizontal ? Swipe::Right : Swipe::Down, &PagedScrollRect::ScrollBack));
    s->swipeEvents.push_back(swipe(Swipe::Cancel, &PagedScrollRect::SwipeCancel));
}

void PagedScrollRect::StartAutoArranging() {
    m_autoArranging = true;
    ArrangeElements(true);
    auto callback = [](engine::Object& o) {
        auto* c = o.getComponent<ChangeCheckCallback>();
        if (!c) c = &o.addComponent<ChangeCheckCallback>();
        c->setEnabled(true);
    };
    for (auto& h : elements)
        if (h) callback(h->object());
    if (viewport) callback(viewport->object());
}

void PagedScrollRect::StopAutoArranging() {
    m_autoArranging = false;
    for (auto& h : elements)
        if (h)
            if (auto* c = h->object().getComponent<ChangeCheckCallback>()) c->setEnabled(false);
}

// ---- lifecycle -------------------------------------------------------------

void PagedScrollRect::awake() {
    if (!SwipeDetect() && m_snapMode == SnapMode::Swipe)
        m_swipeDetect = Handle<SwipeDetection>(&object().addComponent<SwipeDetection>());
    if (viewport && ChildCount(viewport->object()) > 0) {
        m_currentSelected = 0;
        isScrolling = isArranging = false;
        AssignElements();
        setPagesHitTestable(true);
        moveIndicator(0);
    }
    SetupSwipeDetection();
    if (m_autoArranging) StopAutoArranging();
}

// The indicator's dots exist only once the row is enabled: place it again.
void PagedScrollRect::start() {
    if (!isScrolling) moveIndicator(CurrentSelectedIndex());
}

void PagedScrollRect::update() {
    if (!isScrolling) {
        const bool swipes = m_snapMode == SnapMode::Swipe || m_snapMode == SnapMode::Both;
        // Keeps the component in line with m_snapMode even when the field was set directly;
        // resting tests the same conditions and has to change along with this method.
        SwipeDetection* s = SwipeDetect();
        if (!s && swipes) {
            SetupSwipeDetection();
        } else if (s && !swipes) {
            engine::Log::write("Cannot use SwipeDetection while not in Swipe mode");
            object().removeComponent(*s);
            m_swipeDetect = {};
        }
    }
    if (!viewport) return;
    // Adding or removing an active page at run time rebuilds the list and returns the view to the
    // first page.
    if (ChildCount(viewport->object()) != count()) AssignElements();
    if (!m_autoArranging) return;
    bool changed = viewport->changed;
    for (auto& h : elements) changed = changed || (h && h->changed);
    if (!changed) return;
    AlignElements();
    // AlignElements clears the pages' flags but not the viewport's; left set, it would cause an
    // alignment every frame and keep resting false.
    viewport->changed = false;
}

// Nothing for update to do: the swipe detection matches the snap mode, the
// pages are those of the viewport, and no page moved that auto arranging
// would align.
bool PagedScrollRect::resting() const {
    if (!isScrolling && !swipesAsSet()) return false;
    if (!viewport) return true;
    if (ChildCount(viewport->object()) != count()) return false;
    if (!m_autoArranging) return true;
    if (viewport->changed) return false;
    return std::none_of(elements.begin(), elements.end(), [](const auto& h) { return h && h->changed; });
}

bool PagedScrollRect::swipesAsSet() const {
    const bool swipes = m_snapMode == SnapMode::Swipe || m_snapMode == SnapMode::Both;
    // Looks the component up without caching it, since SwipeDetect stores what it finds and cannot
    // be called from a const method.
    const bool has = m_swipeDetect || object().getComponent<SwipeDetection>();
    return swipes == has;
}

// ---- pointer ---------------------------------------------------------------

void PagedScrollRect::onPointerDown(engine::PointerEvent& e) {
    if (!usable(e) || !viewport || !viewport->containsScreenPoint(e.position)) return;
    pointerDown = true;
    // Zero marks a press without a drag, which onPointerUp checks.
    dragTime = 0;
    // A press catches the moving view and selects whichever page is nearest at that moment.
    if (isScrolling) {
        stopMovement();
        CurrentSelectedIndex(FindNearestElement());
    }
}

void PagedScrollRect::onPointerUp(engine::PointerEvent& e) {
    if (!usable(e)) return;
    // Recentres after a press that may have stopped a movement between two pages; after a drag,
    // onEndDrag settles the view instead.
    if (pointerDown && m_snapMode != SnapMode::None && dragTime == 0) SnapAtNearest();
}

void PagedScrollRect::onBeginDrag(engine::PointerEvent& e) {
    if (!usable(e)) return;
    const Vec2 moved = e.position - e.pressPosition;
    const bool horizontal = m_alignment == Alignment::Horizontal;
    // A drag mostly across this view's axis is also passed to the ancestors, so a scroll view
    // around this one can follow it. The part along the axis still scrolls here.
    routeToParent = horizontal ? std::fabs(moved.y) > std::fabs(moved.x) : std::fabs(moved.x) > std::fabs(moved.y);
    if (routeToParent) DoForParents<engine::IBeginDragHandler>([&](auto& h) { h.onBeginDrag(e); });
    // Stays false when the drag starts outside the viewport, and onDrag then ignores the rest of
    // it.
    pointerDown = false;
    if (!toViewport(e.position, startLocalCursor)) return;
    dragTime = 0;
    dragSpeed = {};
    startTime = now();
    pointerDown = true;
    setPagesHitTestable(true);
}

void PagedScrollRect::onDrag(engine::PointerEvent& e) {
    if (!usable(e)) return;
    if (routeToParent) DoForParents<engine::IDragHandler>([&](auto& h) { h.onDrag(e); });
    if (!pointerDown || !viewport || isScrolling) return;
    if (!viewport->screenToLocal(e.position, lastLocalCursor)) return;
    // Only the distance since the previous drag event, damped by the delay: at 0.5 a finger step
    // of 60 moves the row by 30.
    const Vec2 movement = (lastLocalCursor - startLocalCursor) * (1 - m_dragDelay);
    endTime = now();
    dragTime = endTime - startTime;
    // Length per frame, the unit minDragSpeed is compared in. A movement of 30 within 0.02 s at a
    // 0.02 s frame gives 30, above the minimum of 20.
    dragSpeed = movement / dragTime * unscaledDt();
    // Two events at the same time divide by zero, giving infinity or NaN.
    if (!finite(dragSpeed)) dragSpeed = {};
    SetScrollingAngle(m_alignment == Alignment::Horizontal ? movement.x : -movement.y);
    startLocalCursor = lastLocalCursor;
    startTime = now();
    onScrolling.invoke(*this);
    if (realtimeSelection && m_snapMode == SnapMode::SnapToNearest) selectNearestRealtime();
}

void PagedScrollRect::onEndDrag(engine::PointerEvent& e) {
    if (!usable(e)) return;
    if (routeToParent) {
        DoForParents<engine::IEndDragHandler>([&](auto& h) { h.onEndDrag(e); });
        routeToParent = false;
        SwipeCancel();
        return;
    }
    if (!pointerDown || !viewport || !viewport->screenToLocal(e.position, lastLocalCursor)) return;
    endTime = now();
    // startTime was reset by the last drag event, so this is the pause before release. Holding
    // still for 0.05 s or longer prevents inertia.
    dragTime = endTime - startTime;
    // In Swipe and Both modes the callbacks bound in SetupSwipeDetection finish the drag instead.
    if (m_snapMode == SnapMode::SnapToNearest || m_snapMode == SnapMode::None) {
        if (std::fabs(axisOf(dragSpeed)) > minDragSpeed && inertia && dragTime < 0.05f)
            StartInertia();
        else if (m_snapMode == SnapMode::SnapToNearest)
            SnapAtNearest();
    }
    // Until a page scroll ends, a new drag starts or the view is reset.
    setPagesHitTestable(false);
}

}  // namespace ondrel::Velmar
