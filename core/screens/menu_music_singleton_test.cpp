/*
 * Checks that menu music and activity music replace each other and that only one menu copy lives
 * at a time. The tests load small scenes that stand for a menu and an activity, then count the
 * live objects by name and inspect their audio sources. A step usually comes before a count, so
 * that pending destructions can finish.
 */
#include "core/screens/menu_music_singleton.h"

#include <gtest/gtest.h>

#include "core/screens/music_test_scenes.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"

namespace ondrel {
namespace {

using engine::Harness;
using music_scenes::liveCount;
using music_scenes::sourceOf;

struct Music : ::testing::Test {
    Music() {
        // Stored before any scene loads, because the menu music reads its volume from the
        // preferences when it begins to play.
        engine::PrefsStore::current().setFloat("VolumenMusica", 0.3f);
        music_scenes::registerMusicScenes(h.app());
    }
    Harness h;
};

TEST_F(Music, MenuMusicPlaysHalfASecondAfterItStarts) {
    h.load("Menu");
    ASSERT_EQ(liveCount(h.app(), kNombreMusicaMenus), 1);
    engine::AudioSource* menu = sourceOf(h.app(), kNombreMusicaMenus);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuMusicSingleton::instance.get(), menu->object().getComponent<MenuMusicSingleton>());
    // The two advances bracket the 0.5 s wait: silent at 0.45 s, playing at 0.55 s.
    h.advance(0.45);
    EXPECT_FALSE(menu->isPlaying());
    h.advance(0.1);
    EXPECT_TRUE(menu->isPlaying());
    EXPECT_EQ(menu->clip->name, "musicaMenus");
    EXPECT_FLOAT_EQ(menu->volume, 0.3f);
    EXPECT_TRUE(menu->loop);
}

TEST_F(Music, EachMusicDestroysTheOtherWhenItStarts) {
    h.load("Menu");
    h.advance(1);
    h.load("Actividad");
    h.step();
    EXPECT_EQ(liveCount(h.app(), kNombreMusicaMenus), 0);
    ASSERT_NE(sourceOf(h.app(), kNombreMusicaActividad), nullptr);
    EXPECT_TRUE(sourceOf(h.app(), kNombreMusicaActividad)->isPlaying());

    h.load("Menu");
    h.step();
    EXPECT_EQ(liveCount(h.app(), kNombreMusicaActividad), 0);
    EXPECT_EQ(liveCount(h.app(), kNombreMusicaMenus), 1);
    h.advance(0.6);
    EXPECT_TRUE(sourceOf(h.app(), kNombreMusicaMenus)->isPlaying());
}

TEST_F(Music, ComingBackToTheMenuKeepsTheOneCopyPlaying) {
    h.load("Menu");
    h.advance(1);
    engine::Object* first = h.app().find(kNombreMusicaMenus);
    h.load("Menu");
    h.step();
    EXPECT_EQ(liveCount(h.app(), kNombreMusicaMenus), 1);
    // Comparing the pointer matters: a count of 1 would also hold if the old object had been
    // replaced and the song restarted.
    EXPECT_EQ(h.app().find(kNombreMusicaMenus), first);
    EXPECT_TRUE(sourceOf(h.app(), kNombreMusicaMenus)->isPlaying());
}

TEST_F(Music, TheTemplateItselfNeverPlays) {
    engine::Object& plantilla = menuMusicTemplate(h.app());
    h.advance(1);
    EXPECT_FALSE(plantilla.activeSelf());
    EXPECT_FALSE(plantilla.getComponent<engine::AudioSource>()->isPlaying());
    // The lookup finds nothing although the template exists, so an inactive template is not
    // mistaken for live music.
    EXPECT_EQ(h.app().find(kNombreMusicaMenus), nullptr);
}

TEST_F(Music, StopOperationsWorkWithoutAnAttachedComponent) {
    h.load("Menu");
    // Called on the class, with no component at hand; the object is found by its name.
    MenuMusicSingleton::detenerMusicaPersistente();
    h.step();
    EXPECT_EQ(liveCount(h.app(), kNombreMusicaMenus), 0);
    h.load("Actividad");
    ReproductorAleatorio::detenerMusicaPersistente();
    h.step();
    EXPECT_EQ(liveCount(h.app(), kNombreMusicaActividad), 0);
}

TEST_F(Music, MusicVolumeZeroKeepsBothSilent) {
    engine::PrefsStore::current().setFloat("VolumenMusica", 0.f);
    h.load("Menu");
    h.advance(0.6);
    // The source does run; the silence comes from its volume of 0, not from playback being
    // skipped.
    EXPECT_TRUE(sourceOf(h.app(), kNombreMusicaMenus)->isPlaying());
    EXPECT_EQ(sourceOf(h.app(), kNombreMusicaMenus)->volume, 0.f);
    h.load("Actividad");
    h.advance(2);
    EXPECT_TRUE(sourceOf(h.app(), kNombreMusicaActividad)->isPlaying());
    EXPECT_EQ(sourceOf(h.app(), kNombreMusicaActividad)->volume, 0.f);
}

}  // namespace
}  // namespace ondrel
