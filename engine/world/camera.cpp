/*
 * Converts between world points, screen pixels and viewport fractions for a camera without
 * perspective. The conversions share pixelsPerUnit and the eye position, read afresh at each call,
 * so a moved camera or resized screen counts at once.
 */
#include "engine/world/camera.h"

#include "engine/core/app.h"
#include "engine/device/screen.h"

namespace engine {

// The camera looks along +z from its object's world position; the screen's
// centre shows that position. One world unit covers pixelsPerUnit pixels.
Camera* Camera::main() {
    if (!App::hasCurrent()) return nullptr;
    Camera* found = nullptr;
    App::current().forEachObject([&](Object& o) {
        // Once a camera is found the remaining objects are passed over, so the first enabled one
        // on an active object wins.
        if (found || !o.activeInHierarchy()) return;
        if (auto* c = o.getComponent<Camera>(); c && c->enabled()) found = c;
    });
    return found;
}

float Camera::aspect() const { return Screen::aspect(); }

float Camera::pixelsPerUnit() const {
    // orthographicSize is half the visible height: 540 on a 1080 pixel screen gives 1. A size of
    // zero or less falls back to 1, which keeps screenToWorld from dividing by zero.
    return orthographicSize > 0 ? Screen::height() / (2.f * orthographicSize) : 1.f;
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    const Vec3 eye = object().worldPosition();
    const float ppu = pixelsPerUnit();
    return {(world.x - eye.x) * ppu + Screen::width() / 2.f, (world.y - eye.y) * ppu + Screen::height() / 2.f,
            world.z - eye.z};
}

// Undoes worldToScreen; z is the distance from the eye in world units and is never scaled.
Vec3 Camera::screenToWorld(Vec3 screen) const {
    const Vec3 eye = object().worldPosition();
    const float ppu = pixelsPerUnit();
    return {(screen.x - Screen::width() / 2.f) / ppu + eye.x, (screen.y - Screen::height() / 2.f) / ppu + eye.y,
            eye.z + screen.z};
}

Vec3 Camera::screenToViewport(Vec3 screen) const {
    return {screen.x / Screen::width(), screen.y / Screen::height(), screen.z};
}

Vec3 Camera::worldToViewport(Vec3 world) const { return screenToViewport(worldToScreen(world)); }

}  // namespace engine
