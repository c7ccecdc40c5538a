#pragma once
// Marks the rect where the child paints with the pointer's own input (a
// canvas drawn beneath the UI, which takes no UI hits, so that the buttons
// over it keep theirs). Nothing of the UI must lie over it: the layout check
// counts it among what the child drags on.
#include "engine/core/component.h"

namespace engine {

class PaintSurface : public Component {
public:
};

}  // namespace engine
