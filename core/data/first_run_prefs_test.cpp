/*
 * Pins the first-run defaults: their keys, order and values, and what running, repeating,
 * resetting, erasing or failing leaves in the store. The progress keys are checked against a
 * second list built by expectedProgress, so a change to that part of the table has to be made in
 * both places. The fixture's tests share an in-memory store with the functions under test. The
 * disk-full test stands outside the fixture, since it needs a real file prepared before the store
 * opens it.
 */
#include "core/data/first_run_prefs.h"

#include <gtest/gtest.h>

#include <set>

#include "core/data/prefs2.h"
#include "engine/core/log.h"
#include "engine/db/sqlite.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/temp_folder.h"

namespace ondrel {
namespace {
using engine::PrefsStore;

// The progress family as written at first run, spelled out by hand.
std::vector<std::string> expectedProgress() {
    std::vector<std::string> keys;
    // Best score before stars: both("gusta") would add gusta_maxScore, then gusta_estrellas. The
    // order counts, because the lists are compared element by element.
    auto both = [&](const std::string& stem) {
        keys.push_back(stem + "_maxScore");
        keys.push_back(stem + "_estrellas");
    };
    for (const char* s : {"yo_soy", "habilidades", "prefiero", "resulta", "gusta", "conociendo", "palabras",
                          "detective", "habla", "y_como"})
        both(std::string("autoestima_") + s);
    for (int n = 1; n <= 10; ++n) keys.push_back("autoestima_colorea_mandala" + std::to_string(n) + "capturada");
    // Stars come before the best score here, the reverse of both(), so these two are pushed by
    // hand.
    keys.push_back("autoestima_colorea_estrellas");
    keys.push_back("autoestima_colorea_maxScore");
    for (const char* s :
         {"literalidad_encuentra", "literalidad_entendiendo", "literalidad_completa", "comunicacion_escuchar",
          "comunicacion_consejos", "comunicacion_desarrollando", "comunicacion_preguntas"})
        both(s);
    keys.push_back("comunicacion_preguntas_movie_already_shown");
    both("comunicacion_entrevista");
    both("habilidades_contacto");
    keys.push_back("habilidades_contacto_movie_already_shown");
    for (const char* s : {"habilidades_distancia", "habilidades_buenos", "habilidades_pautas"}) both(s);
    both("reconocimiento_expresiones");
    keys.push_back("reconocimiento_expresiones_movie_already_shown");
    for (const char* s :
         {"reconocimiento_posturas", "reconocimiento_yo_siento", "reconocimiento_reconozco", "reconocimiento_torre"})
        both(s);
    // 27 stems give 54 keys; ten mandala flags, the two colouring keys and three movie flags bring
    // the list to 69.
    return keys;
}

class FirstRunPrefsTest : public ::testing::Test {
protected:
    // Each test starts on an empty store and TearDown closes it, so no key carries over into the
    // next.
    void SetUp() override { PrefsStore::useInMemory(); }
    void TearDown() override { PrefsStore::close(); }
    PrefsStore& store() { return PrefsStore::current(); }
};

TEST_F(FirstRunPrefsTest, TableOrderAndCounts) {
    const auto& all = firstRunKeys();
    ASSERT_EQ(all.size(), 122u);
    std::vector<std::string> progress;
    for (const auto& k : progressKeys()) progress.push_back(k.key);
    EXPECT_EQ(progress, expectedProgress());
    std::set<std::string> unique;
    for (const auto& k : all) unique.insert(k.key);
    EXPECT_EQ(unique.size(), 122u);
    EXPECT_EQ(all.front().key, kFirstRunMarker);
    // The progress keys fill indexes 0 to 68, so 69 is the first key past them and 121 the last of
    // 122.
    EXPECT_EQ(all[69].key, "Genero");
    EXPECT_EQ(all[121].key, "VolumenMusica");
}

TEST_F(FirstRunPrefsTest, FirstRunWritesEveryDefaultInOrder) {
    engine::LogCapture log;
    setUpAllPrefs();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Preferencias creadas"});
    EXPECT_EQ(store().size(), 122);
    std::vector<std::string> expected;
    for (const auto& k : firstRunKeys()) expected.push_back(k.key);
    EXPECT_EQ(store().keys(), expected);
    EXPECT_EQ(store().getString("Genero"), "Hombre");
    EXPECT_TRUE(store().hasKey("Nombre"));
    EXPECT_EQ(store().getString("Nombre", "x"), "");
    EXPECT_EQ(store().getFloat("VolumenRetroalimentacion"), 0.6f);
    EXPECT_EQ(store().getFloat("VolumenVoces"), 1.0f);
    EXPECT_EQ(store().getFloat("VolumenMusica"), 0.3f);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store().getInt("JugarJuegosDeMesa/Dibujar", -1), 0);
    EXPECT_EQ(store().getInt("reconocimiento_torre_estrellas", -1), 0);
    EXPECT_EQ(store().getInt("habilidades_contacto_movie_already_shown", -1), 0);
    EXPECT_FALSE(Prefs2::GetBool("habilidades_contacto_movie_already_shown"));
}

TEST_F(FirstRunPrefsTest, SecondRunChangesNothing) {
    setUpAllPrefs();
    store().setFloat("VolumenMusica", 0.9f);
    store().setString("Genero", "Mujer");
    // Removing a key other than the marker shows that the marker alone decides: the second run
    // does not refill the gap, and 122 less 1 leaves 121.
    store().deleteKey("Nombre");
    engine::LogCapture log;
    setUpAllPrefs();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Preferencias ya existentes, no se crearon"});
    EXPECT_EQ(store().size(), 121);
    EXPECT_EQ(store().getFloat("VolumenMusica"), 0.9f);
    EXPECT_EQ(store().getString("Genero"), "Mujer");
}

TEST_F(FirstRunPrefsTest, ResetWritesOnlyProgressAndFlags) {
    setUpAllPrefs();
    // Progress is changed first, so the zero and the false below prove that the reset rewrote the
    // values.
    store().setInt("autoestima_detective_estrellas", 4);
    Prefs2::SetBool("comunicacion_preguntas_movie_already_shown", true);
    engine::LogCapture log;
    setPrefsScript();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Preferencias establecidas"});
    EXPECT_EQ(store().keys(), expectedProgress());
    EXPECT_EQ(store().getInt("autoestima_detective_estrellas", -1), 0);
    EXPECT_FALSE(Prefs2::GetBool("comunicacion_preguntas_movie_already_shown"));
    EXPECT_FALSE(store().hasKey("VolumenVoces"));
    EXPECT_EQ(store().getFloat("VolumenVoces", 1.0f), 1.0f);
    // The marker exists again, so the defaults are not rewritten.
    setUpAllPrefs();
    // Still 69 rather than 122: the reset wrote autoestima_yo_soy_maxScore, which is the marker.
    EXPECT_EQ(store().size(), 69);
}

TEST_F(FirstRunPrefsTest, DeleteThenFirstRunWritesAllAgain) {
    setUpAllPrefs();
    // Erasing takes the marker too, which is what lets the next run write the full set.
    deletePrefs();
    EXPECT_EQ(store().size(), 0);
    setUpAllPrefs();
    EXPECT_EQ(store().size(), 122);
}

TEST_F(FirstRunPrefsTest, FailedBatchLeavesNoKey) {
    // Defaults written inside a transaction that then fails leave nothing,
    // not even the marker.
    class Boom {};
    // The outer batch encloses the whole of setUpAllPrefs, so the throw undoes writes that call
    // had already finished.
    EXPECT_THROW(store().batch([&] {
        setUpAllPrefs();
        throw Boom{};
    }),
                 Boom);
    EXPECT_EQ(store().size(), 0);
    EXPECT_FALSE(store().hasKey(kFirstRunMarker));
}

TEST(FirstRunPrefs, AFullDiskIsLoggedOnceAndLeavesTheDefaultsToTheReaders) {
    engine::TempFolder folder("prefs-full");
    const auto file = folder.path() / "prefs.db";
    {
        // The disk fills up after 60 keys.
        engine::db::Database db(file.string());
        // The table is made ahead so that the trigger is in place before the store opens the file.
        // With 122 defaults to write, 60 rows go in and the 61st insert aborts.
        db.exec(
            "CREATE TABLE prefs (key TEXT PRIMARY KEY, seq INTEGER NOT NULL, type INTEGER NOT NULL, value) "
            "WITHOUT ROWID;"
            "CREATE TRIGGER lleno BEFORE INSERT ON prefs WHEN (SELECT count(*) FROM prefs) >= 60 "
            "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    }
    PrefsStore::openAt(file);
    engine::LogCapture log;
    EXPECT_NO_THROW(setUpAllPrefs());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("database or disk is full"), std::string::npos) << log.lines()[0];
    EXPECT_FALSE(log.contains("Preferencias creadas"));
    EXPECT_EQ(PrefsStore::current().size(), 0) << "all or none";
    EXPECT_EQ(PrefsStore::current().getFloat("VolumenVoces", 1.0f), 1.0f);
    PrefsStore::close();
}

}  // namespace
}  // namespace ondrel
