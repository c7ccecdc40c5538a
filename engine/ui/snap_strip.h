#pragma once
// A snap-to-panel strip: a row of panels (the active children of a scroll
// area's content) that always comes to rest with one panel centred in the
// viewport. Code goes to a panel (clamped), to the next or the previous
// one; a drag of the scroll area ends with a short glide to the nearest
// panel, or one panel on when the drag went far enough that way. The
// target panel is a 0-based index; onPanelChanged fires when it changes.
// With swipes off the scroll area is disabled, so drags do nothing and
// taps on the panels stay plain taps.
//
// The strip lays the panels out itself: each `panelWidth` wide (0: the
// viewport's width), `spacing` apart, centred vertically in the content.
#include "engine/core/handle.h"
#include "engine/ui/events.h"

namespace engine {

class ScrollRect;

class SnapStrip : public Component {
public:
    Handle<ScrollRect> scrollRect;  // looked up on this object or below when empty
    float panelWidth = 0;
    float spacing = 0;
    float glideTime = 0.25f;      // seconds of the glide to a panel
    float swipeThreshold = 0.2f;  // share of a panel a drag must move to go one on
    Event<int> onPanelChanged;

    int panelCount() const;
    int currentPanel() const { return target_; }
    // Glides to the panel, clamped to the panels there are.
    void goToPanel(int index);
    // Puts the panel in place at once.
    void jumpToPanel(int index);
    void nextPanel() { goToPanel(target_ + 1); }
    void previousPanel() { goToPanel(target_ - 1); }
    bool gliding() const { return gliding_; }

    bool swipesEnabled() const { return swipes_; }
    void setSwipesEnabled(bool on);

    // Places the panels and sizes the content; runs by itself when the
    // number of panels changes.
    void layoutPanels();

    void start() override;
    void update() override;
    // Not gliding, its panels laid out, no drag begun or ended.
    bool resting() const override;

private:
    ScrollRect* scroll();
    float positionOf(int index) const;  // normalized position that centres the panel
    float panelsAt() const;             // current position in panels
    int clampIndex(int index) const;
    void setTarget(int index);
    void setPosition(float normalized);
    void dragEnded();

    int target_ = 0;
    bool swipes_ = true;
    bool gliding_ = false;
    bool wasDragging_ = false;
    float glideFrom_ = 0, glideElapsed_ = 0;
    float dragStartPanels_ = 0;
    int laidOutCount_ = -1;
};

}  // namespace engine
