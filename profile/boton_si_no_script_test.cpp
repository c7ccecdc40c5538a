/*
 * Runs the yes and no answers through a whole scene built by the YoSoy fixture. Each test sets
 * held values or presses a control and, where a delay matters, moves the clock by hand. It then
 * reads back the stored keys, the log, the score hand-off or the active scene. The delays are
 * exact enough to check both sides of the one-second wait between yes and the save.
 */
#include "profile/boton_si_no_script.h"

#include <gtest/gtest.h>

#include "core/screens/resultados_controller.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/refused_key.h"
#include "profile/yo_soy_fixture.h"

namespace ondrel {
namespace {

using testing::YoSoy;

// In the order the save's log line lists them.
const char* const kKeys[] = {"Genero", "Nombre", "HexColorPelo", "HexColorPiel", "HexColorOjos", "HexColorCamisa"};

engine::PrefsStore& store() { return engine::PrefsStore::current(); }

// Starts from 7, 2 and 3, so a later 1000, 0 and 0 must have been written by the save and cannot
// be left over.
void freshHandOff() {
    handoff::puntos = 7;
    handoff::actividad = 2;
    handoff::apartado = 3;
}

TEST(BotonSiNoScript, YesSavesTheSixKeysOneSecondLaterHandsOver1000AndOpensTheResults) {
    YoSoy y;
    freshHandOff();
    BotonSiNoScript& s = y.siNo();
    s.genero = "Mujer";
    s.nombre = "Ana";
    s.colorPelo = "RGBA(0.500, 0.250, 0.000, 1.000)";
    s.colorPiel = "RGBA(0.886, 0.663, 0.494, 1.000)";
    s.colorOjos = "";  // never chosen: written empty
    s.colorCamisa = "RGBA(0.369, 0.208, 0.694, 1.000)";
    s.SelectSi();
    EXPECT_EQ(y.h.animState("Fader"), "Fade_out_rapido");
    // 0.9 s is still inside the one-second wait; the 0.2 s that follow bring it to 1.1 s, just
    // past the save.
    y.h.advance(0.9);
    for (const char* k : kKeys) EXPECT_FALSE(store().hasKey(k)) << k << " before the save";
    y.h.advance(0.2);
    EXPECT_EQ(store().getString("Genero"), "Mujer");
    EXPECT_EQ(store().getString("Nombre"), "Ana");
    EXPECT_EQ(store().getString("HexColorPelo"), "RGBA(0.500, 0.250, 0.000, 1.000)");
    EXPECT_EQ(store().getString("HexColorPiel"), "RGBA(0.886, 0.663, 0.494, 1.000)");
    EXPECT_TRUE(store().hasKey("HexColorOjos"));
    // The fallback "x" would come back for a missing key, so an empty result proves that an empty
    // value was stored.
    EXPECT_EQ(store().getString("HexColorOjos", "x"), "");
    EXPECT_EQ(store().getString("HexColorCamisa"), "RGBA(0.369, 0.208, 0.694, 1.000)");
    // The log says the save happened and which keys, never the child's name or choices.
    EXPECT_TRUE(y.h.log().contains(
        "Perfil guardado: 6 claves: Genero; Nombre; HexColorPelo; HexColorPiel; HexColorOjos; HexColorCamisa;"));
    EXPECT_FALSE(y.h.log().contains("Ana"));
    EXPECT_FALSE(y.h.log().contains("RGBA(0.500"));
    EXPECT_EQ(ResultadosController::puntos, 1000);
    EXPECT_EQ(ResultadosController::actividad, 0);
    EXPECT_EQ(ResultadosController::apartado, 0);
    y.h.step();
    EXPECT_EQ(y.h.app().activeSceneName(), "Resultados");
}

// The six keys are one save: when the last cannot be written, none is, and
// the child still reaches the results.
TEST(BotonSiNoScript, TheSixKeysAreSavedAllOrNone) {
    YoSoy y;
    for (const char* k : kKeys) store().setString(k, "antes");
    // Refusing the last key is the hard case: a plain key-by-key save would already have replaced
    // the first five.
    engine::testing::refuseWritesOf("HexColorCamisa");
    BotonSiNoScript& s = y.siNo();
    s.genero = "Mujer";
    s.nombre = "Ana";
    s.colorPelo = s.colorPiel = s.colorOjos = s.colorCamisa = "RGBA(0.500, 0.250, 0.000, 1.000)";
    s.SelectSi();
    y.h.advance(1.2);
    for (const char* k : kKeys) EXPECT_EQ(store().getString(k), "antes") << k;
    EXPECT_FALSE(y.h.log().contains("Perfil guardado"));
    EXPECT_EQ(y.h.app().activeSceneName(), "Resultados");
}

TEST(BotonSiNoScript, ADoubleYesSavesOnceAndStoresOneScoreRow) {
    YoSoy y;
    y.siNo().SelectSi();
    // The second press comes while the first one's save is still waiting.
    y.siNo().SelectSi();
    y.h.advance(1.5);
    EXPECT_EQ(y.h.app().activeSceneName(), "Resultados");
    // Gives the results screen time to store its score; a second save would show up as a second
    // log line.
    y.h.advance(8);
    EXPECT_EQ(y.h.log().count("autoestima_yo_soy_maxScore = "), 1);
}

TEST(BotonSiNoScript, NoGoesBackToPhaseSevenAndLeavingByTheDialogStoresNothing) {
    YoSoy y;
    y.controller().fase = 8;
    y.siNo().SelectNo();
    EXPECT_EQ(y.controller().fase, 7);
    EXPECT_EQ(y.transition(), "TransicionFase8a7");
    EXPECT_EQ(y.h.sounds().back().clip, "regresar");
    y.h.tap("BotonSalir");
    y.h.advance(0.5);
    y.h.tap("BotonSiSalir");
    y.h.advance(1.5);
    EXPECT_EQ(y.h.app().activeSceneName(), "SubmenuAutoestima");
    for (const char* k : kKeys) EXPECT_FALSE(store().hasKey(k)) << k;
}

TEST(BotonSiNoScript, GeneroIsHombreUntilAGirlIsChosen) {
    // The empty string means that no gender button is pressed, which must give Hombre.
    for (const char* boton : {"", "BotonHombre", "botonMujer"}) {
        SCOPED_TRACE(boton);
        YoSoy y;
        if (*boton) y.controller().SetGenero(y.any(boton));
        // Called directly, so neither the fade nor the one-second wait is involved.
        y.siNo().Guardar();
        EXPECT_EQ(store().getString("Genero"), std::string(boton) == "botonMujer" ? "Mujer" : "Hombre");
    }
}

TEST(BotonSiNoScript, AHeldGenderOtherThanTheTwoWordsIsStoredAsHombre) {
    // Empty, wrong case and a trailing space: the words must match exactly, and a mismatch is
    // logged.
    for (const char* held : {"", "mujer", "Mujer "}) {
        SCOPED_TRACE(held);
        YoSoy y;
        y.siNo().genero = held;
        y.siNo().Guardar();
        EXPECT_EQ(store().getString("Genero"), "Hombre");
        EXPECT_TRUE(y.h.log().contains("no es Hombre ni Mujer"));
    }
}

}  // namespace
}  // namespace ondrel
