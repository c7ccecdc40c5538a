#pragma once
// The orthographic camera: world, screen and viewport conversions.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 3.6f;  // half the view height in world units
    // The narrowest view, width over height: on a narrower screen the view
    // shows more height so that this width still fits. 0: none.
    float minAspect = 0;
    Color background = Color::bytes(30, 30, 40);

    static Camera* main();  // the first active camera
    void awake() override;
    void onDestroy() override;
    static constexpr std::string_view kTrackKind = "Camera";
    float aspect() const;
    Vec3 worldToScreen(Vec3 world) const;   // keeps depth in z
    Vec3 screenToWorld(Vec3 screen) const;  // z: depth from the camera
    Vec3 screenToViewport(Vec3 screen) const;
    Vec3 worldToViewport(Vec3 world) const;
    float pixelsPerUnit() const;

    // Through the main camera; without one, one world unit is one pixel
    // with the world origin at the screen's centre.
    static Vec2 toScreen(Vec3 world);
    static Vec3 toWorld(Vec2 screen);  // on the plane z = 0
};

}  // namespace engine
