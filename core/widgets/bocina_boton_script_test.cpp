/*
 * Checks both speaker scripts by calling their pointer methods directly and moving the harness
 * clock. The main script is tested through a shared fixture that counts its events, with a 3 s
 * clip and a voice volume of 0.8. The tests step just short of a clip's end and then just past it,
 * to pin down when the end is reported. The sprite version gets its own scene and is judged by the
 * sounds the harness recorded.
 */
#include "core/widgets/bocina_boton_script.h"

#include <gtest/gtest.h>

#include "core/widgets/bocina_boton_image_script.h"
#include "engine/anim/animator.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"

namespace ondrel {
namespace {

// A speaker with a 3-second clip; counts its three events.
struct Speaker {
    engine::Harness h;
    BocinaBotonScript* s = nullptr;
    engine::AudioSource* source = nullptr;
    int started = 0, finished = 0, pausedEvents = 0;
    explicit Speaker(bool pauseOnTap = true) {
        // Set before the scene loads, because the script takes its volume in start().
        engine::PrefsStore::current().setFloat("VolumenVoces", 0.8f);
        h.app().registerScene("Prueba", [pauseOnTap](engine::App& app) {
            engine::Object& o = app.createObject("Bocina");
            o.addComponent<engine::AudioSource>();
            auto& anim = o.addComponent<engine::Animator>();
            // The clips are empty; the tests just need the names, to see which state is playing.
            for (const char* st : {"ReproducirSonido", "Pausa", "Idle"}) anim.addState(st, engine::AnimClip{});
            auto& b = o.addComponent<BocinaBotonScript>();
            b.sonidoAReproducir = engine::AudioClip::silence("narracion", 3);
            b.HabilitarPausarAudio = pauseOnTap;
        });
        h.load("Prueba");
        s = h.obj("Bocina").getComponent<BocinaBotonScript>();
        source = h.obj("Bocina").getComponent<engine::AudioSource>();
        // The counters are attached after loading, in time for the first tap, since loading plays
        // nothing.
        s->ComenzoAReproducirElAudio.add([this] { ++started; });
        s->TerminoDeReproducirElAudioCompleto.add([this] { ++finished; });
        s->PausoElAudio.add([this] { ++pausedEvents; });
    }
};

TEST(BocinaBotonScript, ATapPausesAtOnceAndTheNextResumesWithAFadeIn) {
    Speaker sp;
    sp.s->Up();
    EXPECT_TRUE(sp.s->ReproduciendoSonido);
    sp.h.advance(0.25);
    // A 0.2 s fade to the voice volume; its last step may pass it slightly.
    EXPECT_GE(sp.source->volume, 0.8f);
    // One 60 Hz frame adds 5/60 to the volume, so the last step overshoots by less than that.
    EXPECT_LT(sp.source->volume, 0.8f + 5.f / 60);
    const float full = sp.source->volume;
    sp.h.advance(1);
    const float at = sp.source->time();
    sp.s->Up();
    EXPECT_EQ(sp.pausedEvents, 1);
    EXPECT_FALSE(sp.source->isPlaying());
    EXPECT_FLOAT_EQ(sp.source->volume, full) << "no fade on pause";
    EXPECT_EQ(sp.h.animState("Bocina"), "Pausa");

    sp.s->Up();  // resumes where it stood
    // The fade in begins again from silence, so right after the tap the volume is at most a step
    // or so above 0.
    EXPECT_LT(sp.source->volume, 0.2f);
    EXPECT_NEAR(sp.source->time(), at, 0.05);
    // With the pause at about 1.25 s this advances some 1.65 s, to 0.1 s before the clip's end;
    // the next 0.2 s carry it past.
    sp.h.advance(3 - at - 0.1);
    EXPECT_EQ(sp.finished, 0);
    sp.h.advance(0.2);
    EXPECT_EQ(sp.finished, 1) << "the end timer counts from the resumed position";
    EXPECT_TRUE(sp.s->isEnabled);
    EXPECT_EQ(sp.h.animState("Bocina"), "Idle");
    // A resume raises the started event too, so one full hearing with a pause counts two starts.
    EXPECT_EQ(sp.started, 2);
}

TEST(BocinaBotonScript, WithoutPauseASecondTapFadesOutAndStops) {
    Speaker sp(false);
    sp.s->Up();
    sp.h.advance(1);
    sp.s->Up();
    // The source still sounds right after the tap, as it is stopped by the fade out's last step.
    EXPECT_TRUE(sp.source->isPlaying());
    sp.h.advance(0.8 / 5 + 0.05);  // volumenInicial / 5 seconds
    EXPECT_FALSE(sp.source->isPlaying());
    EXPECT_FLOAT_EQ(sp.source->time(), 0) << "stopped, not paused";
    EXPECT_EQ(sp.pausedEvents, 0);
    // Long enough for the whole clip, so an end timer left running would have fired by now.
    sp.h.advance(3);
    EXPECT_EQ(sp.finished, 0) << "the end timer died with the stop";
}

// A disabled speaker does not start on a tap: it takes the pause branch, which raises the paused
// event and enables it even with nothing playing.
TEST(BocinaBotonScript, ATapOnADisabledSpeakerPausesAndEnablesIt) {
    Speaker sp;
    sp.s->Disable();
    sp.s->Up();
    EXPECT_EQ(sp.pausedEvents, 1);
    EXPECT_TRUE(sp.s->isEnabled);
    EXPECT_EQ(sp.started, 0);
}

TEST(BocinaBotonScript, ATapDuringTheFadeOutPlaysAFreshRunAtFullVolume) {
    Speaker sp(false);
    sp.s->Up();
    sp.h.advance(1);
    sp.s->Up();  // stop: the fade out starts
    // The fade out takes 0.8 / 5 = 0.16 s, so at 0.1 s it is still running.
    sp.h.advance(0.1);
    sp.s->Up();  // a new run before the fade out has ended
    // Covers both the new 0.16 s fade in and the 0.06 s the old fade out had left, so a surviving
    // one would have stopped the source.
    sp.h.advance(0.3);
    EXPECT_TRUE(sp.source->isPlaying()) << "the fade out's stop never reaches the new run";
    EXPECT_GE(sp.source->volume, 0.8f);
    EXPECT_NEAR(sp.source->time(), 0.3, 0.05) << "a stopped clip starts again from the beginning";
    // 0.3 + 2.8 = 3.1 s, just past the end of the new run.
    sp.h.advance(2.8);
    EXPECT_EQ(sp.finished, 1);
    EXPECT_EQ(sp.h.app().runningSequenceCount(), 0u) << "every fade ended";
}

TEST(BocinaBotonScript, ATapOnADisabledSpeakerAfterTheClipEndedPausesNothingAndTheNextTapPlays) {
    Speaker sp;
    sp.s->Up();
    sp.h.advance(3.2);
    ASSERT_EQ(sp.finished, 1);
    sp.s->Disable();
    sp.s->Up();
    // The first paused event of this test: the clip ran out by itself before, and the event is
    // raised even when no sound was paused.
    EXPECT_EQ(sp.pausedEvents, 1);
    EXPECT_FALSE(sp.s->paused) << "nothing was playing";
    sp.s->Up();
    sp.h.advance(0.5);
    EXPECT_TRUE(sp.source->isPlaying());
    EXPECT_NEAR(sp.source->time(), 0.5, 0.05);
    EXPECT_EQ(sp.started, 2);
    // 0.5 + 2.6 = 3.1 s, so the second run has played from the beginning to its end.
    sp.h.advance(2.6);
    EXPECT_EQ(sp.finished, 2);
}

TEST(BocinaBotonImageScript, IgnoresTapsUntilTheClipHasEnded) {
    engine::Harness h;
    h.app().registerScene("Prueba", [](engine::App& app) {
        engine::Object& o = app.createObject("Bocina");
        o.addComponent<engine::AudioSource>();
        o.addComponent<engine::Animator>().addState("ReproducirSonido", engine::AnimClip{});
        o.getComponent<engine::Animator>()->addState("Idle", engine::AnimClip{});
        o.addComponent<BocinaBotonImageScript>().sonidoAReproducir = engine::AudioClip::silence("voz", 2);
    });
    h.load("Prueba");
    auto* s = h.obj("Bocina").getComponent<BocinaBotonImageScript>();
    auto plays = [&h] {
        size_t n = 0;
        // Adds 1 for a match and 0 otherwise, so n counts the plays of this clip.
        for (const auto& p : h.sounds()) n += p.clip == "voz";
        return n;
    };
    s->Up();
    // 0.1 s before the 2 s clip ends; the later 0.2 s pass the end and unlock the speaker.
    h.advance(1.9);
    s->Up();
    EXPECT_EQ(plays(), 1u);
    h.advance(0.2);
    EXPECT_EQ(h.animState("Bocina"), "Idle");
    s->Up();
    EXPECT_EQ(plays(), 2u);
}

}  // namespace
}  // namespace ondrel
