/*
 * Makes its object take hits only while the paged view scrolls; without a view it takes none.
 */
#include "diary/diario_raycast_blocker.h"

#include "core/widgets/paged_scroll_rect.h"
#include "core/widgets/widget_helpers.h"
#include "engine/ui/image.h"

namespace ondrel {

void diarioDeEmocionesRaycastBlocker::update() { setHitTestable(&object(), scroll && scroll->isScrolling); }

bool diarioDeEmocionesRaycastBlocker::resting() const {
    const auto* img = object().getComponent<engine::Image>();
    // Rests once the image already matches the scrolling state.
    return !img || img->raycastTarget == (scroll && scroll->isScrolling);
}

}  // namespace ondrel
