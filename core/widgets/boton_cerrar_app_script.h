#pragma once
// The quit icon of the main menu: opens the quit dialog.
#include "core/widgets/modal_opener.h"

namespace ondrel {

class botonCerrarAppScript : public ModalOpener {
public:
    std::shared_ptr<engine::AudioClip> TerminarActividad;

    void Down();
};

}  // namespace ondrel
