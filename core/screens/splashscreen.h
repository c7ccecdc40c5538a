#pragma once
// The logo screen: the background changes, both logos appear after one
// second, the background settles after five and the start screen loads
// after six.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace ondrel {

class Splashscreen : public engine::Component {
public:
    engine::Handle<engine::Object> background;
    engine::Handle<engine::Object> logoquor;   // the maker's mark
    engine::Handle<engine::Object> logomavik;  // the product's logo

    void start() override;
    void AparecerLogos();
    void ReestablecerBackground();
    void CargarInicio();
};

}  // namespace ondrel
