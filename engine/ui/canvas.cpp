/*
 * Works out how canvas units become screen pixels and keeps the canvas tracked by the app from
 * awake to onDestroy. A screen canvas is centred on the screen and scaled by scaleFactor; a world
 * canvas takes its place and scale from its object and the main camera.
 */
#include "engine/ui/canvas.h"

#include "engine/core/app.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Canvas::scaleFactor() const {
    // World canvases are sized by worldUnitsPerUnit, not by the screen.
    if (mode == Mode::World) return 1.f;
    // Guards the divisions below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
    if (scaleMode == ScaleMode::Expand)
        return std::min(Screen::width() / referenceResolution.x, Screen::height() / referenceResolution.y);
    // Blending logarithms treats doubling and halving alike: ratios 2 and 0.5 at match 0.5 give
    // 2^0 = 1, where a plain average would give 1.25.
    float w = std::log2(Screen::width() / referenceResolution.x);
    float h = std::log2(Screen::height() / referenceResolution.y);
    return std::exp2(lerp(w, h, matchWidthOrHeight));
}

Affine2 Canvas::rootToScreen() const {
    Vec2 centre{Screen::width() / 2.f, Screen::height() / 2.f};
    if (mode == Mode::Screen) return Affine2::translate(centre) * Affine2::scale({scaleFactor(), scaleFactor()});
    Vec3 scale = object().worldScale();
    const Vec2 origin = Camera::toScreen(object().transformWorldPosition());
    const Camera* cam = Camera::main();
    const float k = worldUnitsPerUnit * (cam ? cam->pixelsPerUnit() : 1.f);
    return Affine2::translate(origin) * Affine2::scale({scale.x * k, scale.y * k});
}

void Canvas::awake() {
    rectOf(object());
    app().track(kTrackKind, *this);
}

void Canvas::onDestroy() { app().untrack(kTrackKind, *this); }

}  // namespace engine
