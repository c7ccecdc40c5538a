/*
 * Splits the border around a rect into four strips; the lower and upper ones take the corners, so
 * none overlap.
 */
#include "engine/ui/outline.h"

namespace engine {

std::array<Rect, 4> Outline::frame(Rect r, float w) {
    return {Rect{r.x - w, r.y - w, r.w + 2 * w, w}, Rect{r.x - w, r.y + r.h, r.w + 2 * w, w},
            Rect{r.x - w, r.y, w, r.h}, Rect{r.x + r.w, r.y, w, r.h}};
}

}  // namespace engine
