#pragma once
// The narrated intro to eye contact: the narration plays once while the
// narrator's face keeps its looping states; when it has ended the screen
// fades quickly and, 1 s later, the activity loads.
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/events.h"

namespace ondrel {

class VideoContactoVisual : public engine::Component {
public:
    using H = engine::Handle<engine::Object>;

    H boca, ojo_izq, ojo_der, ojoh_izq, ojoh_der, personaje, fader;
    std::shared_ptr<engine::AudioClip> audio;
    engine::Event<> ComenzoAReproducirElAudio;

    engine::Handle<engine::AudioSource> audioS;
    bool ReproducirAudio = false;

    void start() override;
    void update() override;
    void CargarEscena();

private:
    bool terminando_ = false;
};

}  // namespace ondrel
