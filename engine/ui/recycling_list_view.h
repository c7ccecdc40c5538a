#pragma once
// A vertical list of many items drawn with a few rows. The rows are copies
// of one template, made as the view needs them, children of the scroll
// area's content and named "0", "1", ... by their place in the pool; each
// shows the item its place gives. Whenever a row takes another item (and
// when the item count changes), every component of the row that is an
// IListRow gets onUpdateItem with the item's index.
#include <optional>

#include "engine/core/handle.h"
#include "engine/ui/events.h"

namespace engine {

class Object;
class ScrollRect;

struct IListRow {
    virtual ~IListRow() = default;
    virtual void onUpdateItem(int index) = 0;
};

class RecyclingListView : public Component {
public:
    Handle<ScrollRect> scrollRect;  // its content holds the rows
    Handle<Object> rowTemplate;     // kept inactive
    float rowHeight = 100;
    float spacing = 0;
    int spareRows = 1;    // rows made beyond those the view can show at once
    int minimumRows = 0;  // rows made for any list with items (those without one switched off)
    // Room after the last item so that it too can scroll up to the view's top.
    bool lastReachesTop = false;

    int itemCount() const { return itemCount_; }
    void setItemCount(int n);
    // Shows the item at the top (as far as the list goes).
    void scrollTo(int index);
    // 1 at the top, 0 at the bottom (the scroll area's vertical position).
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v);
    // Rows made so far (shown or not).
    int rowCount() const { return static_cast<int>(rows_.size()); }

    void start() override;
    void lateUpdate() override;
    // While the rows shown are those of the scroll position, view and count
    // they were last placed for.
    bool resting() const override;

private:
    float stride() const { return rowHeight + spacing; }
    float viewHeight() const;
    float contentHeight() const;
    void refresh(bool force);
    void place(int slot, int item, bool force);

    int itemCount_ = 0;
    struct Placed {
        float offset, view;
        int count;
        bool operator==(const Placed&) const = default;
    };
    std::optional<Placed> placed_;  // what the rows were last placed for
    std::optional<Placed> placing() const;
    std::vector<Handle<Object>> rows_;
    std::vector<int> shown_;  // item each row shows, -1 for none
};

}  // namespace engine
