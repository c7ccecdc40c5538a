/*
 * Drives the distance activity through its loaded scene: poner moves the bar of the current page,
 * checar taps the check button, and the assertions read the component's own fields together with
 * played clips, logs and the fader. The helpers r() and pagina() look up the page from c().fase at
 * each call, so the same lines address the next page once it has turned. They need fase to lie
 * within the four records, and time moves only when a test steps or advances the harness.
 */
#include "activities/social/distancia/distancia_scroll_control.h"

#include <cmath>

#include "activities/social/social_fixture.h"
#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/scrollbar.h"

namespace ondrel {
namespace {

class Distancia : public SocialFixture {
protected:
    Distancia() {
        h.load("HabilidadesSociales_Distancia");
        h.advance(0.6);
    }
    DistanciaScrollControl& c() { return component<DistanciaScrollControl>("DistanciaScrollControl"); }
    const DistanciaScrollControl::Imagenes& r() {
        return c().datosIteraciones[static_cast<size_t>(c().fase)].imagenes[0];
    }
    // fase counts from 0 and the page objects from 1, so fase 0 finds "Pagina1".
    std::string pagina() { return "Pagina" + std::to_string(c().fase + 1); }
    void poner(float v) {
        at(pagina() + "/Scrollbar").getComponent<engine::Scrollbar>()->setValue(v);
        h.step();
    }
    void checar() { tap("BotonChecar"); }
    bool bloqueado() { return ownImageHitTestable(h.obj("Fader")); }
};

TEST(DistanciaBanda, AChildCanHitItInsideZeroToOne) {
    struct Caso {
        float lejos, cerca;
        bool valida;
    };
    // The ends 0 and 1 are themselves allowed, but lejos must be strictly below cerca: 0.7 with
    // 0.7 is refused just as the reversed pair is.
    const Caso casos[] = {{0.6f, 0.8f, true},  {0, 1, true},         {0.7f, 0.7f, false},
                          {0.8f, 0.6f, false}, {-0.1f, 0.5f, false}, {0.5f, 1.2f, false}};
    for (const Caso& k : casos) EXPECT_EQ(DistanciaScrollControl::bandaValida(k.lejos, k.cerca), k.valida) << k.lejos;
}

TEST_F(Distancia, ContentHasFourHittableBandsAndTheBarsStartFar) {
    ASSERT_EQ(c().datosIteraciones.size(), 4u);
    for (const auto& d : c().datosIteraciones) {
        ASSERT_FALSE(d.imagenes.empty());
        EXPECT_TRUE(DistanciaScrollControl::bandaValida(d.imagenes[0].valorLejos, d.imagenes[0].valorCerca));
        EXPECT_GE(d.imagenes[0].valorCerca - d.imagenes[0].valorLejos, 0.15f);
    }
    EXPECT_EQ(c().valor[0], 0.f);
    for (const auto& l : h.logs()) EXPECT_EQ(l.find("HabilidadesSociales_Distancia"), std::string::npos) << l;
}

// Either threshold is a good distance; outside them each check counts.
TEST_F(Distancia, EachCheckJudgesTheBarAgainstTheBand) {
    struct Caso {
        float delta;  // from the threshold
        bool lejos;   // which threshold
        const char* clip;
    };
    const Caso malos[] = {{-0.02f, true, "social/Lejos"}, {0.02f, false, "social/Cerca"}};
    int intentos = 0;
    for (const Caso& k : malos) {
        // Starts from the threshold in the loaded record, so 0.02 to the wrong side stays a miss
        // when the content moves its band.
        poner((k.lejos ? r().valorLejos : r().valorCerca) + k.delta);
        checar();
        checar();  // the hint starts again and counts again
        intentos += 2;
        EXPECT_EQ(c().intentos[0], intentos);
        EXPECT_EQ(played(k.clip), 2);
        EXPECT_FALSE(bloqueado());
    }
    poner(r().valorCerca);
    checar();
    EXPECT_TRUE(bloqueado());
    EXPECT_EQ(played("social/BuenaDistancia"), 1);
    // Four failed checks came before the good one, so the page's share is 1 / (4 + 1).
    EXPECT_FLOAT_EQ(c().sumaAciertos, 1.0f / 5.0f);
    // Two seconds outlast the page turn, so r() and poner below already work on the second page.
    h.advance(2);
    poner(r().valorLejos);
    checar();
    EXPECT_EQ(played("social/BuenaDistancia"), 2);
    EXPECT_EQ(c().intentos[1], 0);
}

// The turn comes 1.6 s after the good check; the answered page takes no
// touches and no second check.
TEST_F(Distancia, AGoodDistanceTurnsThePageOnce) {
    poner((r().valorLejos + r().valorCerca) / 2);
    checar();
    EXPECT_FALSE(ownImageHitTestable(at("Pagina1/ScrollView")));
    // A direct call skips hit testing, so the component itself has to refuse it; a second accepted
    // check would raise the sum from 1 to 2.
    c().ChecarScroll();  // past the fader: nothing
    EXPECT_FLOAT_EQ(c().sumaAciertos, 1.0f);
    h.advance(1.55);
    EXPECT_EQ(h.label("TextoFase"), "1/4");
    h.advance(0.1);
    EXPECT_EQ(h.label("TextoFase"), "2/4");
    EXPECT_FALSE(bloqueado());
}

TEST_F(Distancia, APageIndexOutOfRangeIndexesNothing) {
    // With four records the last index is 3. From here r() must not be called, since it would
    // index past the records.
    c().fase = 4;
    c().ChecarScroll();
    EXPECT_EQ(c().intentos[4], 0);
    EXPECT_FLOAT_EQ(c().sumaAciertos, 0.f);
    EXPECT_NE(h.logs().back().find("no record for page index 4"), std::string::npos);
}

TEST_F(Distancia, FourPagesEndWithTheSharedPoints) {
    const int fallos[] = {0, 1, 2, 3};
    for (int f : fallos) {
        for (int i = 0; i < f; ++i) {
            // Zero is a miss only while the page's valorLejos is above 0, which bandaValida alone
            // does not demand.
            poner(0);
            checar();
        }
        poner(r().valorLejos);
        checar();
        h.advance(1.7);
    }
    EXPECT_TRUE(bloqueado());
    EXPECT_EQ(played("clickFinal"), 1);
    h.advance(1.2);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    // The shares are 1 + 1/2 + 1/3 + 1/4 = 2.0833; times 250 that is 520.83, rounded up to 521.
    EXPECT_EQ(ResultadosController::puntos, 521);
    EXPECT_EQ(ResultadosController::actividad, 1);
    EXPECT_EQ(ResultadosController::apartado, 4);
    EXPECT_EQ(SubmenuController::ultimaActividad, 1);
}

}  // namespace
}  // namespace ondrel
