/*
 * Lays panels out in a row inside a scroll area and moves the area's normalized position so that
 * one of them sits in the middle. update does the running work: it lays out again when the number
 * of active panels differs from laidOutCount_, finds the start and end of a drag by comparing with
 * the last frame, and advances the glide. goToPanel only sets the target and the glide's starting
 * point; later updates do the moving. Positions come in two units, normalized 0..1 and panels, and
 * multiplying by n - 1 turns the first into the second.
 */
#include "engine/ui/snap_strip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {
namespace {

float easeOut(float t) {
    // Cubic ease-out, fast at first and slow into the target: t = 0.5 gives 1 - 0.125 = 0.875. The
    // clamp makes a frame that overshoots the end return exactly 1.
    float u = 1 - std::clamp(t, 0.f, 1.f);
    return 1 - u * u * u;
}

}  // namespace

ScrollRect* SnapStrip::scroll() {
    if (!scrollRect) scrollRect = Handle<ScrollRect>(object().getComponentInChildren<ScrollRect>(true));
    return scrollRect.get();
}

int SnapStrip::panelCount() const {
    ScrollRect* s = scrollRect.get();
    if (!s || !s->content) return 0;
    return static_cast<int>(s->content->object().activeChildCount());
}

// The inner max keeps the upper bound at 0 when there are no panels, where it would otherwise be
// -1.
int SnapStrip::clampIndex(int index) const { return std::clamp(index, 0, std::max(0, panelCount() - 1)); }

float SnapStrip::positionOf(int index) const {
    int n = panelCount();
    // Of five panels, index 3 sits at 3 / 4 = 0.75. A single panel has nowhere to scroll to, and n
    // - 1 would be zero.
    return n > 1 ? static_cast<float>(index) / static_cast<float>(n - 1) : 0.f;
}

float SnapStrip::panelsAt() const {
    int n = panelCount();
    ScrollRect* s = scrollRect.get();
    return s && n > 1 ? s->horizontalNormalizedPosition() * static_cast<float>(n - 1) : 0.f;
}

void SnapStrip::layoutPanels() {
    ScrollRect* s = scroll();
    if (!s || !s->content) return;
    RectTransform* view = s->viewport ? s->viewport.get() : &rectOf(s->object());
    const Vec2 viewSize = view->size();
    const float width = panelWidth > 0 ? panelWidth : viewSize.x;
    const float step = width + spacing;
    RectTransform& content = *s->content;
    const int n = panelCount();
    s->horizontal = true;
    s->vertical = false;
    content.anchorMin = content.anchorMax = {0, 0.5f};
    content.pivot = {0, 0.5f};
    // One viewport plus a step for each further panel, so the scrollable distance is step * (n -
    // 1) and positionOf holds for any panel width. Five 400 wide panels in a 400 wide viewport
    // with no spacing make 2000.
    content.sizeDelta = {viewSize.x + step * static_cast<float>(std::max(0, n - 1)), viewSize.y};
    content.changed = true;
    int i = 0;
    for (auto& child : content.object().children()) {
        if (!child->activeSelf()) continue;
        RectTransform& r = rectOf(*child);
        // Read before the anchors change, since they take part in the size. The panel keeps its
        // height and only its width is set.
        const float height = r.size().y;
        r.anchorMin = r.anchorMax = {0, 0.5f};
        r.pivot = {0.5f, 0.5f};
        // i counts active children only, so a hidden panel leaves no gap in the row.
        r.anchoredPosition = {viewSize.x / 2 + step * static_cast<float>(i++), 0};
        r.sizeDelta = {width, height};
        r.changed = true;
    }
    // Stored before setTarget, because a listener that calls goToPanel from there would otherwise
    // find the old count and lay out again. setTarget then clamps the target to the panels that
    // are left.
    laidOutCount_ = n;
    setTarget(target_);
}

void SnapStrip::setTarget(int index) {
    index = clampIndex(index);
    if (index == target_) return;
    target_ = index;
    onPanelChanged.invoke(*this, target_);
}

void SnapStrip::setPosition(float normalized) {
    if (ScrollRect* s = scroll()) s->setHorizontalNormalizedPosition(normalized);
}

void SnapStrip::goToPanel(int index) {
    // The position read below is relative to the content's width, so the layout has to be up to
    // date first.
    if (panelCount() != laidOutCount_) layoutPanels();
    if (panelCount() == 0) return;
    setTarget(index);
    ScrollRect* s = scroll();
    // Starting from where the content is now lets a call in mid-glide change course without a
    // jump.
    glideFrom_ = s ? s->horizontalNormalizedPosition() : 0;
    glideElapsed_ = 0;
    gliding_ = true;
}

void SnapStrip::jumpToPanel(int index) {
    if (panelCount() != laidOutCount_) layoutPanels();
    if (panelCount() == 0) return;
    setTarget(index);
    gliding_ = false;
    setPosition(positionOf(target_));
}

void SnapStrip::setSwipesEnabled(bool on) {
    swipes_ = on;
    if (ScrollRect* s = scroll()) s->setEnabled(on);
}

void SnapStrip::start() {
    if (ScrollRect* s = scroll()) s->setEnabled(swipes_);
    if (laidOutCount_ != panelCount()) {
        layoutPanels();
        // A glide asked for before start is left to run; otherwise the strip opens directly on its
        // target.
        if (!gliding_) setPosition(positionOf(target_));
    }
}

// Where the drag ends: the nearest panel, or one on from the panel the drag
// started at when it moved far enough that way.
void SnapStrip::dragEnded() {
    const float now = panelsAt();
    const int from = static_cast<int>(std::lround(dragStartPanels_));
    int to = static_cast<int>(std::lround(now));
    const float moved = now - dragStartPanels_;
    // The drag would round back to its own panel, so its direction decides. With the default
    // threshold, 1 to 1.3 goes on to 2 and 1 to 1.1 returns to 1. goToPanel clamps a step past
    // either end.
    if (to == from && std::fabs(moved) > swipeThreshold) to = from + (moved > 0 ? 1 : -1);
    goToPanel(to);
}

void SnapStrip::update() {
    ScrollRect* s = scroll();
    if (!s) return;
    if (panelCount() != laidOutCount_) {
        layoutPanels();
        // The content's width has changed, so the old normalized position no longer fits: panel 4
        // is at 1 among five panels but at 0.8 among six. This also ends a running glide.
        jumpToPanel(target_);
    }
    const bool dragging = s->isDragging();
    if (dragging && !wasDragging_) {
        // A glide left running would pull the content against the pointer.
        gliding_ = false;
        dragStartPanels_ = panelsAt();
    }
    if (!dragging && wasDragging_) dragEnded();
    wasDragging_ = dragging;
    if (!gliding_) return;
    glideElapsed_ += static_cast<float>(app().time().unscaledDeltaTime);
    // A glide time of 0 puts the panel in place in this frame, without a division.
    const float t = glideTime > 0 ? glideElapsed_ / glideTime : 1.f;
    const float to = positionOf(target_);
    setPosition(glideFrom_ + (to - glideFrom_) * easeOut(t));
    if (t >= 1) gliding_ = false;
}

bool SnapStrip::resting() const {
    const ScrollRect* s = scrollRect.get();
    if (!s) return !object().getComponentInChildren<ScrollRect>(true);
    // A drag flag unlike the last frame's means a start or an end that update has yet to handle.
    return !gliding_ && panelCount() == laidOutCount_ && s->isDragging() == wasDragging_;
}

}  // namespace engine
