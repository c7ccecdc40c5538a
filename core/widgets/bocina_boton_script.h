#pragma once
// The speaker button: plays one narration clip at the voice volume with a
// short fade in; a second tap pauses it (or fades it out and stops it).
// Raises started, finished and paused events for the widgets bound to it.
#include <memory>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/events.h"

namespace ondrel {

class BocinaBotonScript : public engine::Component {
public:
    static constexpr float kFadeRate = 5;  // volume per second

    engine::Handle<engine::Object> bocina, linea1, linea2, linea3;
    engine::Color colorBocina, colorHover, colorDisable, colorClick;
    std::shared_ptr<engine::AudioClip> sonidoAReproducir;
    bool HabilitarPausarAudio = true;
    bool ReproduciendoSonido = false;
    engine::Event<> ComenzoAReproducirElAudio;
    engine::Event<> TerminoDeReproducirElAudioCompleto;
    engine::Event<> PausoElAudio;
    bool isEnabled = true;
    bool paused = false;
    float volumenInicial = 1;
    engine::Handle<engine::AudioSource> AudioS;
    engine::Handle<engine::Animator> anim;

    void start() override;
    void Hover();
    void Exit();
    void Down();
    void Up();
    void PlaySound();
    void PausarAudio();
    void DetenerAudio();
    void Disable();
    void Enable();

private:
    void startFade(engine::Sequence fade);
    engine::Sequence fadeIn();
    engine::Sequence fadeOut();
    engine::Sequence endTimer(float seconds);
    void finished();
    void paint(const engine::Color& c) const;
    bool answering() const { return isEnabled && !ReproduciendoSonido; }
    void play(const char* state);
    engine::SequenceId fade_;  // the fade in or out running, if any
};

}  // namespace ondrel
