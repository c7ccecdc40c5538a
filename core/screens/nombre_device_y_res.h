#pragma once
// Developer label: the device's name and the main camera's aspect ratio.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include "engine/ui/text.h"

namespace ondrel {

class nombreDeviceYRes : public engine::Component {
public:
    engine::Handle<engine::Text> texto;

    // "<device name> (<aspect>)", the aspect as a plain number.
    static std::string describir(const std::string& nombre, float aspecto);

    void start() override;
};

}  // namespace ondrel
