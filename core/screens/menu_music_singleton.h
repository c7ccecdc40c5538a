#pragma once
// The menu music: one object named "BackgroundMusicMenus" that survives
// scene loads, made from an inactive template by the menus. When it starts
// it stops the activity music and, half a second later, plays its own song.
#include "core/data/handoff.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"

namespace engine {
class App;
class Object;
}  // namespace engine

namespace ondrel {

class MenuMusicSingleton : public engine::Component {
public:
    ENGINE_CLONEABLE(MenuMusicSingleton)

    // The one live copy (kept with the hand-offs, handoff.h).
    static inline const engine::Handle<MenuMusicSingleton>& instance = handoff::unicaCopia<MenuMusicSingleton>;

    // Destroys the object named "BackgroundMusicMenus", if one exists. Needs
    // no attached component.
    static void detenerMusicaPersistente();

    void awake() override;
    void start() override;

private:
    engine::Sequence reproducir();
};

// The name of the menu music object and of its template.
inline constexpr const char* kNombreMusicaMenus = "BackgroundMusicMenus";

// The template of the menu music: an inactive root object
// "BackgroundMusicMenus" with an audio source looping "musicaMenus" and a
// MenuMusicSingleton. Being inactive it never becomes the live copy.
engine::Object& menuMusicTemplate(engine::App& app);

// A live copy of the template: bears the template's name, survives scene
// loads and is switched on (which runs its one-copy check).
engine::Object& copyMenuMusic(engine::App& app, const engine::Object& plantilla);

}  // namespace ondrel
