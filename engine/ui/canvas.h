#pragma once
// A root of UI: a screen canvas covers the screen in pixels scaled from its
// reference resolution; a world canvas lies in the world and is seen
// through the camera, so a camera glide moves it.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas : public Component {
public:
    enum class Mode { Screen, World };
    // Expand: the whole reference area fits the screen (the smaller of the
    // two ratios), and the stretched edges reach out to the screen's.
    enum class ScaleMode { MatchWidthOrHeight, Expand };

    Mode mode = Mode::Screen;
    Vec2 referenceResolution{1280, 720};
    ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;  // 0: width, 1: height (log blend)
    int sortingOrder = 0;             // higher draws in front
    // World canvases: world units per canvas unit.
    float worldUnitsPerUnit = 1.f;

    float scaleFactor() const;
    // Map from the canvas root's local units to screen pixels.
    Affine2 rootToScreen() const;
    void awake() override;
    void onDestroy() override;
    static constexpr std::string_view kTrackKind = "Canvas";
};

}  // namespace engine
