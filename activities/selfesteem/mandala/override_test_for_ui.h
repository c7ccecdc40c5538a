#pragma once
// A canvas whose two overridable points, hiding and showing the interface,
// only log.
#include "activities/selfesteem/canvas/trazalia.h"

namespace ondrel {

class OverrideTestForUI : public Trazalia {
public:
    void HideUI() override;
    void ShowUI() override;
};

}  // namespace ondrel
