/*
 * Small free functions for taps, pointer conversion, hit testing and audio progress. They keep no
 * state: the progress count lives in the caller's variables, which advanceAudioProgress updates
 * each frame and audioProgressBarValue turns into a bar position.
 */
#include "core/widgets/widget_helpers.h"

#include <cmath>
#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace ondrel {

float tapDistance(engine::Vec3 down, engine::Vec3 up) { return std::fabs((up - down).length()); }

engine::Vec3 screenPointToViewport(engine::Vec2 screen) {
    if (auto* cam = engine::Camera::main()) return cam->screenToViewport({screen.x, screen.y, 0});
    return {screen.x / engine::Screen::width(), screen.y / engine::Screen::height(), 0};
}

engine::Vec3 screenPointAsWorldToViewport(engine::Vec2 screen) {
    if (auto* cam = engine::Camera::main()) return cam->worldToViewport({screen.x, screen.y, 0});
    return {screen.x, screen.y, 0};
}

bool ownImageHitTestable(const engine::Object& o) {
    auto* img = o.getComponent<engine::Image>();
    return img && img->raycastTarget;
}

// Accepts null, so callers can pass an optional object's pointer without testing it.
void setHitTestable(engine::Object* o, bool on) {
    if (!o) return;
    if (auto* img = o->getComponent<engine::Image>()) img->raycastTarget = on;
}

// The cast drops the fraction: a clip of 3.9 s counts as 3.
int wholeSeconds(const engine::AudioClip* clip) { return clip ? static_cast<int>(clip->length()) : 0; }

void logClipLength(float exactSeconds, int roundedSeconds) {
    std::ostringstream exact;
    exact << exactSeconds;
    engine::Log::writeOnce("Longitud real del audio en segundos: " + exact.str());
    engine::Log::writeOnce("Longitud redondeada del audio en segundos: " + std::to_string(roundedSeconds));
}

bool advanceAudioProgress(float& tiempo, int& segundosContados, int maxTiempo, float dt) {
    const float end = static_cast<float>(maxTiempo > 0 ? maxTiempo : 0);
    tiempo += dt;
    const bool more = tiempo < end;
    // Stops exactly at the end: at 9.99 of 10 with dt 0.02, tiempo becomes 10, not 10.01, and the
    // result is false. A maxTiempo of 0 or less puts the end at 0.
    if (!more) tiempo = end;
    segundosContados = static_cast<int>(tiempo);
    return more;
}

float audioProgressBarValue(float tiempo, int maxTiempo) {
    if (maxTiempo <= 0) return 0;
    // The division is in whole numbers: 8 s gives 125 per second and ends at 1000, 7 s gives 142
    // and ends at 994.
    return tiempo * static_cast<float>(1000 / maxTiempo);
}

}  // namespace ondrel
