#pragma once
// A three-button self-esteem menu: create the character, what I like,
// what I prefer.
#include "engine/core/component.h"

namespace ondrel {

class SubMenuAutoestimaController : public engine::Component {
public:
    void ReleaseBotonCrearPersonaje();
    void ReleaseBotonGusta();
    void ReleaseBotonCrearPrefiero();
};

}  // namespace ondrel
