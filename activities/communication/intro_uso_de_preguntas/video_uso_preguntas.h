#pragma once
// The narrated intro to the use of questions: a talking character and six
// question words that appear as they are spoken; when the narration ends
// the screen fades out and the activity loads a second later.
#include <array>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/events.h"

namespace ondrel {

class VideoUsoPreguntas : public engine::Component {
public:
    using H = engine::Handle<engine::Object>;
    // When each text appears, in seconds from the first frame.
    static constexpr std::array<double, 6> kTiempos{1, 8, 15, 22, 29, 36};

    H texto1, texto2, texto3, texto4, texto5, texto6;
    H boca, ojo_izq, ojo_der, personaje;
    H fader;
    std::shared_ptr<engine::AudioClip> audio;
    engine::Event<> ComenzoAReproducirElAudio;

    engine::Handle<engine::AudioSource> audioS;
    bool ReproducirAudio = false;

    void start() override;
    // The first frame starts the narration, the loops and the texts' times,
    // once; the frame the narration has ended starts the way out, once.
    void update() override;

    void AparecerTexto1() { aparecer(texto1); }
    void AparecerTexto2() { aparecer(texto2); }
    void AparecerTexto3() { aparecer(texto3); }
    void AparecerTexto4() { aparecer(texto4); }
    void AparecerTexto5() { aparecer(texto5); }
    void AparecerTexto6() { aparecer(texto6); }
    void CargarEscena();

    void namedHandlers(Handlers& h) override;

private:
    static void aparecer(const H& texto);
    bool saliendo_ = false;
};

}  // namespace ondrel
