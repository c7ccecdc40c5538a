/*
 * Passes the clone map on to the item's only handle.
 */
#include "charts/y_axis_item.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ondrel::charts {

void YAxisItem::remap(const engine::CloneMap& map) { label.remap(map); }

}  // namespace ondrel::charts
