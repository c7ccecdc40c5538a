#pragma once
// The video intro to eye contact: the scene's video player plays its clip;
// at the clip's end the screen starts its quick fade and the activity loads
// at once.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/video_player.h"

namespace ondrel {

class LoadLevelContactoVisual : public engine::Component {
public:
    engine::Handle<engine::VideoPlayer> videoPlayer;
    engine::Handle<engine::Object> fader;

    // Listens to the end of `videoPlayer`'s clip, while the intro lives.
    void start() override;
    void EndReached(engine::VideoPlayer& vp);
};

}  // namespace ondrel
