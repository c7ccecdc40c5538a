#pragma once
// Building blocks of the chart templates: inactive template objects, their
// parts, placements, decoration images and plain labels.
#include <string>

#include "engine/core/math.h"
#include "engine/ui/text.h"

namespace engine {
class Object;
class Image;
class RectTransform;
}  // namespace engine

namespace ondrel::charts::templates {

// An inactive object under `holder` with a rect. Templates are inactive
// before they get components, so they never wake: only their copies run
// awake (the legend entry binds its button there).
engine::Object& templateObject(engine::Object& holder, std::string name);
// An active child with a rect.
engine::Object& part(engine::Object& parent, std::string name);
// Both anchors at one point, with that pivot and size.
engine::RectTransform& anchorAt(engine::Object& o, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 size);
// Stretched along the bottom edge of the parent, `height` thick, centred on it.
void alongBottomEdge(engine::Object& o, float height);
// An image that never takes the pointer, so the items under it do.
engine::Image& decoration(engine::Object& o, engine::Color c = engine::Color::white());
// A one-line label shown as written (no markup).
engine::Text& plainLabel(engine::Object& o, engine::Text::Align align);

}  // namespace ondrel::charts::templates
