#pragma once
// Test scenes for the two music objects: a menu that copies the menu music
// template when no copy exists, and two activity scenes.
#include <string_view>
#include "core/screens/menu_music_singleton.h"
#include "core/screens/reproductor_aleatorio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"

namespace ondrel::music_scenes {

inline void registerMusicScenes(engine::App& app) {
    app.registerScene("Menu", [](engine::App& a) {
        engine::Object& plantilla = menuMusicTemplate(a);
        if (!a.find(kNombreMusicaMenus)) copyMenuMusic(a, plantilla);
    });
    app.registerScene("Actividad", [](engine::App& a) { addActivityMusic(a); });
    app.registerScene("Actividad2", [](engine::App& a) { addActivityMusic(a); });
}

// Live (active) objects of that name.
inline int liveCount(engine::App& app, std::string_view name) {
    int n = 0;
    app.forEachObject([&](engine::Object& o) {
        if (o.name() == name && o.activeInHierarchy() && !o.pendingDestroy()) ++n;
    });
    return n;
}

inline engine::AudioSource* sourceOf(engine::App& app, std::string_view name) {
    engine::Object* o = app.find(name);
    return o ? o->getComponent<engine::AudioSource>() : nullptr;
}

}  // namespace ondrel::music_scenes
