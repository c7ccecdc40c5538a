#pragma once
// The frame's draw list, back to front: the camera's background, world
// sprites and particles by sorting order (then scene order) through the
// camera, the UI in the order of walkUi (canvas groups' alpha, masks as
// clip rects; sprites under UI objects among them), lines over it, then
// particles that live on canvases.
#include "engine/render/draw_list.h"

namespace engine {

class App;
class Object;

void buildFrame(const App& app, DrawList& out);
// The same frame with nothing of `left` and its subtree in it: what stands
// behind a dialog.
void buildFrameWithout(const App& app, const Object& left, DrawList& out);

}  // namespace engine
