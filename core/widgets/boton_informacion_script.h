#pragma once
// The information icon of the main menu: opens the information dialog.
#include "core/widgets/modal_opener.h"

namespace ondrel {

class botonInformacionScript : public ModalOpener {
public:
    ENGINE_CLONEABLE(botonInformacionScript)
    std::shared_ptr<engine::AudioClip> Click;

    void Down();
};

}  // namespace ondrel
