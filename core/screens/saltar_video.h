#pragma once
// The skip question "ModalSaltarVideo": watch the intro of `nombreVideo`
// again (BotonSi) or go straight to its activity (BotonNo).
#include <memory>
#include <string>
#include <string_view>

#include "core/data/handoff.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class Object;
}  // namespace engine

namespace ondrel {

// An activity with an intro: its intro scene, the flag that records the
// intro was shown, the video name of the skip question, the activity scene.
struct IntroVideo {
    std::string escena;
    std::string bandera;
    std::string nombreVideo;
    std::string escenaActividad;
};
const IntroVideo* introPorEscena(std::string_view escena);
const IntroVideo* introPorVideo(std::string_view nombreVideo);

// Whether the app has the scene; logs one line when it has not, so a
// screen can stay as it is instead of fading out to nowhere.
bool escenaDisponible(std::string_view escena);

class SaltarVideo : public engine::Component {
public:
    // Which intro the question is about (a hand-off, handoff.h).
    static inline const std::string& nombreVideo = handoff::nombreVideo;

    engine::Handle<engine::Object> fader;
    std::shared_ptr<engine::AudioClip> salirActividad;
    engine::Handle<engine::AudioSource> audioS;

    void start() override;
    void BotonSi();
    void BotonNo();

private:
    void ir(std::string IntroVideo::*escena);
};

}  // namespace ondrel
