/*
 * Drives the built scene through taps and simulated time and checks colours, sounds, texts and the
 * dialog. Each test loads the scene through load(), which can store a gender first, and then
 * advances past the controller's delays of 0.25, 0.5 and 0.4 s. The times used here therefore
 * depend on those delays and on the clip lengths.
 */
#include "activities/selfesteem/habla_contigo/scroll_habla_contigo.h"

#include <optional>
#include <string>
#include <vector>

#include "activities/selfesteem/selfesteem_fixture.h"
#include "core/data/profile_keys.h"
#include "engine/storage/prefs_store.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {
namespace {

using Control = ScrollHablaContigo;

class HablaContigo : public SelfEsteemFixture {
protected:
    // Without a gender nothing is written, so the controller falls back to its default. The step
    // after loading lets the scene start before a test looks at it.
    Control& load(std::optional<std::string> genero = std::nullopt) {
        if (genero) engine::PrefsStore::current().setString(std::string(profile_keys::kGenero), *genero);
        h.load("Autoestima_HablaContigo");
        h.step();
        return component<Control>("ScrollHablaContigo");
    }
    engine::Color color(const std::string& o) { return h.obj(o).getComponent<engine::SpriteRenderer>()->color; }
    // The loop runs to the end, so the latest matching sound wins; null means the clip was not
    // played.
    const engine::PlayedSound* ultimo(const std::string& clip) {
        const engine::PlayedSound* s = nullptr;
        for (const auto& p : h.sounds())
            if (p.clip == clip) s = &p;
        return s;
    }
};

TEST_F(HablaContigo, GenderPicksTextsAndClips) {
    struct Caso {
        std::optional<std::string> genero;
        bool hombre;
    };
    // The comparison is exact, so "hombre" in lower case and the empty string count as female. The
    // absent case comes first because load() writes nothing for it, and a value stored by an
    // earlier case could be read instead.
    const std::vector<Caso> casos = {
        {std::nullopt, true}, {"Hombre", true}, {"Mujer", false}, {"hombre", false}, {"", false}};
    for (const auto& c : casos) {
        Control& control = load(c.genero);
        const std::string caso = c.genero.value_or("(absent)");
        EXPECT_EQ(control.n1textoh->activeSelf(), c.hombre) << caso;
        EXPECT_EQ(control.n1textom->activeSelf(), !c.hombre) << caso;
        EXPECT_EQ(control.n6textom->activeSelf(), !c.hombre) << caso;
        // Both texts of a pair are built whatever the gender, so the female one can be read even
        // while it is inactive.
        EXPECT_EQ(control.n3textom->getComponent<engine::Text>()->text, "Soy única");
        tap("nube1");
        // The voice starts 0.5 s after the tap; 0.6 s is just past it.
        h.advance(0.6);
        EXPECT_NE(ultimo(c.hombre ? "OrgullosoDeMi" : "OrgullosaDeMi"), nullptr) << caso;
        // Cloud 8 differs between the two lists in the file name as well as the folder, so a wrong
        // row or a wrong gender would show.
        EXPECT_EQ(Control::rutaClip("nube8", c.genero.value_or("Hombre")),
                  c.hombre ? "Sonidos/HablaContigo/Hombre/CreoEnMi" : "Sonidos/HablaContigo/Mujer/CreoMi");
    }
}

TEST_F(HablaContigo, PuffsThenTheCloudAndOneCloudAtATime) {
    auto& c = load();
    // The voice setting and the cloud's own level differ on purpose: a result of 0.8 shows that
    // the 0.2 was not applied.
    engine::PrefsStore::current().setFloat("VolumenVoces", 0.2f);
    h.obj("nube2").getComponent<engine::AudioSource>()->setVolume(0.8f);
    tap("nube2");
    EXPECT_EQ(color("nube2ch1fondo"), Control::kEncendido);
    EXPECT_EQ(color("nube2ch2fondo"), Control::kReposo);
    tap("nube3");  // ignored while nube2 plays
    EXPECT_EQ(color("nube3ch1fondo"), Control::kReposo);
    h.advance(0.25);
    EXPECT_EQ(color("nube2ch1fondo"), Control::kReposo);
    EXPECT_EQ(color("nube2ch2fondo"), Control::kEncendido);
    EXPECT_EQ(color("nube2fondo"), Control::kReposo);
    // This second quarter brings the total to 0.5 s, when the second puff goes dark and the cloud
    // lights.
    h.advance(0.25);
    EXPECT_EQ(color("nube2ch2fondo"), Control::kReposo);
    EXPECT_EQ(color("nube2fondo"), Control::kEncendido);
    const engine::PlayedSound* s = ultimo("ConfioEnMiHombre");
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->volume, 0.8f) << "the cloud's own level";
    EXPECT_TRUE(c.Presionado);
    // The lock lasts as long as the clip, so these 3 s have to cover its whole duration.
    h.advance(3);
    EXPECT_FALSE(c.Presionado);
    EXPECT_EQ(color("nube2fondo"), Control::kReposo);
    tap("nube3");
    EXPECT_EQ(color("nube3ch1fondo"), Control::kEncendido);
}

// A cloud tapped just before the page turns lights nothing and says nothing
// on the next page: its puffs, its voice and its lock end with its page.
TEST_F(HablaContigo, ACloudEndsWithItsPage) {
    // The three delays fall in different stages: first puff lit, second puff lit, and voice
    // already started.
    for (double antes : {0.1, 0.3, 0.7}) {
        SCOPED_TRACE(antes);
        auto& c = load();
        tap("nube1");
        h.advance(antes);
        tap("FlechaAdelante");
        const size_t sonidos = h.sounds().size();
        h.advance(1);
        for (size_t i = sonidos; i < h.sounds().size(); ++i) EXPECT_EQ(h.sounds()[i].clip, "pagina");
        EXPECT_FALSE(h.obj("nube1").getComponent<engine::AudioSource>()->isPlaying());
        for (const char* fondo : {"nube1fondo", "nube1ch1fondo", "nube1ch2fondo"})
            EXPECT_EQ(color(fondo), Control::kReposo) << fondo;
        EXPECT_FALSE(c.Presionado);
        tap("nube4");  // the new page's clouds answer at once
        EXPECT_EQ(color("nube4ch1fondo"), Control::kEncendido);
    }
}

TEST_F(HablaContigo, AMissingPuffLeavesTheOtherCloudsPlaying) {
    auto& c = load();
    // With one background gone NubesSonidos gives up before lighting or scheduling anything, so
    // even the first puff stays at rest.
    h.obj("nube1ch2fondo").destroy();
    h.step();
    tap("nube1");
    EXPECT_FALSE(c.Presionado);
    EXPECT_EQ(color("nube1fondo"), Control::kReposo);
    EXPECT_EQ(color("nube1ch1fondo"), Control::kReposo);
    tap("nube2");
    EXPECT_EQ(color("nube2ch1fondo"), Control::kEncendido);
}

TEST_F(HablaContigo, ForwardOpensTheDialogOnlyOnTheLastPage) {
    auto& c = load();
    // The first page has `fase` 0, where fixedUpdate disables the back arrow.
    EXPECT_EQ(h.animState("FlechaAtras"), "Disable");
    tap("FlechaAdelante");
    h.advance(1);
    ASSERT_EQ(h.label("TextoFase"), "2/3");
    EXPECT_EQ(h.animState("FlechaAtras"), "Enable");
    tap("FlechaAdelante");
    h.advance(1);
    ASSERT_EQ(h.label("TextoFase"), "3/3");
    EXPECT_FALSE(c.modalGuardar->activeSelf());
    EXPECT_EQ(played("salir"), 0);
    // Two page turns give two page sounds and no exit sound, although forward also called
    // AbrirModal both times.
    EXPECT_EQ(played("pagina"), 2);
    tap("FlechaAdelante");
    EXPECT_EQ(played("salir"), 1);
    EXPECT_TRUE(c.modalGuardar->activeSelf());
    EXPECT_FALSE(c.viewport->activeSelf());
    h.advance(1);
    tap("BotonRegresarModal");
    // Half a second exceeds the 0.4 s that MostrarSprites waits before it shows the viewport
    // again.
    h.advance(0.5);
    EXPECT_FALSE(c.modalGuardar->activeSelf());
    EXPECT_TRUE(c.viewport->activeSelf());
    // Going back from the dialog leaves the child on the last page.
    EXPECT_EQ(h.label("TextoFase"), "3/3");
}

}  // namespace
}  // namespace ondrel
