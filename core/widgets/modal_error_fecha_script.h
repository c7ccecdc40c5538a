#pragma once
// The date-error dialog of the start screen: "Aparecer" opens it,
// "Desaparecer" closes it, each with its sound. The key P opens it too.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"

namespace ondrel {

class ModalErrorFechaScript : public engine::Component {
public:
    engine::Handle<engine::Animator> anim;       // taken when it starts
    engine::Handle<engine::AudioSource> audioS;  // taken when it starts
    std::shared_ptr<engine::AudioClip> abrirModal;
    std::shared_ptr<engine::AudioClip> cerrarModal;

    void start() override;
    void update() override;
    // It acts only on a key pressed in this frame, and a key press wakes the window.
    bool resting() const override { return true; }
    void AbrirModal();
    void CerrarModal();

private:
    void mostrar(const std::shared_ptr<engine::AudioClip>& sonido, const char* estado);
};

}  // namespace ondrel
