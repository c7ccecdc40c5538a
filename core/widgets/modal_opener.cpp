/*
 * Shared press behaviour of icons that open a dialog, called by derived classes through open.
 */
#include "core/widgets/modal_opener.h"

#include "core/widgets/menu_helpers.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace ondrel {

void ModalOpener::start() {
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    anim = engine::Handle<engine::Animator>(object().getComponent<engine::Animator>());
}

void ModalOpener::open(const std::string& logLine, const std::shared_ptr<engine::AudioClip>& clip) {
    engine::Log::write(logLine);
    // Started before the dialog opens, as opening may hold the scene; playOpening falls back to
    // this object's source if the dialog has none.
    menu::playOpening(modal.get(), audioS.get(), clip);
    menu::abrirDialogo(modal.get());
    if (anim) anim->play("Seleccionar");
}

}  // namespace ondrel
