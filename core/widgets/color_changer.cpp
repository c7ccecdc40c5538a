/*
 * Converts colours to hue, saturation and value and back, and uses this to give each page its own
 * hue. awake finds the view, start collects one image handle per page, and ChangeColors recomputes
 * the tints from originalColor, so repeated calls do not drift.
 */
#include "core/widgets/color_changer.h"

#include <algorithm>
#include <cmath>

#include "core/widgets/my_math.h"
#include "core/widgets/paged_scroll_rect.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ondrel::Velmar {

Hsv toHsv(engine::Color c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
    Hsv out{0, mx > 0 ? d / mx : 0, mx};
    if (d <= 0) return out;
    // Green gives 2, so a hue of 1/3; magenta gives -1, and Repeat wraps -1/6 to 5/6.
    float h = mx == c.r ? (c.g - c.b) / d : mx == c.g ? 2 + (c.b - c.r) / d : 4 + (c.r - c.g) / d;
    out.h = MyMath::Repeat(h / 6, 1.f);
    return out;
}

engine::Color fromHsv(Hsv hsv, float alpha) {
    const float h = MyMath::Repeat(hsv.h, 1.f) * 6;
    // The remainder keeps the index inside the table should h round up to 6.
    const int sector = static_cast<int>(std::floor(h)) % 6;
    const float f = h - std::floor(h), v = hsv.v, p = v * (1 - hsv.s), q = v * (1 - hsv.s * f),
                t = v * (1 - hsv.s * (1 - f));
    // Hue 0.5 gives sector 3 and f = 0, so q equals v and full saturation yields cyan. With
    // saturation 0, p, q and t equal v and the hue has no effect.
    const float rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    return {rgb[sector][0], rgb[sector][1], rgb[sector][2], alpha};
}

void ColorChanger::awake() { pagedView = engine::Handle<PagedScrollRect>(object().getComponent<PagedScrollRect>()); }

void ColorChanger::start() {
    if (!pagedView) return;
    elementsImage.clear();
    // A missing page still takes a slot, so that index i matches the view's element i.
    for (auto& page : pagedView->Elements())
        elementsImage.emplace_back(page ? page->object().getComponent<engine::Image>() : nullptr);
    ChangeColors();
}

void ColorChanger::ChangeColors() {
    if (!pagedView) return;
    const Hsv base = toHsv(originalColor);
    for (size_t i = 0; i < elementsImage.size(); ++i) {
        engine::Image* img = elementsImage[i].get();
        if (!img) continue;
        const float angle = std::fmod(pagedView->GetElementAngle(static_cast<int>(i), false), 90.f);
        // A page at 100 degrees keeps 10 and shifts the hue by 10/90; scrolling by 90 degrees
        // takes off half a turn.
        const float hue = MyMath::Repeat(base.h + angle / 90 - pagedView->ScrollAngle() / 180, 1.f);
        img->color = fromHsv({hue, base.s, base.v}, originalColor.a);
    }
}

}  // namespace ondrel::Velmar
