#pragma once
// Closes the brush dialog from its own button.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace ondrel {

class CustomBrushDialog;

class CloseCustomBrushDialog : public engine::Component {
public:
    engine::Handle<CustomBrushDialog> dialog;
    void start() override;
};

}  // namespace ondrel
