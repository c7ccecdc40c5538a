#pragma once
// What the frame builder draws besides the UI walk: sprites, particles,
// meshes and lines. Each one is on the app's list while it exists, so that a
// frame finds them without walking the whole scene.
#include <string_view>

#include "engine/core/component.h"

namespace engine {

class WorldDrawn : public Component {
public:
    static constexpr std::string_view kTrackKind = "WorldDrawn";
    void awake() override;
    void onDestroy() override;
};

}  // namespace engine
