/*
 * Shows and hides the dialog by playing an animator state with a matching sound. Both directions
 * go through mostrar, using the components that start looked up on the same object.
 */
#include "core/widgets/modal_error_fecha_script.h"

#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/input/input.h"

namespace ondrel {

void ModalErrorFechaScript::start() {
    anim = engine::Handle<engine::Animator>(object().getComponent<engine::Animator>());
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
}

void ModalErrorFechaScript::update() {
    if (engine::Input::current().keyDown(engine::Key::P)) AbrirModal();
}

void ModalErrorFechaScript::AbrirModal() { mostrar(abrirModal, "Aparecer"); }
void ModalErrorFechaScript::CerrarModal() { mostrar(cerrarModal, "Desaparecer"); }

// Sound and animation are tested separately, so a missing clip or source does not stop the dialog
// from appearing or closing.
void ModalErrorFechaScript::mostrar(const std::shared_ptr<engine::AudioClip>& sonido, const char* estado) {
    if (audioS && sonido) audioS->playOneShot(sonido, kit::volumenRetroalimentacion());
    if (anim) anim->play(estado);
}

}  // namespace ondrel
