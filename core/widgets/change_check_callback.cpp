/*
 * Compares the rect's size with the last one seen and asks the view to arrange on a difference.
 * onEnable records the current size, so enabling alone causes no layout.
 */
#include "core/widgets/change_check_callback.h"

#include "core/widgets/paged_scroll_rect.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace ondrel::Velmar {

void ChangeCheckCallback::onEnable() {
    scrollView = engine::Handle<PagedScrollRect>(object().getComponentInParent<PagedScrollRect>());
    lastSize_ = engine::rectOf(object()).size();
}

// True exactly when lateUpdate would find nothing to do.
bool ChangeCheckCallback::resting() const { return engine::rectOf(object()).size() == lastSize_; }

void ChangeCheckCallback::lateUpdate() {
    const engine::Vec2 size = engine::rectOf(object()).size();
    if (size == lastSize_) return;
    lastSize_ = size;
    if (scrollView) scrollView->ArrangeElements(true);
}

}  // namespace ondrel::Velmar
