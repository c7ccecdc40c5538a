/*
 * Sets tick size, tick colour and label pose on one axis entry. The handles may be empty, so each
 * setter skips a missing tick or label.
 */
#include "charts/x_axis_item.h"

#include "charts/chart_helper.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel::charts {

void XAxisItem::SetTickSize(float x, float y) { SetTickSize(engine::Vec2{x, y}); }

void XAxisItem::SetTickSize(engine::Vec2 size) {
    for (auto* tick : {&tickLeft, &tickCenter, &tickRight})
        if (auto* image = tick->get()) image->rect().setSize(size);
}

void XAxisItem::SetTickColor(engine::Color c) {
    for (auto* tick : {&tickLeft, &tickCenter, &tickRight})
        if (auto* image = tick->get()) image->color = c;
}

void XAxisItem::UseLongLabel(bool u, float offset) {
    engine::Text* text = label.get();
    if (!text) return;
    engine::RectTransform& r = text->rect();
    // The pivot is both hanging point and turning centre: right-middle for the 45 degree label,
    // top-centre for the level one. An offset of 10 puts it at y -10 either way.
    r.pivot = u ? engine::Vec2{1, 0.5f} : engine::Vec2{0.5f, 1};
    r.anchoredPosition = {0, -offset};
    r.changed = true;
    text->object().transform.localRotationZ = u ? 45.f : 0.f;
}

void XAxisItem::remap(const engine::CloneMap& map) {
    label.remap(map);
    tickLeft.remap(map);
    tickCenter.remap(map);
    tickRight.remap(map);
}

}  // namespace ondrel::charts
