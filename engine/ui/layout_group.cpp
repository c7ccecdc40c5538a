#include "engine/ui/layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/core/app.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

float& ref(Vec2& v, int i) { return i == 0 ? v.x : v.y; }
float get(Vec2 v, int i) { return i == 0 ? v.x : v.y; }

// Fractions of free space left of / below the children.
Vec2 alignmentFractions(ChildAlignment a) {
    int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, 1.f - (i / 3) * 0.5f};
}

// A child's size and placement worked out from the group's rect, which is
// the child's parent rect: one walk up the tree per group, not several per
// child (every group is laid out every frame).
struct ChildFrame {
    Rect parent;

    Vec2 parentSize() const { return {parent.w, parent.h}; }
    Vec2 size(const RectTransform& c) const { return c.sizeIn(parentSize()); }

    void resize(RectTransform& c, Vec2 size) const {
        Vec2 delta = size - c.spanIn(parentSize());
        if (delta == c.sizeDelta) return;
        c.sizeDelta = delta;
        c.changed = true;
    }
    void placeLowerLeft(RectTransform& c, Vec2 lowerLeft) const {
        Vec2 pos = lowerLeft + Vec2::scale(size(c), c.pivot) - c.anchorPointIn(parent);
        if (pos == c.anchoredPosition) return;
        c.anchoredPosition = pos;
        c.changed = true;
    }
};

}  // namespace

void LayoutGroup::apply() {
    Rect r = rectOf(object()).rect();
    const ChildFrame frame{r};
    Vec2 areaMin{r.x + padding.left, r.y + padding.bottom};
    Vec2 areaSize{r.w - padding.left - padding.right, r.h - padding.top - padding.bottom};
    std::vector<RectTransform*> children;
    for (auto& c : object().children())
        if (c->activeSelf() && c->alive() && !c->pendingDestroy())
            if (auto* rt = c->getComponent<RectTransform>()) children.push_back(rt);
    if (children.empty()) return;

    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    Vec2 cell = useCellSize ? cellSize : Vec2{};
    if (equalCells) {
        // A rect smaller than its padding and spacing gives empty cells, never negative ones.
        float n = static_cast<float>(children.size());
        cell = areaSize;
        ref(cell, main) = (get(areaSize, main) - spacing * (n - 1)) / n;
        cell = {std::max(cell.x, 0.f), std::max(cell.y, 0.f)};
        for (auto* c : children) frame.resize(*c, cell);
    }
    bool fixedSlots = useCellSize || equalCells;
    auto slotOf = [&](RectTransform* c) { return fixedSlots ? cell : frame.size(*c); };
    float total = spacing * (children.size() - 1);
    for (auto* c : children) total += get(slotOf(c), main);

    Vec2 align = alignmentFractions(childAlignment);
    // Rows run left to right, columns top to bottom.
    float free = get(areaSize, main) - total;
    float cursor = vertical_ ? get(areaMin, 1) + get(areaSize, 1) - free * (1 - align.y)
                             : get(areaMin, 0) + free * align.x;
    for (auto* c : children) {
        Vec2 slot = slotOf(c), size = frame.size(*c), lowerLeft;
        float slotStart = vertical_ ? cursor - slot.y : cursor;
        ref(lowerLeft, main) = slotStart + (get(slot, main) - get(size, main)) / 2;
        float crossStart = get(areaMin, cross) + (get(areaSize, cross) - get(slot, cross)) * get(align, cross);
        ref(lowerLeft, cross) = crossStart + (get(slot, cross) - get(size, cross)) / 2;
        frame.placeLowerLeft(*c, lowerLeft);
        float step = get(slot, main) + spacing;
        cursor += vertical_ ? -step : step;
    }
}

void LayoutGroup::awake() { app().track(kTrackKind, *this); }
void LayoutGroup::onDestroy() { app().untrack(kTrackKind, *this); }

void LayoutGroup::applyAll(const App& app) {
    // By index: a layout pass creates nothing, but stay safe if it did.
    const auto& groups = app.tracked(kTrackKind);
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i]->isActiveAndEnabled()) static_cast<LayoutGroup*>(groups[i])->apply();
}

}  // namespace engine
