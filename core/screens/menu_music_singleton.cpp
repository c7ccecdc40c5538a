/*
 * Keeps one menu music object alive across scene loads. copyMenuMusic clones the inactive template
 * and switches the clone on; awake then either records it as the live copy or destroys it when
 * another exists. The survivor's start stops the activity music and begins playback after a short
 * wait.
 */
#include "core/screens/menu_music_singleton.h"

#include "core/data/handoff.h"
#include "core/screens/reproductor_aleatorio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/storage/prefs_store.h"

namespace ondrel {

void MenuMusicSingleton::detenerMusicaPersistente() {
    if (!engine::App::hasCurrent()) return;
    if (engine::Object* o = engine::App::current().find(kNombreMusicaMenus)) o->destroy();
}

void MenuMusicSingleton::awake() {
    // A copy already on its way out (destroyed this frame) no longer counts.
    if (instance && &instance->object() != &object() && !instance->object().pendingDestroy()) {
        object().destroy();
        return;
    }
    // instance is a read-only reference to this variable, so the write goes through the hand-off.
    handoff::unicaCopia<MenuMusicSingleton> = engine::Handle<MenuMusicSingleton>(this);
    app().keepAcrossLoads(object());
}

void MenuMusicSingleton::start() {
    ReproductorAleatorio::detenerMusicaPersistente();
    startSequence(reproducir());
}

engine::Sequence MenuMusicSingleton::reproducir() {
    co_await engine::wait(0.5);
    if (auto* source = object().getComponent<engine::AudioSource>()) {
        // Without a stored volume the default is 0, so the song plays silently.
        source->setVolume(engine::PrefsStore::current().getFloat("VolumenMusica", 0.f));
        source->play();
    }
}

engine::Object& menuMusicTemplate(engine::App& app) {
    engine::Object& o = app.createObject(kNombreMusicaMenus);
    o.setActive(false);
    auto& source = o.addComponent<engine::AudioSource>();
    source.clip = engine::AudioClip::load("musicaMenus", 8.f);
    source.loop = true;
    o.addComponent<MenuMusicSingleton>();
    return o;
}

engine::Object& copyMenuMusic(engine::App& app, const engine::Object& plantilla) {
    engine::Object& copy = app.instantiate(plantilla);
    copy.setName(plantilla.name());
    app.keepAcrossLoads(copy);
    // Switched on last, since awake may destroy this copy at once when another is live.
    copy.setActive(true);
    return copy;
}

}  // namespace ondrel
