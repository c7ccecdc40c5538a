/*
 * Loads the area submenus in a test harness and checks what ends up on screen. Score keys, score
 * rows or the last activity are set first, then a scene is loaded, because the controller reads
 * them when it starts. The checks find objects by names that end in the activity's word, such as
 * "estrellasEntendiendoRefranes", so renaming a card object in the builder breaks them.
 */
#include "core/screens/submenu_controller.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/calificacion_data_service.h"
#include "core/data/score_keys.h"
#include "core/screens/menu_music_singleton.h"
#include "core/screens/submenu_scenes.h"
#include "core/widgets/ui_kit.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/snap_strip.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

using engine::Color;

class Submenu : public ::testing::Test {
protected:
    // The last activity is a static that outlives the harness, so it is put back to 0 before and
    // after a test. A value left behind would open another test's strip on the wrong card.
    Submenu() {
        handoff::ultimaActividad = 0;
        registerSubmenuScenes(h.app());
    }
    ~Submenu() override { handoff::ultimaActividad = 0; }
    engine::SnapStrip& strip() { return *h.obj("Tarjetas").getComponent<engine::SnapStrip>(); }
    // A star counts only when both its glow and its lit image are on; one half lit counts as
    // unlit.
    int litStars(const std::string& row) {
        int n = 0;
        for (auto& star : h.obj(row).children())
            if (star->child(0)->activeSelf() && star->child(1)->activeSelf()) ++n;
        return n;
    }
    // Inactive objects with the same name are left out, so the count is of copies that are live in
    // the scene.
    int menuMusicCopies() {
        int n = 0;
        h.app().forEachObject([&](engine::Object& o) {
            if (o.name() == kNombreMusicaMenus && o.activeInHierarchy()) ++n;
        });
        return n;
    }
    engine::Harness h;
};

TEST_F(Submenu, CardsShowStarsBarAndFinishedLabelFromTheStoredKeys) {
    const Color white = Color::bytes(255, 255, 255), gold = Color::bytes(255, 215, 0);
    const Color untouched = kit::color::acento;  // as the bar was built
    // A card with a star shows a full bar: the key holds the best run since
    // the last star (0 after a first perfect run), the bar the best of all.
    struct Case {
        // The last two rows lie outside 0..5. With 7 stars the card reads as finished with a full
        // bar, yet no star lights and the bar keeps its built colour; with -1 it reads as
        // unfinished and the bar shows the stored 300.
        int stars, best;
        int lit;
        const char* label;
        Color labelColor, barColor;
        float bar;
    } cases[] = {
        {0, 0, 0, "No terminada", white, white, 0},
        {0, 730, 0, "No terminada", white, white, 730},
        {1, 0, 1, "Terminada", gold, Color::bytes(0, 255, 0), 1000},
        {2, 640, 2, "Terminada", gold, Color::bytes(0, 0, 255), 1000},
        {5, 1000, 5, "Terminada", gold, Color::bytes(239, 184, 16), 1000},
        {7, 640, 0, "Terminada", gold, untouched, 1000},
        {-1, 300, 0, "No terminada", white, untouched, 300},
    };
    for (const Case& c : cases) {
        auto& prefs = engine::PrefsStore::current();
        // Keys go in before the load: a card already on screen would not pick them up.
        prefs.setInt("literalidad_entendiendo_estrellas", c.stars);
        prefs.setInt("literalidad_entendiendo_maxScore", c.best);
        h.load("SubmenuLiteralidad");
        const std::string w = "EntendiendoRefranes";
        EXPECT_EQ(litStars("estrellas" + w), c.lit) << c.stars;
        auto& label = *h.obj("terminada" + w).getComponent<engine::Text>();
        EXPECT_EQ(label.text, c.label) << c.stars;
        EXPECT_EQ(label.color, c.labelColor) << c.stars;
        EXPECT_EQ(h.obj("barra" + w).getComponent<engine::Slider>()->value(), c.bar) << c.stars;
        // The fill image is reached by position, so a change in the order of the slider's children
        // breaks this line.
        EXPECT_EQ(h.obj("barra" + w).child(1)->child(0)->getComponent<engine::Image>()->color, c.barColor) << c.stars;
        // The other cards stay as a fresh install shows them.
        EXPECT_EQ(h.label("terminadaEncuentraElEjemplo"), "No terminada");
        EXPECT_EQ(litStars("estrellasEncuentraElEjemplo"), 0);
    }
}

// Score rows whose keys a kill lost: the next start gives the card the
// stars and best score the rows earned.
TEST_F(Submenu, ACardShowsTheStarsItsRowsEarnedAfterAKillLostTheKeys) {
    Calificacion_DataService scores("OndrelDB.db");
    // The two perfect runs of 1000 earn two stars. The 640 after them is the best run since the
    // last star, so the best-score key must read 640, not 1000.
    for (int p : {1000, 1000, 640}) scores.Insertar(1, 2, p, "05/03/2024 04:07:09 p. m.");
    repairScoreKeys();  // the next start
    h.load("SubmenuLiteralidad");
    EXPECT_EQ(litStars("estrellasEntendiendoRefranes"), 2);
    EXPECT_EQ(h.label("terminadaEntendiendoRefranes"), "Terminada");
    EXPECT_EQ(engine::PrefsStore::current().getInt("literalidad_entendiendo_maxScore"), 640);
    EXPECT_EQ(litStars("estrellasEncuentraElEjemplo"), 0);
}

TEST_F(Submenu, EveryAreaHasOneFilledCardPerActivityAndOpensTheDatabase) {
    struct Case {
        const char* scene;
        int cards;
        const char* firstWord;
    } cases[] = {
        {"SubmenuAutoestima", 11, "YoSoy"},
        {"SubmenuReconocimiento", 5, "ExpresionesFaciales"},
        {"SubmenuLiteralidad", 3, "EncuentraElEjemplo"},
        {"SubmenuComunicacion", 5, "EscucharInformacionPersonal"},
        {"SubmenuHabilidades", 4, "ContactoVisual"},
    };
    for (const Case& c : cases) {
        // The log is emptied before a load so that the two absence checks below judge this scene
        // alone.
        h.log().clear();
        h.load(c.scene);
        EXPECT_EQ(strip().panelCount(), c.cards) << c.scene;
        EXPECT_EQ(strip().currentPanel(), 0) << c.scene;
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix.
        EXPECT_EQ(h.label(std::string("Nivel") + c.firstWord).rfind("Nivel: ", 0), 0u) << c.scene;
        EXPECT_FALSE(h.label(std::string("Descripcion") + c.firstWord).empty()) << c.scene;
        EXPECT_FALSE(h.log().contains("Falta el texto")) << c.scene;
        EXPECT_FALSE(h.log().contains("tarjetas de")) << c.scene;
    }
    EXPECT_TRUE(std::filesystem::exists(h.paths().data / "OndrelDB.db"));
}

TEST_F(Submenu, OpensOnTheCardOfTheLastActivity) {
    handoff::ultimaActividad = 3;
    h.load("SubmenuAutoestima");
    EXPECT_EQ(strip().currentPanel(), 3);
    // A card index past the area's cards is clamped and logged.
    handoff::ultimaActividad = 9;
    // This area has three cards, so index 9 must land on the last one, index 2.
    h.load("SubmenuLiteralidad");
    EXPECT_EQ(strip().currentPanel(), 2);
    EXPECT_TRUE(h.log().contains("Última actividad fuera de las tarjetas: 9"));
}

TEST_F(Submenu, MakesTheMenuMusicOnlyWhenItIsMissing) {
    h.load("SubmenuHabilidades");
    EXPECT_EQ(menuMusicCopies(), 1);
    h.load("SubmenuComunicacion");
    // A few frames pass so that a second copy made after the load would be counted too.
    h.step(3);
    EXPECT_EQ(menuMusicCopies(), 1);
}

}  // namespace
}  // namespace ondrel
