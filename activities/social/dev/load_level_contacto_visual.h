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
    LoadLevelContactoVisual() = default;
    // Copies take the fields, not the subscription.
    LoadLevelContactoVisual(const LoadLevelContactoVisual& o)
        : Component(o), videoPlayer(o.videoPlayer), fader(o.fader) {}

    engine::Handle<engine::VideoPlayer> videoPlayer;
    engine::Handle<engine::Object> fader;

    void start() override;
    // The end-of-clip handler of `videoPlayer`.
    void EndReached(engine::VideoPlayer& vp);
    // No end reaches a destroyed intro.
    void onDestroy() override;

private:
    int suscripcion_ = 0;
};

}  // namespace ondrel
