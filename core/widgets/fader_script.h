#pragma once
// The screen fader's component: its animations switch the hit-testing of
// the full-screen image on (so it swallows every touch) and off again.
#include "engine/core/component.h"

namespace ondrel {

class FaderScript : public engine::Component {
public:
    void ActivarRaycast();
    void DesactivarRaycast();
    void namedHandlers(Handlers& h) override;

private:
    void setHitTesting(bool on);
};

}  // namespace ondrel
