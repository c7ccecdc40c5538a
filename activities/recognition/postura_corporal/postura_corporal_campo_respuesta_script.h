#pragma once
// A drop field under a body posture: it captures the label dropped on it
// (with a sound and a state shown at most once per 0.5 s) and grades that
// label's text against the picture's emotion.
#include <array>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/world/box_collider.h"

namespace ondrel {

class PosturaCorporalRespuesta;
class PosturaCorporalScrollControl;

class PosturaCorporalCampoRespuestaScript : public engine::Component, public engine::ITriggerHandler {
public:
    static constexpr float kEspera = 0.5f;

    engine::Handle<engine::Object> parent;
    engine::Handle<PosturaCorporalScrollControl> scrollControl;  // a right answer adds to its sumaAciertos
    std::shared_ptr<engine::AudioClip> responderSonido, incorrecto;
    std::array<std::shared_ptr<engine::AudioClip>, 6> correcto;  // correcto1..correcto6

    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::AudioSource> audioS;
    engine::Handle<PosturaCorporalRespuesta> respuestaCapturada;
    std::string res;
    float timer = 0;

    void start() override;
    void update() override;
    // The wait after an answer has run out: counting on changes nothing.
    bool resting() const override { return timer <= 0; }
    void responder(PosturaCorporalRespuesta& r);
    // `respuestaCorrecta` empty: a picture that names no emotion, never right.
    void calificar(const std::string& respuestaCorrecta);
    void RespuestaCorrecta();
    void RespuestaIncorrecta();
    void onTriggerEnter(engine::Object& other) override;
    void onTriggerExit(engine::Object& other) override;
};

}  // namespace ondrel
