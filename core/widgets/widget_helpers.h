#pragma once
// Pieces the shared widgets have in common: the tap-versus-drag distance,
// the pointer conversions they use, tinting a set of pictures, and the
// elapsed-time count of the audio progress bars.
#include <initializer_list>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class AudioClip;
}

namespace ondrel {

// Length of (up - down) in three dimensions; a tap when at most `threshold`.
float tapDistance(engine::Vec3 down, engine::Vec3 up);
inline bool isTap(float distance, float threshold) { return distance <= threshold; }

// A screen point through the main camera's screen-to-viewport conversion
// (0..1 across the screen); without a camera, divided by the screen size.
engine::Vec3 screenPointToViewport(engine::Vec2 screen);
// A screen point taken as a world position, through the main camera's
// world-to-viewport conversion; without a camera, unchanged.
engine::Vec3 screenPointAsWorldToViewport(engine::Vec2 screen);

// Sets the colour of the graphic G (an Image or a SpriteRenderer) on each object.
template <class G>
void tintAll(std::initializer_list<engine::Handle<engine::Object>> objects, const engine::Color& c) {
    for (const auto& h : objects)
        if (h)
            if (auto* g = h->getComponent<G>()) g->color = c;
}

// The hit-testing switch of the object's own image (false without one).
bool ownImageHitTestable(const engine::Object& o);
void setHitTestable(engine::Object* o, bool on);

// Whole seconds of a clip's length (0 without a clip).
int wholeSeconds(const engine::AudioClip* clip);
// The two log lines of the measured length.
void logClipLength(float exactSeconds, int roundedSeconds);

// One frame of an audio progress count: `tiempo` grows by dt up to the
// counted length `maxTiempo`, `segundosContados` holds its whole seconds
// (not wrapped at 60). False once the end is reached.
bool advanceAudioProgress(float& tiempo, int& segundosContados, int maxTiempo, float dt);
// The bar's value: tiempo x (1000 / maxTiempo in whole numbers); 0 when maxTiempo <= 0.
float audioProgressBarValue(float tiempo, int maxTiempo);

}  // namespace ondrel
