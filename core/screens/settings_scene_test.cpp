/*
 * Drives the settings screen from outside: each test loads the "MenuSettings" scene into a
 * harness, moves or taps its controls, then reads back stored preferences, labels, played sounds
 * or on-screen boxes. The fixture opens the preference store before the test body runs, so a test
 * can seed values ahead of the load. Sliders count from 0 to 100 while the store holds fractions,
 * so 80 on the bar is 0.8 in the store. The voice channel goes by two names: its slider is
 * "VolumenVoz" but its key is "VolumenVoces".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/screens/main_menu_scenes.h"
#include "core/screens/settings_controller_script.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/device/device.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

using engine::Object;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PrefsStore::openAt(h.paths().data / "prefs.db");
        registerMainMenuScenes(h.app());
    }
    void TearDown() override { engine::PrefsStore::close(); }

    engine::PrefsStore& prefs() { return engine::PrefsStore::current(); }
    // The named object must carry a Slider, since the component pointer is dereferenced directly.
    engine::Slider& slider(const char* name) { return *h.obj(name).getComponent<engine::Slider>(); }
    // Each comparison adds 0 or 1, so sounds other than "tick" in the harness's list do not
    // disturb the count.
    int ticks() {
        int n = 0;
        for (auto& s : h.sounds()) n += s.clip == "tick";
        return n;
    }

    // googletest builds a new fixture for each test, so no scene or sound list carries over from
    // one test to the next.
    engine::Harness h;
};

TEST_F(SettingsTest, FirstRunShowsTheDefaultsAndOpeningStoresNothing) {
    h.load("MenuSettings");
    EXPECT_EQ(slider("VolumenVoz").value(), 100);
    EXPECT_EQ(slider("VolumenMusica").value(), 30);
    EXPECT_EQ(slider("VolumenRetroalimentacion").value(), 60);
    EXPECT_EQ(h.label("ValorVoces"), "100");
    EXPECT_EQ(h.label("ValorMusica"), "30");
    EXPECT_EQ(h.label("ValorEfectos"), "60");
    // Half a second of frames gives a write that comes after the load time to show up in the key
    // checks below.
    h.advance(0.5);
    EXPECT_FALSE(prefs().hasKey("VolumenVoces"));
    EXPECT_FALSE(prefs().hasKey("VolumenMusica"));
    EXPECT_FALSE(prefs().hasKey("VolumenRetroalimentacion"));
    EXPECT_EQ(ticks(), 0);
}

TEST_F(SettingsTest, StoredValuesShowRoundedAndAnUnmovedChannelKeepsItsValue) {
    // 0.59f lies slightly below 0.59, so cutting off the decimals of its percentage would show 58;
    // the expected 59 needs rounding.
    const float stored[] = {0.53f, 0.59f, 0.07f};
    prefs().setFloat("VolumenVoces", stored[0]);
    prefs().setFloat("VolumenMusica", stored[1]);
    prefs().setFloat("VolumenRetroalimentacion", stored[2]);
    h.load("MenuSettings");
    EXPECT_EQ(slider("VolumenVoz").value(), 53);
    EXPECT_EQ(slider("VolumenMusica").value(), 59);
    EXPECT_EQ(slider("VolumenRetroalimentacion").value(), 7);
    EXPECT_EQ(h.label("ValorVoces"), "53");

    slider("VolumenMusica").setValue(80);
    EXPECT_EQ(prefs().getFloat("VolumenMusica"), 0.8f);
    EXPECT_EQ(h.label("ValorMusica"), "80");
    EXPECT_EQ(prefs().getFloat("VolumenVoces"), stored[0]);
    EXPECT_EQ(prefs().getFloat("VolumenRetroalimentacion"), stored[2]);
}

TEST_F(SettingsTest, ATapOnASliderStoresItsChannelAndTicksAtTheNewLevel) {
    h.load("MenuSettings");
    h.tap("VolumenRetroalimentacion");  // the middle of the bar
    EXPECT_EQ(prefs().getFloat("VolumenRetroalimentacion"), 0.5f);
    // An ASSERT, because back() on the next line needs at least one sound in the list.
    ASSERT_EQ(ticks(), 1);
    EXPECT_FLOAT_EQ(h.sounds().back().volume, 0.5f);
    EXPECT_FALSE(prefs().hasKey("VolumenVoces"));
}

TEST_F(SettingsTest, OnlyTheThreeChannelSlidersTick) {
    h.load("MenuSettings");
    auto& c = *h.obj("SettingsController").getComponent<SettingsControllerScript>();
    c.PlayTick(h.obj("Titulo"));
    EXPECT_EQ(ticks(), 0);
    // Stored after the scene has loaded and without moving the slider, so the 0.25 expected below
    // shows that PlayTick uses the level in the store at the time of the call.
    prefs().setFloat("VolumenVoces", 0.25f);
    c.PlayTick(h.obj("VolumenVoz"));
    ASSERT_EQ(ticks(), 1);
    EXPECT_FLOAT_EQ(h.sounds().back().volume, 0.25f);
}

TEST_F(SettingsTest, MusicAtZeroSilencesWhicheverMusicPlays) {
    for (const char* name : {"BackgroundMusic", "BackgroundMusicMenus"}) {
        SCOPED_TRACE(name);
        // Without this the 0 stored by the first pass would already be there when the second pass
        // loads, and setting the slider to 0 would change nothing.
        prefs().deleteAll();
        h.load("MenuSettings");
        Object& music = h.app().createObject(name);
        auto& source = music.addComponent<engine::AudioSource>();
        source.setVolume(0.3f);
        slider("VolumenMusica").setValue(0);
        EXPECT_EQ(source.volume, 0);
        // The fallback of -1 tells a stored 0 apart from a key that was never written.
        EXPECT_EQ(prefs().getFloat("VolumenMusica", -1), 0);
    }
}

// Where no browser takes the address, the parent reads on screen that the
// page did not open and which address to type elsewhere.
TEST_F(SettingsTest, ThePageButtonOpensTheProductPageOrSaysWhyNot) {
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "no browser" : "browser");
        auto device = std::make_shared<engine::FakeDevice>();
        device->browserFails = fails;
        engine::Device::install(device);
        h.load("MenuSettings");
        h.advance(0.6);
        EXPECT_EQ(h.label("AvisoPagina"), "");
        h.tap("BotonPagina");
        h.step(2);
        // The fake device is removed before the assertions, because a failing ASSERT leaves the
        // function at once; the local shared pointer keeps its record readable.
        engine::Device::install(nullptr);
        ASSERT_EQ(device->opened.size(), 1u);
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(device->opened[0].rfind("https://", 0), 0u);
        const std::string aviso = h.label("AvisoPagina");
        // Comparing the search result with `fails` checks both directions: the notice must hold
        // the text when the browser fails and must not hold it otherwise.
        EXPECT_EQ(aviso.find("No se pudo abrir") != std::string::npos, fails) << aviso;
        EXPECT_EQ(aviso.find(device->opened[0]) != std::string::npos, fails) << aviso;
    }
}

// At either end of its bar the round handle stands clear of the slider's
// name on the left and of its value on the right: it covers no letter.
TEST_F(SettingsTest, AtEitherEndTheHandleCoversNeitherTheNameNorTheValue) {
    h.load("MenuSettings");
    h.step(2);
    // Taking the smaller and larger x of two opposite corners gives left and right whichever
    // corner is listed first.
    auto caja = [&](Object& o) {  // x0, x1 on screen
        engine::Vec2 q[4];
        engine::rectOf(o).screenCorners(q);
        return std::pair{std::min(q[0].x, q[2].x), std::max(q[0].x, q[2].x)};
    };
    const std::pair<const char*, const char*> filas[] = {
        {"VolumenVoz", "ValorVoces"}, {"VolumenMusica", "ValorMusica"}, {"VolumenRetroalimentacion", "ValorEfectos"}};
    for (const auto& [barra, valor] : filas) {
        SCOPED_TRACE(barra);
        Object& nombre = h.obj(std::string("Nombre") + barra);
        const auto n = caja(nombre);  // the name ends at its box's right, the value starts at its box's left
        const float finNombre = n.second;
        for (float v : {0.f, 100.f}) {
            // The handle moves without running the slider's callbacks, so the value text has to be
            // written by hand to have its real width at each end.
            slider(barra).setValueWithoutNotify(v);
            h.obj(valor).getComponent<engine::Text>()->text = v == 0 ? "0" : "100";
            h.step();
            const auto asa = caja(*h.obj(barra).childByName("Handle Slide Area")->childByName("Handle"));
            const auto cifra = caja(h.obj(valor));
            // If the name's box ends at x = 200, the handle may start no further left than 208.
            EXPECT_GE(asa.first - finNombre, 8.f) << "at " << v;
            EXPECT_GE(cifra.first - asa.second, 8.f) << "at " << v;
        }
    }
}

TEST_F(SettingsTest, TheBackButtonReturnsToTheMainMenu) {
    h.app().registerScene("MenuDeOpciones", [](engine::App& a) { a.createObject("Menu"); });
    h.load("MenuSettings");
    h.advance(0.6);
    h.tap("BotonSalirMenus");
    h.advance(1.05);
    EXPECT_EQ(h.app().activeSceneName(), "MenuDeOpciones");
}

}  // namespace
}  // namespace ondrel
