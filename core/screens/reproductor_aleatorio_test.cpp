/*
 * Checks the activity music's fade, its single live copy and its song loading, in scenes run frame
 * by frame. The fixture stores a music volume and registers the scenes; load then opens an
 * activity and returns its audio source. The fade tests record volume changes with volumeSteps and
 * compare them with expectSteps, while the tests of the single copy count live objects, random
 * draws or logged file searches.
 */
#include "core/screens/reproductor_aleatorio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/screens/music_test_scenes.h"
#include "engine/core/random.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"
#include "engine/testing/temp_assets.h"

namespace ondrel {
namespace {

using engine::Harness;
using music_scenes::liveCount;
using music_scenes::sourceOf;

struct Step {
    double at;  // seconds after the first step
    float volume;
};

// The volume changes of the activity music over `seconds`, from now.
std::vector<Step> volumeSteps(Harness& h, engine::AudioSource& s, double seconds, double t0, float before) {
    std::vector<Step> steps;
    // The caller has already recorded this volume, so it is not reported a second time.
    float last = before;
    const double end = h.app().time().time + seconds;
    while (h.app().time().time < end) {
        // The assignment inside the initialiser also updates last, so a volume held over many
        // frames gives one entry.
        if (s.volume != last) steps.push_back({h.app().time().time - t0, last = s.volume});
        h.step();
    }
    return steps;
}

void expectSteps(const std::vector<Step>& steps, const std::vector<float>& volumes) {
    // A failed ASSERT leaves this helper, which keeps the loop from reading past the shorter list.
    ASSERT_EQ(steps.size(), volumes.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(steps[i].volume, volumes[i], 1e-5);
        // Step i is due at 0.2 * i seconds, the third at 0.4 for example, give or take one and a
        // half frames at 60 a second.
        EXPECT_NEAR(steps[i].at, 0.2 * static_cast<double>(i), 1.5 / 60);
    }
}

struct ActivityMusic : ::testing::Test {
    explicit ActivityMusic(float volumen = 0.3f) {
        // Stored before a scene is loaded, because start copies it into volumenMax and fadeIn
        // reads it again.
        engine::PrefsStore::current().setFloat("VolumenMusica", volumen);
        music_scenes::registerMusicScenes(h.app());
    }
    engine::AudioSource& load() {
        h.load("Actividad");
        engine::AudioSource* s = sourceOf(h.app(), kNombreMusicaActividad);
        // An exception, since ASSERT macros work only in functions that return void.
        if (!s) throw std::runtime_error("no activity music");
        return *s;
    }
    Harness h;
};

TEST_F(ActivityMusic, FadesInBySteps005Every02SecondsUpToTheMusicVolume) {
    engine::AudioSource& s = load();
    const double t0 = h.app().time().time;
    EXPECT_TRUE(s.isPlaying());
    EXPECT_TRUE(s.loop);
    ASSERT_NE(s.clip, nullptr);
    EXPECT_TRUE(s.clip->name == "musica1" || s.clip->name == "musica2" || s.clip->name == "musica3");
    EXPECT_FLOAT_EQ(ReproductorAleatorio::instance->volumenMax, 0.3f);

    // The first step happened on the first frame; five more follow.
    std::vector<Step> steps{{0, s.volume}};
    // The window of 1.3 seconds takes in the last rise, at 1.0, and stops short of the fade's end
    // at 1.4.
    for (const Step& st : volumeSteps(h, s, 1.3, t0, s.volume)) steps.push_back(st);
    expectSteps(steps, {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f});
    // The seventh wait ends the fade at 1.4 s.
    EXPECT_EQ(h.app().runningSequenceCount(), 1u);
    // Brings the time to about 1.5 seconds, past the end of the seventh wait.
    h.advance(0.2);
    EXPECT_EQ(h.app().runningSequenceCount(), 0u);
    EXPECT_NEAR(s.volume, 0.3f, 1e-6);
}

TEST_F(ActivityMusic, ManejarVolumenDropsToSilenceAndRisesToTheNewCeiling) {
    engine::AudioSource& s = load();
    // The first fade lasts 1.4 seconds, so it is over and cannot mix with the one started below.
    h.advance(2);
    ReproductorAleatorio& r = *ReproductorAleatorio::instance;
    // Set by hand because ManejarVolumen does not read the stored volume into the ceiling. The
    // stored 0.3 still matters: at 0 the fade would not start.
    r.volumenMax = 0.2f;
    r.ManejarVolumen();
    // The volume went to 0 and the fade took its first step at once.
    const double t0 = h.app().time().time;
    std::vector<Step> steps{{0, s.volume}};
    for (const Step& st : volumeSteps(h, s, 1.5, t0, s.volume)) steps.push_back(st);
    expectSteps(steps, {0.05f, 0.1f, 0.15f, 0.2f});
}

TEST_F(ActivityMusic, ManejarVolumenDuringAFadeRestartsItInsteadOfAddingASecond) {
    engine::AudioSource& s = load();
    // By now the volume is 0.1, after the steps at 0 and 0.2 seconds. If the old fade went on, its
    // steps would fall between the new ones and break both the count and the spacing.
    h.advance(0.3);  // the start's fade is still rising
    ReproductorAleatorio::instance->ManejarVolumen();
    const double t0 = h.app().time().time;
    std::vector<Step> steps{{0, s.volume}};
    for (const Step& st : volumeSteps(h, s, 1.3, t0, s.volume)) steps.push_back(st);
    expectSteps(steps, {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f});
}

TEST_F(ActivityMusic, ASecondActivityKeepsTheSongAndRemovesItsOwnObject) {
    engine::AudioSource& s = load();
    h.advance(1);
    ReproductorAleatorio* first = ReproductorAleatorio::instance.get();
    const auto clip = s.clip;
    // start draws one number when it picks a song, so an unchanged count later shows that the
    // second copy picked none.
    const int draws = engine::Random::forClass("ReproductorAleatorio").draws();

    // This scene adds an object of the same name, whose awake finds the first copy and destroys
    // its own object; the step after it lets the removal finish.
    h.load("Actividad2");
    h.step();
    EXPECT_EQ(liveCount(h.app(), kNombreMusicaActividad), 1);
    EXPECT_EQ(ReproductorAleatorio::instance.get(), first);
    // The same address as before the load: the first source itself survived, not an equal one.
    EXPECT_EQ(sourceOf(h.app(), kNombreMusicaActividad), &s);
    EXPECT_EQ(s.clip, clip);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.volume, 0.3f, 1e-6);
    EXPECT_EQ(engine::Random::forClass("ReproductorAleatorio").draws(), draws);
}

TEST_F(ActivityMusic, AfterTheLiveCopyIsGoneTheNextOneChoosesAgain) {
    load();
    // No step comes between this and the load, so the old copy may still be registered when the
    // new awake runs. The pendingDestroy test there lets the new copy take its place.
    ReproductorAleatorio::detenerMusicaPersistente();
    const int draws = engine::Random::forClass("ReproductorAleatorio").draws();
    h.load("Actividad2");
    h.step();
    EXPECT_EQ(liveCount(h.app(), kNombreMusicaActividad), 1);
    EXPECT_EQ(engine::Random::forClass("ReproductorAleatorio").draws(), draws + 1);
}

// Songs are loaded when one is about to play: only the chosen one, and
// none for a second copy of the music object that goes at once. Without
// the files, each load logs the song it looked for.
TEST_F(ActivityMusic, LoadsOnlyTheSongItPlays) {
    engine::TempAssets empty("sin_musica");
    // A song cached by an earlier test could be used without a search for its file, and nothing
    // would be logged. The cache is cleared again at the end so that the silent clips do not reach
    // later tests.
    engine::AudioClip::clearCache();
    auto looks = [this] {
        return std::count_if(h.logs().begin(), h.logs().end(),
                             [](const std::string& l) { return l.find("audio/musica") != std::string::npos; });
    };
    engine::AudioSource& s = load();
    h.step();
    EXPECT_EQ(looks(), 1);
    ASSERT_NE(s.clip, nullptr);
    EXPECT_GT(s.clip->duration(), 0);  // the silence standing in for it
    h.load("Actividad2");
    h.step();
    // Still one: the second copy was destroyed before it came to choose and load a song.
    EXPECT_EQ(looks(), 1);
    engine::AudioClip::clearCache();
}

struct SilentActivityMusic : ActivityMusic {
    // The base constructor stores the 0, so it is in place before the test body loads the scene.
    SilentActivityMusic() : ActivityMusic(0.f) {}
};

TEST_F(SilentActivityMusic, StoredVolumeZeroStaysSilent) {
    engine::AudioSource& s = load();
    // Longer than a whole fade to 0.3. The source plays because start calls play in any case,
    // while fadeIn returns at once on a stored volume of 0.
    h.advance(2);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.volume, 0.f);
    EXPECT_EQ(ReproductorAleatorio::instance->volumenMax, 0.f);
}

}  // namespace
}  // namespace ondrel
