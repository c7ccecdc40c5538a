#pragma once
// Video playback. A player holds a clip and plays it when it starts (or
// when `play` is called); once the clip's length has passed on the
// unscaled clock, its end-of-clip event is raised at the start of a frame,
// before any hook runs, once per play. The desktop decodes no video: the
// clip's still picture stands in for its frames on the player's target
// image for the clip's length. A player with no clip logs one line and
// reports its end at the next frame, so a screen waiting for the end never
// stays on an empty picture. While the scene's time is held for the
// player (App::sceneTime) its clip stands where it is.
//
//   auto& vp = object.addComponent<VideoPlayer>();
//   vp.clip = VideoClip{"Intro", "social/intro", 12};
//   vp.onEndReached.bind(c, &Intro::Termino);   // Termino(VideoPlayer&), while c lives
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/event.h"

namespace engine {

class App;
class Image;

struct VideoClip {
    std::string name;   // named by the log lines
    std::string still;  // sprite path of the picture that stands in for the frames
    double length = 0;  // seconds
};

class VideoPlayer : public Component {
public:
    static constexpr std::string_view kTrackKind = "VideoPlayer";

    VideoPlayer() = default;
    // Copies take the settings, not the playback or the listeners.
    VideoPlayer(const VideoPlayer& o);

    std::optional<VideoClip> clip;
    Handle<Image> targetImage;  // where the frames show; may be empty
    bool playOnStart = true;

    // Plays the clip from its beginning; a playing clip starts over.
    void play();
    bool isPlaying() const { return playing_; }

    // The clip's end, once per play, raised with the player as its sender.
    Event<> onEndReached;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // The frame system: raises the end of every active player whose clip is over.
    static void deliverEnds(App& app);
    // Unscaled seconds until the first end that is due (the still picture
    // does not change while a clip plays); infinity when none plays.
    static double nextEnd(const App& app);

private:
    bool over() const;
    void raiseEnd();

    bool playing_ = false;
    double startedAt_ = 0;
    uint64_t startedFrame_ = 0;
};

// Adds the frame system that raises end-of-clip events; once per app.
void installVideoSystem(App& app);

}  // namespace engine
