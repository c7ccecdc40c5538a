#pragma once
// The information icon of the main menu: opens the information dialog.
#include "core/widgets/modal_opener.h"

namespace ondrel {

class botonInformacionScript : public ModalOpener {
public:
    std::shared_ptr<engine::AudioClip> Click;

    void Down();
};

}  // namespace ondrel
