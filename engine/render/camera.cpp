#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/device/screen.h"

namespace engine {

// The camera looks along +z from its object's world position; the screen's
// centre shows that position. One world unit covers pixelsPerUnit pixels.
// Every conversion of a world canvas asks for it, so it reads the app's list
// of cameras instead of walking the scene.
Camera* Camera::main() {
    if (!App::hasCurrent()) return nullptr;
    for (Component* c : App::current().tracked(kTrackKind))
        if (c->isActiveAndEnabled()) return static_cast<Camera*>(c);
    return nullptr;
}

void Camera::awake() { app().track(kTrackKind, *this); }
void Camera::onDestroy() { app().untrack(kTrackKind, *this); }

float Camera::aspect() const { return Screen::aspect(); }

float Camera::pixelsPerUnit() const {
    if (orthographicSize <= 0) return 1.f;
    const float byHeight = Screen::height() / (2.f * orthographicSize);
    if (minAspect <= 0) return byHeight;
    return std::min(byHeight, Screen::width() / (2.f * orthographicSize * minAspect));
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    const Vec3 eye = object().worldPosition();
    const float ppu = pixelsPerUnit();
    return {(world.x - eye.x) * ppu + Screen::width() / 2.f, (world.y - eye.y) * ppu + Screen::height() / 2.f,
            world.z - eye.z};
}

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

namespace engine {

Vec2 Camera::toScreen(Vec3 world) {
    if (const Camera* cam = main()) return cam->worldToScreen(world).xy();
    return world.xy() + Vec2{Screen::width() / 2.f, Screen::height() / 2.f};
}

Vec3 Camera::toWorld(Vec2 screen) {
    if (const Camera* cam = main()) {
        const Vec3 w = cam->screenToWorld({screen.x, screen.y, 0});
        return {w.x, w.y, 0};
    }
    return screen - Vec2{Screen::width() / 2.f, Screen::height() / 2.f};
}

}  // namespace engine
