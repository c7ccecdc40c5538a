/*
 * Shows a long vertical list through a small pool of rows, giving rows new items as the content
 * scrolls. Calls that change the count or the position lead to refresh(), as does lateUpdate(); it
 * records what placing() reports, grows the pool when needed and hands each slot its item through
 * place(). The pool does not shrink: surplus rows are switched off. resting() compares that record
 * with the present state.
 */
#include "engine/ui/recycling_list_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

void RecyclingListView::start() { refresh(true); }

float RecyclingListView::viewHeight() const {
    if (!scrollRect) return 0;
    const RectTransform* v = scrollRect->viewport ? scrollRect->viewport.get() : &rectOf(scrollRect->object());
    return v->size().y;
}

float RecyclingListView::contentHeight() const {
    if (itemCount_ == 0) return 0;
    const float rows = itemCount_ * rowHeight + (itemCount_ - 1) * spacing;
    // The extra room lets the last row rise to the view's top: two rows of 100 without spacing in
    // a view of 300 give 200 + 200, so the scroll range is 100, the offset of row 1.
    return lastReachesTop ? rows + std::max(0.f, viewHeight() - rowHeight) : rows;
}

void RecyclingListView::setItemCount(int n) {
    itemCount_ = std::max(0, n);
    if (scrollRect && scrollRect->content) {
        RectTransform& c = *scrollRect->content;
        c.anchorMin = {0, 1};
        c.anchorMax = {1, 1};
        c.pivot = {0.5f, 1};
        c.sizeDelta = {0, contentHeight()};
        const float most = std::max(0.f, contentHeight() - viewHeight());
        c.anchoredPosition.y = std::clamp(c.anchoredPosition.y, 0.f, most);
    }
    refresh(true);
}

void RecyclingListView::scrollTo(int index) {
    if (!scrollRect || !scrollRect->content) return;
    scrollRect->stopMovement();
    const float most = std::max(0.f, contentHeight() - viewHeight());
    scrollRect->content->anchoredPosition.y = std::clamp(std::max(0, index) * stride(), 0.f, most);
    refresh(false);
}

float RecyclingListView::verticalNormalizedPosition() const {
    return scrollRect ? scrollRect->verticalNormalizedPosition() : 1;
}

void RecyclingListView::setVerticalNormalizedPosition(float v) {
    if (scrollRect) scrollRect->setVerticalNormalizedPosition(v);
    refresh(false);
}

void RecyclingListView::lateUpdate() { refresh(false); }

std::optional<RecyclingListView::Placed> RecyclingListView::placing() const {
    // A positive stride is required here because refresh() divides by it.
    if (!scrollRect || !scrollRect->content || !rowTemplate || stride() <= 0) return std::nullopt;
    return Placed{std::max(0.f, scrollRect->content->anchoredPosition.y), viewHeight(), itemCount_};
}

bool RecyclingListView::resting() const { return placing() == placed_; }

void RecyclingListView::refresh(bool force) {
    placed_ = placing();
    if (!placed_) return;
    const float offset = placed_->offset;
    const int first = static_cast<int>(std::floor(offset / stride()));
    const int visible = static_cast<int>(std::ceil(viewHeight() / stride())) + std::max(0, spareRows);
    const int pool = std::min(itemCount_, visible);
    const int made = itemCount_ > 0 ? std::max(pool, minimumRows) : pool;
    while (static_cast<int>(rows_.size()) < made) {
        Object& row = app().instantiate(*rowTemplate, &scrollRect->content->object());
        row.setName(std::to_string(rows_.size()));
        rows_.emplace_back(&row);
        shown_.push_back(-1);
    }
    for (int slot = 0; slot < static_cast<int>(rows_.size()); ++slot) {
        int item = -1;
        if (slot < pool) {
            // The item of this slot among first .. first + pool - 1.
            const int base = first - first % pool;
            // With pool 4 and first 50 the base is 48: slots 0 and 1 would get 48 and 49, already
            // scrolled out, so they move on to 52 and 53, while slots 2 and 3 keep 50 and 51.
            // Scrolling by one row thus changes one slot.
            item = base + slot;
            if (item < first) item += pool;
            if (item >= itemCount_) item = -1;
        }
        place(slot, item, force);
    }
}

void RecyclingListView::place(int slot, int item, bool force) {
    Object* row = rows_[static_cast<size_t>(slot)].get();
    if (!row) return;
    row->setActive(item >= 0);
    if (item < 0) {
        // Forgetting the item makes the row's components get onUpdateItem again when it comes
        // back, even for the same index.
        shown_[static_cast<size_t>(slot)] = -1;
        return;
    }
    RectTransform& r = rectOf(*row);
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    r.sizeDelta = {0, rowHeight};
    r.anchoredPosition = {0, -item * stride()};
    // The placement above runs even for an unchanged item; only the onUpdateItem calls are
    // skipped.
    if (!force && shown_[static_cast<size_t>(slot)] == item) return;
    shown_[static_cast<size_t>(slot)] = item;
    for (const auto& c : row->components())
        if (auto* l = dynamic_cast<IListRow*>(c.get())) l->onUpdateItem(item);
}

}  // namespace engine
