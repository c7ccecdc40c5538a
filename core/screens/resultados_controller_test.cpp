#include "core/screens/resultados_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

#include <sys/stat.h>

#include "core/data/activity_catalogue.h"
#include "core/data/calificacion_data_service.h"
#include "core/data/first_run_prefs.h"
#include "core/data/score_keys.h"
#include "core/screens/resultados_scenes.h"
#include "core/screens/submenu_controller.h"
#include "core/widgets/boton.h"
#include "core/widgets/ui_kit.h"
#include "engine/db/sqlite.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"
#include "engine/testing/temp_folder.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace ondrel {
namespace {

using engine::Color;

// The results scene with dummy submenus and activity scenes that count their loads.
struct Results {
    engine::Harness h;
    std::map<std::string, int> loads;

    explicit Results(bool withActivityScenes = true) {
        registerResultadosScenes(h.app());
        auto count = [this](std::string_view scene) {
            h.app().registerScene(std::string(scene), [this, s = std::string(scene)](engine::App& app) {
                ++loads[s];
                app.createObject(s);
            });
        };
        for (const auto& a : areas()) count(a.submenuScene);
        if (withActivityScenes)
            for (const auto& a : activities()) count(a.replayScene);
        h.clock().time = {2024, 3, 5, 16, 7, 9};
        handoff::ultimaActividad = 0;
    }

    // Hands over an attempt with the stored best and stars, and builds the scene.
    ResultadosController& open(int puntos, int apartado, int actividad, int best = 0, int stars = 0) {
        if (const ActivityInfo* a = findActivity(apartado, actividad)) {
            engine::PrefsStore::current().setInt(maxScoreKey(a->keyStem), best);
            engine::PrefsStore::current().setInt(estrellasKey(a->keyStem), stars);
        }
        handoff::puntos = puntos;
        handoff::apartado = apartado;
        handoff::actividad = actividad;
        h.app().loadSceneNow("Resultados");
        return *h.obj("ResultadosController").getComponent<ResultadosController>();
    }

    float bar() { return h.obj("BarraDeProgreso").getComponent<engine::Slider>()->value(); }
    std::vector<calificacion_actividades> rows() { return Calificacion_DataService("OndrelDB.db").GetTabla(); }
    std::vector<engine::PlayedSound> sounds(std::string_view name) {
        std::vector<engine::PlayedSound> out;
        for (const auto& s : h.sounds())
            if (s.clip == name) out.push_back(s);
        return out;
    }
    bool answering(std::string_view button) { return h.obj(button).getComponent<Boton>()->interactable(); }
    // Bar, stars and the typed message are all done by then.
    void runToEnd() { h.advance(10); }
};

// Each "key = value" line comes once the value is in the file: a second
// connection reads it there at that moment (a kill right after the line
// must not take it back).
TEST(Resultados, ReportsAKeyWrittenOnlyOnceTheFileHoldsIt) {
    Results r;
    const std::string file = (r.h.paths().data / "prefs.db").string();
    std::vector<std::string> early;
    int reported = 0;
    engine::ScopedLogSink sink([&](std::string_view line) {
        const size_t eq = line.find(" = ");
        const std::string_view key = line.substr(0, eq);
        if (eq == std::string_view::npos || (!key.ends_with("_maxScore") && !key.ends_with("_estrellas"))) return;
        ++reported;
        engine::db::Database other(file);
        const auto rows = other.query("select value from prefs where key = ?", std::string(key));
        if (rows.empty() || std::to_string(rows[0].getInt64("value")) != line.substr(eq + 3)) early.emplace_back(line);
    });
    r.open(1000, 0, 7, 0, 0);  // the first star, and the best score
    r.h.step();
    EXPECT_EQ(reported, 2);
    EXPECT_TRUE(early.empty()) << early.front();
}

TEST(Resultados, GradesStoresAndPresentsEachAttempt) {
    struct Case {
        int puntos, best, stars;
        int row;                       // Puntaje of the appended row
        std::optional<int> bestWrite;  // none: the best-score key is not written
        std::optional<int> starWrite;
        const char* starState;  // the star row's state at the end
        const char* message;
        Color bar;
    };
    const Color white = Color::bytes(255, 255, 255), green = Color::bytes(0, 255, 0), blue = Color::bytes(0, 0, 255),
                purple = Color::bytes(87, 35, 100), red = Color::bytes(255, 0, 0), gold = Color::bytes(239, 184, 16);
    const char* perfect = "¡Lo hiciste excelente, felicidades!";
    const Case cases[] = {
        {1200, 600, 2, 1000, 0, 3, "3estrellas", perfect, blue},
        {1000, 0, 0, 1000, 0, 1, "1estrella", perfect, white},  // first perfect run
        {1000, 700, 4, 1000, 0, 5, "5estrellas", perfect, red},
        {1000, 0, 5, 1000, 1000, std::nullopt, "estrellas", perfect, gold},
        {750, 0, 0, 750, 750, std::nullopt, "", "Excelente, lo hiciste bien", white},
        {751, 800, 1, 751, std::nullopt, std::nullopt, "habilitar1estrella", "Perfecto, felicidades", green},
        {250, 100, 3, 250, 250, std::nullopt, "habilitar3estrellas", "Sigue intentando, puedes mejorar", purple},
        {500, 500, 0, 500, std::nullopt, std::nullopt, "", "Buen trabajo, sigue así", white},  // equal to the best
        {0, 0, 0, 0, std::nullopt, std::nullopt, "", "Sigue intentando, puedes mejorar", white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.puntos << " points, best " << c.best << ", " << c.stars << " stars");
        Results r;
        r.open(c.puntos, 0, 7, c.best, c.stars);
        r.runToEnd();

        auto rows = r.rows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Puntaje, c.row);
        EXPECT_EQ(rows[0].Apartado, 0);
        EXPECT_EQ(rows[0].Actividad, 7);
        EXPECT_EQ(rows[0].Fecha, "05/03/2024 04:07:09 p. m.");

        auto& prefs = engine::PrefsStore::current();
        EXPECT_EQ(prefs.getInt("autoestima_detective_maxScore"), c.bestWrite.value_or(c.best));
        EXPECT_EQ(r.h.log().contains("autoestima_detective_maxScore = "), c.bestWrite.has_value());
        EXPECT_EQ(prefs.getInt("autoestima_detective_estrellas"), c.starWrite.value_or(c.stars));
        EXPECT_EQ(r.h.log().contains("autoestima_detective_estrellas = "), c.starWrite.has_value());

        EXPECT_EQ(r.h.animState("Estrellas"), c.starState);
        EXPECT_EQ(r.sounds("estrellaObtenida").size(), c.row == 1000 ? 1u : 0u);
        EXPECT_EQ(r.h.label("Retroalimentacion"), c.message);
        EXPECT_EQ(r.h.obj("Fill").getComponent<engine::Image>()->color, c.bar);
        EXPECT_FLOAT_EQ(r.bar(), static_cast<float>(c.row));
        EXPECT_EQ(r.h.label("PuntosSobreBarra"), std::to_string(c.row));
        EXPECT_EQ(ResultadosController::puntos, c.row);  // the hand-off is capped too
    }
}

TEST(Resultados, QuarterSoundsComeOneAFrameAndAPerfectRunFillsInAboutThreeSeconds) {
    {
        Results r;
        r.open(1000, 3, 2).fillSpeed = 510 * 60;  // 510 points a frame
        r.h.advance(3);
        auto p1 = r.sounds("positivo1"), p2 = r.sounds("positivo2"), click = r.sounds("clickFinal");
        ASSERT_EQ(p1.size(), 1u);
        ASSERT_EQ(p2.size(), 1u) << "500 was passed with 250 and sounds a frame later";
        EXPECT_EQ(p2[0].frame, p1[0].frame + 1);
        EXPECT_TRUE(r.sounds("positivo3").empty()) << "marks not sounded when the bar ends are dropped";
        EXPECT_TRUE(r.sounds("positivo4").empty());
        ASSERT_EQ(click.size(), 1u);
        EXPECT_EQ(click[0].frame, p2[0].frame + 1);
    }
    Results r;
    r.open(1000, 3, 2);
    r.h.advance(7);
    auto scoring = r.sounds("scoring"), click = r.sounds("clickFinal");
    ASSERT_EQ(scoring.size(), 1u);
    ASSERT_EQ(click.size(), 1u);
    EXPECT_NEAR(static_cast<double>(click[0].frame - scoring[0].frame), 180, 3);
    uint64_t last = 0;
    for (const char* q : {"positivo1", "positivo2", "positivo3", "positivo4"}) {
        auto s = r.sounds(q);
        ASSERT_EQ(s.size(), 1u) << q;
        EXPECT_GT(s[0].frame, last) << q;
        last = s[0].frame;
    }
}

// The screen says how to skip while the bar fills (one tap does nothing),
// and no more once it is full, skipped or not.
TEST(Resultados, TwoTapsWithinAFifthOfASecondSkipTheFill) {
    {
        Results lleno;
        lleno.open(300, 1, 3);
        const engine::Object& aviso = lleno.h.obj("AvisoAdelantar");
        lleno.h.advance(5);  // full without a tap
        EXPECT_FALSE(aviso.activeInHierarchy());
        EXPECT_FALSE(lleno.sounds("clickFinal").empty());
    }
    Results r;
    r.open(800, 1, 3);
    r.h.step();
    const engine::Object& aviso = r.h.obj("AvisoAdelantar");
    EXPECT_TRUE(aviso.activeInHierarchy());
    EXPECT_EQ(r.h.label("AvisoAdelantar"), "¿No quieres esperar? Toca dos veces la pantalla.");
    r.h.advance(2.5);
    r.h.tap("ToqueAdelantar");  // the first tap only starts the count
    const float midway = r.bar();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 800);
    EXPECT_TRUE(aviso.activeInHierarchy());
    r.h.tap("ToqueAdelantar");
    EXPECT_FLOAT_EQ(r.bar(), 800);
    EXPECT_EQ(r.h.label("PuntosSobreBarra"), "800");
    EXPECT_EQ(r.sounds("clickFinal").size(), 1u);
    EXPECT_FALSE(aviso.activeInHierarchy());
}

TEST(Resultados, FeedbackIsTypedTwoCodePointsAFrame) {
    Results r;
    r.open(1000, 3, 2);
    const std::string full = "¡Lo hiciste excelente, felicidades!";
    int frames = 0;
    while (r.h.label("Retroalimentacion").empty() && frames++ < 900) r.h.step();
    EXPECT_EQ(r.h.label("Retroalimentacion"), "¡L") << "the opening mark counts as one character";
    const size_t n = engine::codePointCount(full);
    for (size_t shown = 4; shown < n + 2; shown += 2) {
        r.h.step();
        EXPECT_EQ(r.h.label("Retroalimentacion"), engine::codePointPrefix(full, std::min(shown, n)));
    }
}

TEST(Resultados, ContinueAnswersOnlyAfterTheFeedbackAndLoadsTheSubmenuOnce) {
    Results r;
    handoff::ultimaActividad = 4;
    r.open(900, 2, 0);  // an activity that never writes its last card itself
    r.h.advance(2.5);
    EXPECT_FALSE(r.answering("BotonContinuar"));
    r.h.tap("BotonContinuar");
    r.h.advance(1.5);
    EXPECT_FALSE(r.h.app().loadPending());
    EXPECT_EQ(r.h.animState("Fader"), "Fade_in");

    r.runToEnd();
    ASSERT_TRUE(r.answering("BotonContinuar"));
    r.h.tap("BotonContinuar");
    r.h.tap("BotonContinuar");
    r.h.tap("BotonVolver");
    EXPECT_EQ(r.h.animState("Fader"), "Fade_out");
    r.h.advance(1.5);
    EXPECT_EQ(r.h.app().activeSceneName(), "SubmenuLiteralidad");
    EXPECT_EQ(r.loads["SubmenuLiteralidad"], 1);
    EXPECT_EQ(r.loads["Literalidad_EncuentraElEjemplo"], 0);
    EXPECT_EQ(SubmenuController::ultimaActividad, 0);
    EXPECT_EQ(r.rows().size(), 1u);
}

TEST(Resultados, PlayAgainReloadsTheActivityAndKeepsTheLastCard) {
    Results r;
    handoff::ultimaActividad = 1;
    r.open(1000, 0, 1);
    r.runToEnd();
    r.h.tap("BotonVolver");
    r.h.advance(1.5);
    EXPECT_EQ(r.h.app().activeSceneName(), "Autoestima_Habilidades");
    EXPECT_EQ(r.loads["Autoestima_Habilidades"], 1);
    EXPECT_EQ(SubmenuController::ultimaActividad, 1);
}

TEST(Resultados, WhenNothingLoadsTheScreenComesBackAndTakesTapsAgain) {
    struct Case {
        const char* name;
        int apartado, actividad;
        bool withActivityScenes;
        const char* button;
    };
    const Case cases[] = {
        {"continue to an area outside the catalogue", 9, 0, true, "BotonContinuar"},
        {"play again with the activity not built", 0, 7, false, "BotonVolver"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Results r(c.withActivityScenes);
        r.open(400, c.apartado, c.actividad);
        r.runToEnd();
        r.h.tap(c.button);
        r.h.advance(1.1);
        EXPECT_EQ(r.h.app().activeSceneName(), "Resultados");
        EXPECT_EQ(r.h.animState("Fader"), "Fade_in");
        r.h.advance(0.6);
        EXPECT_FALSE(r.h.obj("Fader").getComponent<engine::Image>()->raycastTarget) << "the fader no longer blocks";
        r.h.tap(c.button);
        EXPECT_EQ(r.h.animState("Fader"), "Fade_out") << "the tap was taken again";
    }
}

// A kill between the score row and its keys (the row committed, the keys
// not) is mended at the next start: the keys hold what the rows say, and the
// next results screen shows the star the row earned.
TEST(Resultados, KeysAKillLostAreRepairedFromTheRowsAtTheNextStart) {
    Results r;
    setUpAllPrefs();  // the first start
    repairScoreKeys();
    r.open(1000, 0, 7);  // the first star
    r.runToEnd();
    // The next perfect run's row, whose keys the kill took.
    Calificacion_DataService("OndrelDB.db").Insertar(7, 0, 1000, "05/03/2024 04:09:00 p. m.");
    repairScoreKeys();  // the next start
    auto& prefs = engine::PrefsStore::current();
    EXPECT_EQ(prefs.getInt("autoestima_detective_estrellas"), 2);
    EXPECT_EQ(prefs.getInt("autoestima_detective_maxScore"), 0);
    EXPECT_TRUE(r.h.log().contains("autoestima_detective_estrellas = 2"));

    handoff::puntos = 900;
    handoff::apartado = 0;
    handoff::actividad = 7;
    r.h.app().loadSceneNow("Resultados");
    r.runToEnd();
    EXPECT_EQ(r.h.animState("Estrellas"), "habilitar2estrellas");
    EXPECT_EQ(r.h.obj("Fill").getComponent<engine::Image>()->color, Color::bytes(0, 0, 255));
    EXPECT_EQ(prefs.getInt("autoestima_detective_maxScore"), 900);
    // Nothing left to repair: a second start writes nothing.
    r.h.log().clear();
    repairScoreKeys();
    EXPECT_FALSE(r.h.log().contains("autoestima_detective_"));
}

float luminance(Color c) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float contrast(Color a, Color b) {
    const float x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}

// A full bar reads as full whatever its fill colour: round the bar, on
// every side, the frame contrasts with the fill.
TEST(Resultados, AFullBarStandsOutFromItsSurroundingsOnEverySide) {
    for (int stars : {0, 1, 3}) {
        Results r;
        auto renderer = engine::Renderer::openOffscreen(1280, 720);
        ASSERT_TRUE(renderer);
        engine::installRenderSystem(r.h.app(), *renderer);
        r.open(1000, 3, 3, 0, stars);
        r.runToEnd();
        r.h.step();
        engine::TempFolder dir("results-bar");
        const std::string file = (dir.path() / "bar.png").string();
        ASSERT_TRUE(renderer->saveScreenshot(file));
        auto frame = engine::Texture::loadFile(file);
        ASSERT_TRUE(frame);
        engine::Vec2 c[4];
        engine::rectOf(r.h.obj("Fill")).screenCorners(c);
        const float midX = (c[0].x + c[2].x) / 2, midY = (c[0].y + c[2].y) / 2;
        const Color fill = frame->getPixel(static_cast<int>(midX - 100), static_cast<int>(midY));
        // From each side's middle outwards: within 8 pixels the frame stands out.
        struct Side {
            engine::Vec2 from, step;
        } sides[] = {{{c[0].x - 1, midY}, {-1, 0}},
                     {{c[2].x, midY}, {1, 0}},
                     {{midX - 100, c[0].y - 1}, {0, -1}},
                     {{midX - 100, c[2].y}, {0, 1}}};
        for (const Side& s : sides) {
            float best = 1;
            for (int k = 0; k < 8; ++k) {
                const engine::Vec2 p = s.from + s.step * static_cast<float>(k);
                best = std::max(best, contrast(fill, frame->getPixel(static_cast<int>(p.x), static_cast<int>(p.y))));
            }
            EXPECT_GE(best, 3.f) << stars << " stars, out of " << s.from.x << "," << s.from.y;
        }
    }
}

TEST(Resultados, ADatabaseFailureIsLoggedAndTheScreenGoesOn) {
    Results r;
    std::filesystem::create_directories(r.h.paths().data / "OndrelDB.db");  // cannot be opened as a database
    r.open(600, 4, 2);
    r.runToEnd();
    EXPECT_TRUE(r.h.log().contains("No se pudo guardar la calificación"));
    EXPECT_FLOAT_EQ(r.bar(), 600);
    EXPECT_EQ(r.h.label("Retroalimentacion"), "Excelente, lo hiciste bien");
    EXPECT_TRUE(r.answering("BotonContinuar"));
    EXPECT_TRUE(r.answering("BotonVolver"));
}

// The rows are the record: where the row cannot be stored, no key changes,
// no new star is shown, and the child is told the score was not saved.
TEST(Resultados, AScoreThatCannotBeStoredChangesNoKeyAndTheChildIsTold) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        void (*breakStore)(const fs::path& file);
    } cases[] = {
        {"a folder", [](const fs::path& f) { fs::create_directories(f); }},
        {"a dangling link", [](const fs::path& f) { fs::create_symlink(f.parent_path() / "nada.db", f); }},
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Results r;
        c.breakStore(r.h.paths().data / "OndrelDB.db");
        for (int run = 0; run < 3; ++run) {
            r.open(1000, 4, 3, 0, run == 0 ? 0 : engine::PrefsStore::current().getInt("habilidades_pautas_estrellas"));
            r.runToEnd();
            EXPECT_TRUE(r.h.obj("AvisoNoGuardado").activeInHierarchy());
            EXPECT_EQ(r.h.label("AvisoNoGuardado"), "Esta vez no se pudo guardar tu puntaje");
            EXPECT_EQ(r.h.animState("Estrellas"), "") << "a new star was shown";
            EXPECT_TRUE(r.sounds("estrellaObtenida").empty());
            EXPECT_TRUE(r.answering("BotonContinuar"));
        }
        EXPECT_EQ(engine::PrefsStore::current().getInt("habilidades_pautas_estrellas"), 0);
        EXPECT_FALSE(r.h.log().contains("habilidades_pautas_estrellas = "));
        EXPECT_FALSE(engine::PrefsStore::current().hasKey(kCalificacionesAplicadas));
    }
    Results stored;
    stored.open(1000, 4, 3);
    stored.runToEnd();
    EXPECT_EQ(stored.h.app().find("AvisoNoGuardado"), nullptr) << "shown though the score was stored";
}

// A second copy of the app that starts while this screen sits between its
// row and its keys applies the row at its start; the screen then must not
// apply it again, nor move the marker back.
TEST(Resultados, ARowAnotherCopyAppliedBetweenTheRowAndTheKeysCountsOnce) {
    Results r;
    setUpAllPrefs();
    repairScoreKeys();
    int secondCopyStarts = 0;
    engine::ScopedLogSink secondCopy([&](std::string_view line) {
        if (line.starts_with("Calificación guardada:") && secondCopyStarts++ == 0) repairScoreKeys();
    });
    r.open(1000, 4, 3);
    r.runToEnd();
    auto& prefs = engine::PrefsStore::current();
    ASSERT_EQ(secondCopyStarts, 1);
    EXPECT_EQ(prefs.getInt("habilidades_pautas_estrellas"), 1) << "one perfect row, one star";
    EXPECT_EQ(prefs.getInt(kCalificacionesAplicadas), r.rows().back().ID);
    // A marker past this row (another copy's later rows applied) stays where it is.
    prefs.setInt(kCalificacionesAplicadas, 50);
    r.open(1000, 4, 3, 0, 1);
    r.runToEnd();
    EXPECT_EQ(prefs.getInt(kCalificacionesAplicadas), 50);
    EXPECT_EQ(prefs.getInt("habilidades_pautas_estrellas"), 1);
}

}  // namespace
}  // namespace ondrel
