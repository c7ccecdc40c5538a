#include "engine/ui/video_player.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace engine {
namespace {
constexpr double kEndEpsilon = 1e-6;  // frame steps add up in floating point
constexpr std::string_view kVideoSystem = "video";
}  // namespace

VideoPlayer::VideoPlayer(const VideoPlayer& o)
    : Component(o), clip(o.clip), targetImage(o.targetImage), playOnStart(o.playOnStart) {}

void VideoPlayer::play() {
    playing_ = true;
    startedAt_ = app().time().unscaledTime;
    startedFrame_ = app().time().frameCount;
    if (!clip) {
        Log::write("Video clip missing on \"" + object().name() + "\": its end is reported at once");
        return;
    }
    if (Image* img = targetImage.get()) img->sprite = clip->still;
}

void VideoPlayer::awake() { app().track(kTrackKind, *this); }

void VideoPlayer::start() {
    if (playOnStart) play();
}

void VideoPlayer::onDestroy() {
    app().untrack(kTrackKind, *this);
    onEndReached.clear();
}

// Never in the frame that started the clip: a screen that subscribes in
// its start hook hears even an end that is due at once.
bool VideoPlayer::over() const {
    if (!playing_ || app().time().frameCount <= startedFrame_) return false;
    const double length = clip ? clip->length : 0;
    return app().time().unscaledTime - startedAt_ + kEndEpsilon >= length;
}

// A listener may remove others (or itself): only those still there when
// their turn comes hear the end.
void VideoPlayer::raiseEnd() {
    const auto keep = sharedSelf();  // a listener may destroy the scene
    playing_ = false;
    app().guarded(*this, "EndReached", [&] { onEndReached.invoke(*this); });
}

void VideoPlayer::deliverEnds(App& app) {
    std::vector<Handle<VideoPlayer>> players;
    for (Component* c : app.tracked(kTrackKind)) players.emplace_back(static_cast<VideoPlayer*>(c));
    for (const Handle<VideoPlayer>& p : players) {
        if (!p || !p->isActiveAndEnabled()) continue;
        if (app.held(p->object()))
            p->startedAt_ += app.time().unscaledDeltaTime;  // held, the frame does not count
        else if (p->over())
            p->raiseEnd();
    }
}

double VideoPlayer::nextEnd(const App& app) {
    double due = std::numeric_limits<double>::infinity();
    for (const Component* c : app.tracked(kTrackKind)) {
        const auto* p = static_cast<const VideoPlayer*>(c);
        if (!p->playing_ || !p->isActiveAndEnabled() || app.held(p->object())) continue;
        const double length = p->clip ? p->clip->length : 0;
        due = std::min(due, std::max(0.0, p->startedAt_ + length - app.time().unscaledTime));
    }
    return due;
}

void installVideoSystem(App& app) {
    if (!app.markInstalled(kVideoSystem)) return;
    app.addSystem(Phase::Input, [](App& a) { VideoPlayer::deliverEnds(a); });
    app.addWakeTest(VideoPlayer::nextEnd);
}

}  // namespace engine
