#pragma once
// The activity music: one object named "BackgroundMusic" that survives
// scene loads. When it starts it stops the menu music, plays one of its
// songs chosen at random and fades it in up to the music volume.
#include <memory>
#include <string>
#include <vector>

#include "core/data/handoff.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"

#include "engine/audio/audio_source.h"

namespace engine {
class App;
}

namespace ondrel {

class ReproductorAleatorio : public engine::Component {
public:
    // The one live copy (kept with the hand-offs, handoff.h).
    static inline const engine::Handle<ReproductorAleatorio>& instance = handoff::unicaCopia<ReproductorAleatorio>;

    // The songs by clip name; only the one chosen is loaded, when it starts
    // (a second copy, destroyed at once, loads none).
    std::vector<std::string> Canciones;
    engine::Handle<engine::AudioSource> fuenteAudio;
    float volumenMax = 0;  // ceiling of the fade-in

    // Destroys the object named "BackgroundMusic", if one exists. Needs no
    // attached component.
    static void detenerMusicaPersistente();

    // Silences the song and fades it in again up to the current volumenMax.
    void ManejarVolumen();

    void awake() override;
    void start() override;

private:
    engine::Sequence fadeIn();
    engine::SequenceId fade_{};
};

// The name of the activity music object.
inline constexpr const char* kNombreMusicaActividad = "BackgroundMusic";

// Adds the activity music object "BackgroundMusic" to the scene being
// built: an audio source that loops, and the songs musica1..musica3 by name.
void addActivityMusic(engine::App& app);

}  // namespace ondrel
