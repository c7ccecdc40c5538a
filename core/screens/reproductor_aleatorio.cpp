/*
 * Keeps one music object alive across scene loads and raises its volume in steps. Scenes add a
 * candidate through addActivityMusic; awake destroys it if a live copy is registered, and
 * otherwise registers and keeps it. start then stops the menu music, picks the song and begins the
 * fade, whose id in fade_ lets ManejarVolumen replace it.
 */
#include "core/screens/reproductor_aleatorio.h"

#include <string>

#include "core/data/handoff.h"
#include "core/screens/menu_music_singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/storage/prefs_store.h"

namespace ondrel {
namespace {

constexpr float kPaso = 0.05f;              // volume added per step
constexpr double kEsperaPaso = 0.2;         // seconds between steps
constexpr float kSegundosSinArchivo = 8.f;  // the silence that stands in for a missing song

// With nothing stored the volume counts as 0, and fadeIn then leaves the music silent.
float volumenMusica() { return engine::PrefsStore::current().getFloat("VolumenMusica", 0.f); }

}  // namespace

void ReproductorAleatorio::detenerMusicaPersistente() {
    if (!engine::App::hasCurrent()) return;
    if (engine::Object* o = engine::App::current().find(kNombreMusicaActividad)) o->destroy();
}

void ReproductorAleatorio::awake() {
    // A copy already on its way out (destroyed this frame) no longer counts.
    if (instance && &instance->object() != &object() && !instance->object().pendingDestroy()) {
        object().destroy();
        return;
    }
    // instance is a read-only reference to this same variable, so the write uses the variable's
    // own name.
    handoff::unicaCopia<ReproductorAleatorio> = engine::Handle<ReproductorAleatorio>(this);
    app().keepAcrossLoads(object());
}

void ReproductorAleatorio::start() {
    volumenMax = volumenMusica();
    MenuMusicSingleton::detenerMusicaPersistente();
    if (!fuenteAudio) return;
    const int n = static_cast<int>(Canciones.size());
    const int elegida = engine::Random::forClass("ReproductorAleatorio").uniformInt(0, n);
    // Keeps an empty song list from being indexed; the source then keeps the clip it had.
    if (elegida < n)
        fuenteAudio->clip = engine::AudioClip::load(Canciones[static_cast<size_t>(elegida)], kSegundosSinArchivo);
    // fadeIn gives up unless the volume is exactly 0, so this comes before the sequence starts.
    fuenteAudio->setVolume(0);
    fuenteAudio->play();
    fade_ = startSequence(fadeIn());
}

// A fade still rising is stopped first: two would step the one volume.
void ReproductorAleatorio::ManejarVolumen() {
    if (!fuenteAudio) return;
    stopSequence(fade_);
    fuenteAudio->setVolume(0);
    fade_ = startSequence(fadeIn());
}

engine::Sequence ReproductorAleatorio::fadeIn() {
    if (!fuenteAudio || fuenteAudio->volume != 0 || volumenMusica() == 0) co_return;
    float contador = 0;
    // With a ceiling of 0.3 six passes raise the volume; a seventh adds to contador alone and
    // waits, so the sequence ends after 7 * 0.2 = 1.4 seconds.
    while (contador <= volumenMax) {
        contador += kPaso;
        // The source is checked again on each pass because it may have gone during the wait.
        if (fuenteAudio && fuenteAudio->volume < volumenMax) fuenteAudio->setVolume(fuenteAudio->volume + kPaso);
        co_await engine::wait(kEsperaPaso);
    }
}

void addActivityMusic(engine::App& app) {
    engine::Object& o = app.createObject(kNombreMusicaActividad);
    auto& source = o.addComponent<engine::AudioSource>();
    source.loop = true;
    // The fields are filled in after the component is added, which works because awake reads
    // neither of them.
    auto& r = o.addComponent<ReproductorAleatorio>();
    r.fuenteAudio = engine::Handle<engine::AudioSource>(&source);
    r.Canciones = {"musica1", "musica2", "musica3"};
}

}  // namespace ondrel
