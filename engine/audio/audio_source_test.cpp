/*
 * Checks playback and clip loading by stepping an App by hand and reading back positions, playing
 * state and the record of started sounds. The first fixture gives each test a fresh app with one
 * source holding a one-second silent clip; expected times follow from whole frames of 1/60 s. The
 * second points the asset paths at a temporary folder and writes the files a test needs there. The
 * sound record, the clip cache and the paths are shared by the whole process, so the fixtures
 * reset them around each test.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/mixer.h"
#include "engine/audio/wav.h"
#include "engine/audio/wav_stream.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/storage/paths.h"

namespace engine {
namespace {

// A 60 fps app with one source on one object.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record outlives a test's app, so sounds left from an earlier test would upset the
        // counts and indexes below.
        clearPlayedSounds();
        obj = &app.createObject("Parlante");
        src = &obj->addComponent<AudioSource>();
        // Silence is enough, as positions come from the clock and the clip's duration (22050
        // samples at 22050 Hz), never from sample values.
        src->clip = AudioClip::silence("uno", 1.f);
    }
    App app;
    Object* obj = nullptr;
    AudioSource* src = nullptr;
};

TEST_F(AudioSourceTest, PlayPauseResumeStopFollowTheEngineClock) {
    src->play();
    app.advance(0.5);
    EXPECT_NEAR(src->time(), 0.5, 1e-4);

    src->pause();
    app.advance(1.0);
    // A paused main clip does not count as playing, though time() still gives the position stored
    // by pause().
    EXPECT_FALSE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.5, 1e-4);

    src->unPause();
    app.advance(0.25);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.75, 1e-4);

    // Paused, play goes on from the paused place; playing, it restarts.
    src->pause();
    // On the paused clip play() only renews the start time and keeps the position; with the pause
    // lifted, the second call makes a new voice at 0.
    src->play();
    EXPECT_NEAR(src->time(), 0.75, 1e-4);
    src->play();
    EXPECT_NEAR(src->time(), 0.0, 1e-6);

    src->stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.f);
    src->unPause();  // nothing paused: stays stopped
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, AClipPlaysToItsEndAndStops) {
    src->play();
    // This is 59 frames, so the position is about 0.983. The 60th brings it to 1, where the end
    // tolerance covers rounding in the summed frame times.
    app.advance(1.0 - 1.0 / 60);
    EXPECT_TRUE(src->isPlaying());
    app.stepFrames(1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.f);
}

TEST_F(AudioSourceTest, TimeRunsUnscaled) {
    // Scale 0 stops scaled time, while the source reads unscaledTime and still moves.
    app.setTimeScale(0);
    src->play();
    app.advance(0.5);
    EXPECT_NEAR(src->time(), 0.5, 1e-4);
}

TEST_F(AudioSourceTest, LoopWraps) {
    src->loop = true;
    src->play();
    app.advance(2.25);
    EXPECT_TRUE(src->isPlaying());
    // Whole passes are dropped by fmod: 2.25 s into a 1 s clip is 0.25.
    EXPECT_NEAR(src->time(), 0.25, 1e-4);
}

TEST_F(AudioSourceTest, PitchScalesThePlayingTime) {
    struct Case {
        float pitch;
        double seconds;
    };
    for (Case c : {Case{2.f, 0.5}, Case{0.5f, 2.0}, Case{1.f, 1.0}}) {
        SCOPED_TRACE(c.pitch);
        src->pitch = c.pitch;
        src->play();
        // At pitch 2 the clip lasts 0.5 s; after 28 frames it stands at about 0.933, and two more
        // frames reach 1. The ended voice is gone by then, so the next case starts from 0.
        app.advance(c.seconds - 2.0 / 60);
        EXPECT_TRUE(src->isPlaying());
        app.stepFrames(2);
        EXPECT_FALSE(src->isPlaying());
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapAndKeepTheSourcePlaying) {
    auto shortClip = AudioClip::silence("corto", 0.25f);
    auto longClip = AudioClip::silence("largo", 0.5f);
    src->playOneShot(shortClip, 0.4f);
    EXPECT_TRUE(src->isPlaying());  // in the same frame, before any step
    app.advance(0.1);
    src->playOneShot(longClip);
    // The short sound ended at 0.25 s; the long one began at 0.1 s and so runs until 0.6 s.
    app.advance(0.3);  // the short one has ended
    EXPECT_TRUE(src->isPlaying());
    app.advance(0.2 - 1.0 / 60);
    EXPECT_TRUE(src->isPlaying());
    app.stepFrames(1);
    EXPECT_FALSE(src->isPlaying());

    ASSERT_EQ(playedSounds().size(), 2u);
    EXPECT_EQ(playedSounds()[0].clip, "corto");
    EXPECT_FLOAT_EQ(playedSounds()[0].volume, 0.4f);
    EXPECT_TRUE(playedSounds()[0].oneShot);
    // 0.1 s at 60 fps is 6 frames, the count when the second one-shot started.
    EXPECT_EQ(playedSounds()[1].frame, 6u);
}

TEST_F(AudioSourceTest, StopEndsOneShotsAndPauseLeavesThem) {
    src->play();
    src->playOneShot(AudioClip::silence("chispa", 0.5f));
    // The paused flag concerns the main clip alone, whereas stop() also clears the list of
    // one-shots.
    src->pause();
    EXPECT_TRUE(src->isPlaying());  // the one-shot plays on
    src->stop();
    EXPECT_FALSE(src->isPlaying());
}

// Behind a question every sound of the scene stands where it is, silent,
// while the question's own play on; after "No" they go on from there, and
// after "Sí" those held stay silent while the answer's own sound plays.
TEST_F(AudioSourceTest, BehindAQuestionTheScenesSoundsStandSilentAndGoOnFromThere) {
    app.registerScene("Next", [](App&) {});
    Object& dialogo = app.createObject("Dialogo");
    auto& propio = dialogo.addComponent<AudioSource>();
    // Counts the voices the source would hand to the mixer; a held source hands over none.
    auto sounding = [](const AudioSource& s) {
        std::vector<MixVoice> v;
        s.collectVoices(v);
        return v.size();
    };
    src->play();
    src->playOneShot(AudioClip::silence("voz", 2));
    app.advance(0.25);
    app.holdScene(dialogo);
    propio.playOneShot(AudioClip::silence("abrir", 0.5f));
    // The hold reaches the source through followSceneTime in the end-of-frame system, so a frame
    // must pass before the resting positions are read.
    app.stepFrames(1);
    const std::vector<double> held = src->positions();
    app.advance(1);
    ASSERT_EQ(src->positions().size(), 2u);
    for (size_t i = 0; i < held.size(); ++i) EXPECT_NEAR(src->positions()[i], held[i], 1e-9);
    // Being held does not change isPlaying(), which looks at positions and the pause flag; the
    // silence shows only in the collected voices.
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(sounding(*src), 0u);
    EXPECT_FALSE(propio.isPlaying());  // the question's own sound ran its length

    app.releaseScene();
    app.advance(0.25);
    EXPECT_EQ(sounding(*src), 2u);
    // Index 1 is the one-shot, as the main clip is listed first. One frame of tolerance is allowed
    // around the release.
    EXPECT_NEAR(src->positions()[1], held[1] + 0.25, 1.0 / 60);

    app.holdScene(dialogo);
    app.stepFrames(2);
    const std::vector<double> answered = src->positions();
    app.releaseScene();  // "Sí": answered, and the scene is left
    // The release alone would let the sounds go on. A source that was already held stays so while
    // App::frozen reports it frozen; the question's own source was not held, so its new sound
    // plays.
    app.leaveTo("Next", 1);
    propio.playOneShot(AudioClip::silence("si", 0.5f));
    app.advance(0.25);
    EXPECT_EQ(src->positions(), answered);
    EXPECT_EQ(sounding(*src), 0u);
    EXPECT_EQ(sounding(propio), 1u);
}

TEST_F(AudioSourceTest, NothingPlaysFromAnEmptyClipOrAnInactiveObject) {
    src->clip = nullptr;
    src->play();
    src->playOneShot(nullptr);
    // Zero seconds makes a clip without samples, and a duration of 0 is turned away just like a
    // null clip.
    src->playOneShot(AudioClip::silence("vacio", 0.f));
    EXPECT_FALSE(src->isPlaying());

    src->clip = AudioClip::silence("uno", 1.f);
    obj->setActive(false);
    src->play();
    EXPECT_FALSE(src->isPlaying());
    // The refused calls return before anything is recorded.
    EXPECT_TRUE(playedSounds().empty());
}

TEST_F(AudioSourceTest, DeactivatingOrChangingTheClipEndsTheSound) {
    src->play();
    src->playOneShot(AudioClip::silence("chispa", 0.5f));
    obj->setActive(false);
    // Switching off runs onDisable, which stops everything; switching on again plays nothing
    // because playOnAwake is false.
    obj->setActive(true);
    EXPECT_FALSE(src->isPlaying());

    src->play();
    src->clip = AudioClip::silence("otro", 1.f);
    // True at once, before any frame: the playing voice is compared with the source's current
    // clip, and sync() drops it later.
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.f);
}

TEST_F(AudioSourceTest, PlayedSoundsRecordVolumePitchAndFrame) {
    app.stepFrames(3);
    src->setVolume(1.7f);
    EXPECT_EQ(src->volume, 1.f);
    src->setVolume(0.2f);
    src->pitch = 1.7f;
    src->play();
    ASSERT_EQ(playedSounds().size(), 1u);
    const PlayedSound& p = playedSounds()[0];
    EXPECT_EQ(p.clip, "uno");
    EXPECT_FLOAT_EQ(p.volume, 0.2f);
    // The pitch is recorded as set, whereas setVolume has clamped 1.7 to 1 above.
    EXPECT_FLOAT_EQ(p.pitch, 1.7f);
    EXPECT_EQ(p.frame, 3u);
    EXPECT_FALSE(p.oneShot);
}

TEST_F(AudioSourceTest, PlayOnAwakeAndCopiesTakeSettingsOnly) {
    src->loop = true;
    src->play();
    Object& copy = app.instantiate(*obj);
    auto* c = copy.getComponent<AudioSource>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->loop);
    EXPECT_EQ(c->clip, src->clip);
    // The original is playing here, but the copy constructor leaves out the voices, the pause flag
    // and the held time.
    EXPECT_FALSE(c->isPlaying());

    Object& o = app.createObject("Musica");
    // The object is inactive while the source is set up, so that onEnable, run by setActive(true),
    // finds both the clip and playOnAwake in place.
    o.setActive(false);
    auto& music = o.addComponent<AudioSource>();
    music.clip = src->clip;
    music.playOnAwake = true;
    o.setActive(true);
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioSourceTest, ADestroyedSourceLeavesTheSystemRunning) {
    src->play();
    app.stepFrames(1);  // the audio system is in place
    obj->destroy();
    // The system walks a process-wide list of sources, so these frames would touch the destroyed
    // one had it not been withdrawn.
    app.stepFrames(2);
    Object& other = app.createObject("Otro");
    auto& s = other.addComponent<AudioSource>();
    s.playOneShot(AudioClip::silence("x", 0.1f));
    app.advance(0.2);
    EXPECT_FALSE(s.isPlaying());
}

// Clips by name under the assets folder.
class AudioClipLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = Paths::current();
        // The process id keeps test runs going on at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("ondrel-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "audio");
        Paths p = saved;
        p.assets = root;
        Paths::set(p);
        // Cache keys are made of the assets root and the name. The root is the same for each test
        // in this process, so a clip kept from an earlier test would hide the new file.
        AudioClip::clearCache();
    }
    void TearDown() override {
        AudioClip::clearCache();
        Paths::set(saved);
        std::filesystem::remove_all(root);
    }
    Paths saved;
    std::filesystem::path root;
};

TEST_F(AudioClipLoadTest, LoadsAWavByNameAndCachesIt) {
    // Half a second at 22050 Hz.
    std::vector<float> tone(11025);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(i * 0.1f);
    ASSERT_TRUE(writeWavFile(root / "audio" / "click.wav", tone, 22050));
    auto a = AudioClip::load("click");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, "click");
    EXPECT_NEAR(a->length(), 0.5f, 1e-6);
    EXPECT_NEAR(a->samples[100], tone[100], 1e-4);
    EXPECT_EQ(AudioClip::load("click").get(), a.get());
    // The name with its extension has a cache key of its own, so this reads the file again and
    // strips the extension from the clip's name.
    EXPECT_EQ(AudioClip::load("click.wav")->name, "click");
}

TEST_F(AudioClipLoadTest, AMissingClipIsSilenceOfItsStatedLengthLoggedOnce) {
    LogCapture log;
    auto a = AudioClip::load("noExiste", 0.75f);
    // The silence is cached under the name, so this call returns before the log line. The seconds
    // are not part of the key: another length here would still give the first clip.
    auto b = AudioClip::load("noExiste", 0.75f);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->name, "noExiste");
    EXPECT_NEAR(a->length(), 0.75f, 1e-4);
    for (float s : a->samples) ASSERT_EQ(s, 0.f);
    EXPECT_EQ(log.count("noExiste"), 1);
}

TEST_F(AudioClipLoadTest, AnUnreadableFileIsLoggedAndSilent) {
    std::ofstream(root / "audio" / "roto.wav") << "not a wave";
    LogCapture log;
    auto a = AudioClip::load("roto", 0.5f);
    // A file that exists but cannot be decoded gets the unreadable line instead of the not-found
    // one, then falls back to silence as a missing file does.
    EXPECT_NEAR(a->length(), 0.5f, 1e-4);
    EXPECT_TRUE(log.contains("roto"));
}

// A long WAV plays from its file, mixing as the file read whole does: from
// the start, across a loop's wrap, at other pitches and output rates, to
// its end; a file gone meanwhile plays on silent.
TEST_F(AudioClipLoadTest, ALongWavPlaysFromItsFileAsReadWhole) {
    // The limit is 262144 bytes, or 65536 float samples; 30000 more give 95536 samples, about 4.33
    // s, enough to be played from the file.
    std::vector<float> tone(AudioClip::kStreamFromBytes / sizeof(float) + 30000);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.6f * std::sin(i * 0.013f) + 0.3f * std::sin(i * 0.31f);
    const auto file = root / "audio" / "musica.wav";
    ASSERT_TRUE(writeWavFile(file, tone, 22050));
    auto streamed = AudioClip::load("musica");
    ASSERT_TRUE(streamed && streamed->stream);
    EXPECT_TRUE(streamed->samples.empty());
    // Reading the file directly goes round the size limit and gives the same samples in memory to
    // compare with.
    auto whole = readWavFile(file);
    ASSERT_TRUE(whole);
    auto decoded = AudioClip::fromSamples("musica", whole->samples, 22050);
    EXPECT_DOUBLE_EQ(streamed->duration(), decoded->duration());
    const double end = decoded->duration();
    const struct {
        double from;
        float pitch;
        bool loop;
        int rate;
    } cases[] = {{0, 1, false, 22050},
                 {end - 0.3, 1, true, 44100},
                 {end - 0.2, 0.7f, true, 22050},
                 {1.5, 1.3f, false, 44100},
                 {end - 0.1, 1, false, 22050}};
    // Four blocks of 6000 frames last 0.54 s at 44100 Hz and 1.09 s at 22050, so the looping cases
    // cross their wrap and the last one runs out within its first block.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        std::vector<MixVoice> a{{1, streamed, c.from, 0.9f, c.pitch, c.loop}},
            b{{1, decoded, c.from, 0.9f, c.pitch, c.loop}};
        std::vector<float> outA(2 * 6000), outB(2 * 6000);
        // Mixing moves the position held in each voice, so every block goes on where the last one
        // stopped.
        for (int block = 0; block < 4; ++block) {  // as the device asks for them
            Mixer::mix(a, outA.data(), 6000, 2, c.rate);
            Mixer::mix(b, outB.data(), 6000, 2, c.rate);
            ASSERT_EQ(outA, outB) << "block " << block;
        }
        EXPECT_EQ(a[0].position, b[0].position);
        EXPECT_EQ(a[0].finished, b[0].finished);
    }

    std::vector<MixVoice> playing{{2, streamed, 0, 1, 1, true}};
    std::vector<float> out(2000);
    Mixer::mix(playing, out.data(), 1000, 2, 22050);
    std::filesystem::remove(file);
    // A new voice at 2.0 s, well past the 0.05 s that the voice above has mixed, needs samples
    // after the file is gone.
    std::vector<MixVoice> late{{3, streamed, 2.0, 1, 1, true}};
    Mixer::mix(late, out.data(), 1000, 2, 22050);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.f; }));
    // Mixing raises the flag; the audio system would log and lower it on its next frame, but no
    // app runs here.
    EXPECT_TRUE(streamed->stream->failed);
}

TEST_F(AudioClipLoadTest, AResourcePathFindsTheOggThenTheWavInsideTheAudioFolder) {
    std::filesystem::create_directories(root / "audio" / "Sonidos" / "HablaContigo" / "Mujer");
    ASSERT_TRUE(writeWavFile(root / "audio" / "Sonidos" / "HablaContigo" / "Mujer" / "SoyUnica.wav",
                             std::vector<float>(2205, 0.25f), 22050));
    auto a = AudioClip::loadResource("Sonidos/HablaContigo/Mujer/SoyUnica");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, "SoyUnica");
    EXPECT_NEAR(a->length(), 0.1f, 1e-6);
    // The same pointer shows that resource clips are cached too, under the full resource path.
    EXPECT_EQ(AudioClip::loadResource("Sonidos/HablaContigo/Mujer/SoyUnica").get(), a.get());

    // An .ogg beside the .wav is taken first (here an unreadable one).
    std::ofstream(root / "audio" / "Sonidos" / "Doble.ogg") << "not a vorbis stream";
    ASSERT_TRUE(writeWavFile(root / "audio" / "Sonidos" / "Doble.wav", std::vector<float>(100), 22050));
    LogCapture log;
    // The search ends at the first file that exists, so an unreadable .ogg gives no clip even with
    // a good .wav beside it.
    EXPECT_FALSE(AudioClip::loadResource("Sonidos/Doble"));
    EXPECT_EQ(log.count("Doble.ogg"), 1);
}

TEST_F(AudioClipLoadTest, AResourcePathOutsideTheFolderOrWithNoFileGivesNoClipAndOneLine) {
    // A real file just outside the audio folder: a path that got past the check could load it and
    // fail the test.
    ASSERT_TRUE(writeWavFile(root / "secreto.wav", std::vector<float>(100), 22050));
    // The first five are refused by their form (empty, absolute or with a ".." part); the last is
    // well formed but names no file.
    const std::vector<std::string> paths{"",           "/tmp/secreto",          (root / "secreto").string(),
                                         "../secreto", "Sonidos/../../secreto", "Sonidos/NoExiste"};
    for (const std::string& path : paths) {
        // A new capture for each path, so that each count starts at zero.
        LogCapture log;
        EXPECT_FALSE(AudioClip::loadResource(path)) << path;
        EXPECT_EQ(log.lines().size(), 1u) << path;
    }
}

}  // namespace
}  // namespace engine
