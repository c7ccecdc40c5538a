#pragma once
// Asks for the storage permission shortly after its screen starts (on
// Android only), so the child is asked early rather than at the first save.
#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace ondrel {

class RequestPermissions : public engine::Component {
public:
    void start() override;

private:
    engine::Sequence solicitar();
};

}  // namespace ondrel
