#pragma once
// Tells the child, once, what a repair of a damaged store could not keep
// (lost_rows.h): its label, hidden until then, shows the notice when its
// screen starts, and the note goes.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace ondrel {

class AvisoDePerdidos : public engine::Component {
public:
    engine::Handle<engine::Text> texto;  // inactive until there is something to tell

    void start() override;
};

}  // namespace ondrel
