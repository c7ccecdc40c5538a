/*
 * Logs a missing canvas or an empty list at start; NextImage then steps the index and leaves
 * delivery to the subclass's give.
 */
#include "activities/selfesteem/mandala/set_new_images.h"

#include "engine/core/log.h"

namespace ondrel {

void SetNewImages::start() {
    if (!painter) engine::Log::write("Trazalia not assigned");
    if (images.empty()) engine::Log::write("No mask images assigned to array");
}

void SetNewImages::NextImage() {
    if (!painter || images.empty()) return;
    // The step comes first, so three images starting from index 0 go out as 1, 2, 0.
    index = (index + 1) % static_cast<int>(images.size());
    give(*painter, images[static_cast<size_t>(index)]);
}

}  // namespace ondrel
