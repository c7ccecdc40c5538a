#include "diary/diario_raycast_blocker.h"

#include "core/widgets/paged_scroll_rect.h"
#include "core/widgets/widget_helpers.h"

namespace ondrel {

void diarioDeEmocionesRaycastBlocker::update() { setHitTestable(&object(), scroll && scroll->isScrolling); }

}  // namespace ondrel
