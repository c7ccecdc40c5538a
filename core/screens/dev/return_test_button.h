#pragma once
// (Named so the build does not take it for a test file.)
// Developer test scenes: the button back to the prototype activity menu.
#include "engine/core/component.h"

namespace ondrel {

class ReturnTest : public engine::Component {
public:
    void Regresa();
};

}  // namespace ondrel
