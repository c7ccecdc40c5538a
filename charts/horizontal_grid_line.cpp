/*
 * Sets a grid line's thickness through the height of its image's rect, and does nothing when the
 * line handle is empty.
 */
#include "charts/horizontal_grid_line.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ondrel::charts {

void HorizontalGridLine::SetLineWidth(float width) {
    engine::Image* image = line.get();
    if (!image) return;
    engine::RectTransform& r = image->rect();
    r.setSize({r.size().x, width});
}

void HorizontalGridLine::remap(const engine::CloneMap& map) { line.remap(map); }

}  // namespace ondrel::charts
