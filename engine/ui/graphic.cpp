/*
 * Hit-tests a graphic against its RectTransform, looked up from the owning object on each call.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool Graphic::hitTest(Vec2 screenPoint) const { return rect().containsScreenPoint(screenPoint); }

RectTransform& Graphic::rect() const { return rectOf(object()); }

}  // namespace engine
