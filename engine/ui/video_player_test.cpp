#include "engine/ui/video_player.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// Writes down, in its update, how many ends had been heard by then.
class Sonda : public Component {
public:
    const int* ends = nullptr;
    std::vector<int> seen;
    void update() override { seen.push_back(*ends); }
};

class Video : public ::testing::Test {
protected:
    // A scene with a probe, then a player of `clip` showing on "Pantalla".
    void load(std::optional<VideoClip> clip) {
        h.app().registerScene("Video", [this, clip](App& a) {
            sonda = &a.createObject("Sonda").addComponent<Sonda>();
            sonda->ends = &ends;
            Object& o = a.createObject("Pantalla");
            pantalla = &o.addComponent<Image>();
            player = &o.addComponent<VideoPlayer>();
            player->clip = clip;
            player->targetImage = Handle<Image>(pantalla);
            player->onEndReached.add([this](VideoPlayer& p) {
                ++ends;
                heardFrom = &p;
                endFrames.push_back(h.app().time().frameCount);
            });
        });
        h.load("Video");  // builds it and runs frame 1, where the player starts
    }
    Harness h;
    Sonda* sonda = nullptr;
    Image* pantalla = nullptr;
    VideoPlayer* player = nullptr;
    VideoPlayer* heardFrom = nullptr;
    int ends = 0;
    std::vector<uint64_t> endFrames;
};

// 60 frames a second: a 0.5 s clip started in frame 1 ends at the start of
// frame 31, before that frame's updates, and once for each play.
TEST_F(Video, TheEndComesOnceAfterTheLengthBetweenFrames) {
    load(VideoClip{"Intro", "social/intro", 0.5});
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(pantalla->sprite, "social/intro");
    h.step(29);
    EXPECT_EQ(ends, 0);
    h.step();
    EXPECT_EQ(endFrames, (std::vector<uint64_t>{31}));
    EXPECT_EQ(sonda->seen.back(), 1);  // heard before the frame's hooks
    EXPECT_EQ(heardFrom, player);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(pantalla->sprite, "social/intro");  // the last frame stays
    h.advance(2);
    EXPECT_EQ(ends, 1);
    player->play();
    h.advance(0.5);
    EXPECT_EQ(ends, 2);
}

// Removed before the end, or by a listener earlier in the same raise; one
// bound to an owner that is gone is not called either.
TEST_F(Video, ARemovedListenerIsNotCalled) {
    load(VideoClip{"Intro", "social/intro", 0.5});
    int antes = 0, despues = 0, ligado = 0;
    const ListenerId idAntes = player->onEndReached.add([&antes](VideoPlayer&) { ++antes; });
    ListenerId idDespues;
    player->onEndReached.add([&](VideoPlayer& p) { p.onEndReached.remove(idDespues); });
    idDespues = player->onEndReached.add([&despues](VideoPlayer&) { ++despues; });
    player->onEndReached.remove(idAntes);
    Object& dueno = h.app().createObject("Dueno");
    player->onEndReached.bind(dueno, [&ligado](Object&) { ++ligado; });
    dueno.destroy();
    h.advance(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(antes, 0);
    EXPECT_EQ(despues, 0);
    EXPECT_EQ(ligado, 0);
}

// A missing clip leaves no screen waiting: one log line, and the end the
// frame after the player started, not in that same frame.
TEST_F(Video, AMissingClipIsLoggedAndEndsAtOnce) {
    load(std::nullopt);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(h.log().count("Video clip missing on \"Pantalla\""), 1);
    EXPECT_TRUE(pantalla->sprite.empty());
    h.step();
    EXPECT_EQ(endFrames, (std::vector<uint64_t>{2}));
    h.advance(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(h.log().count("Video clip missing"), 1);
}

// Behind a question the clip stands: its end comes as late as the question
// stood, and the frames need not run meanwhile.
TEST_F(Video, HeldBehindAQuestionTheClipStandsAndEndsThatMuchLater) {
    load(VideoClip{"Intro", "social/intro", 1});
    Object& dialogo = h.app().createObject("Dialogo");
    h.advance(0.5);
    h.app().holdScene(dialogo);
    EXPECT_EQ(VideoPlayer::nextEnd(h.app()), std::numeric_limits<double>::infinity());
    h.advance(3);
    EXPECT_EQ(ends, 0);
    h.app().releaseScene();
    h.advance(0.45);
    EXPECT_EQ(ends, 0);
    h.advance(0.1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace engine
