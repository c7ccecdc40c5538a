/*
 * Wires the engine's modules into an app and sets buildFrame as its frame builder; a repeated call
 * for the same app returns early.
 */
#include "engine/engine_systems.h"

#include <limits>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/frame/frame_builder.h"
#include "engine/ui/event_system.h"
#include "engine/ui/video_player.h"
#include "engine/world/box_collider.h"

namespace engine {

void installEngineSystems(App& app) {
    if (!app.markInstalled("engine")) return;
    installUiSystem(app);
    installAnimationSystem(app);
    installAudioSystem(app);
    installVideoSystem(app);
    installPhysicsSystem(app);
    // Asked after the others: it may walk the UI.
    app.addWakeTest([](const App&) {
        // A stale hover answers 0, for no wait; otherwise, or without an event system, infinity
        // leaves the wait unlimited.
        const EventSystem* es = EventSystem::current();
        return es && es->hoverStale() ? 0.0 : std::numeric_limits<double>::infinity();
    });
    app.setFrameBuilder(buildFrame);
}

}  // namespace engine
