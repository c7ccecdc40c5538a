#pragma once
// The outline toggles of the earlier my-skills screens: a tap on one of the
// first nineteen pictures switches its outline effect on or off and says
// which in the log.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace ondrel {

class ButtonScrollControllerMHS : public engine::Component {
public:
    static constexpr int kImagenes = 19;

    std::vector<engine::Handle<engine::Object>> Imagenes;  // each with a button and an image

    void start() override;
    void Seleccionar(engine::Object& imagen);
};

}  // namespace ondrel
