/*
 * Derives the camera's orthographic size from the screen height once, in awake.
 */
#include "core/widgets/u_pixel_perfect_camera.h"

#include "engine/core/object.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"

namespace ondrel {

void UPixelPerfectCamera::awake() {
    auto* cam = object().getComponent<engine::Camera>();
    if (!cam || pixelsToUnits <= 0) return;
    // orthographicSize is half the visible height: 1080 pixels at 100 per unit show 10.8 units, so
    // 5.4.
    cam->orthographicSize = (static_cast<float>(engine::Screen::height()) / pixelsToUnits) * 0.5f;
}

}  // namespace ondrel
