// The histories the random player and the layout tests play on: rows of
// a month and of ten years before the day given, keys that agree with the
// score rows, the profile unlocked, and every text a child types stored at
// the longest its field takes.
#include "app/explore_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/selfesteem/cuestionario_comun/cuestionario_mundo.h"
#include "app/explore_stores.h"
#include "core/data/calificacion_data_service.h"
#include "core/data/diario_data_service.h"
#include "diary/diario_opciones.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"
#include "engine/text/utf8.h"
#include "profile/yo_soy_piezas.h"

namespace ondrel {
namespace {

constexpr engine::DateTime kToday{2024, 5, 28, 10, 0, 0};

TEST(AtLimit, CutsOrRepeatsToExactlyTheLimitWithNoBlankLast) {
    struct Case {
        const char* words;
        int limit;
        const char* expected;
    };
    const Case cases[] = {
        {"Ximena Wendy Muñoz", 12, "Ximena Wendy"},  // cut
        {"ÑW", 5, "ÑWÑWÑ"},                          // repeated, letters of two bytes counted once
        {"ab ", 3, "aba"},                           // the blank that would fall last gives way
        {"hola", 0, ""},
        {"", 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(atLimit(c.words, c.limit), c.expected);
    }
}

// The typed answer of a stored diary answer: what follows its last option.
std::string otro(const std::string& respuesta) { return respuesta.substr(respuesta.rfind('~') + 1); }

int letters(const std::string& text) { return static_cast<int>(engine::codePointCount(text)); }

class HistoryTest : public ::testing::TestWithParam<History> {
protected:
    engine::Harness h;
};

TEST_P(HistoryTest, EveryTypedTextAtItsLimitAndTheKeysAsTheRowsGiveThem) {
    const HistoryRows rows = storeHistory(GetParam(), kToday);
    auto& prefs = engine::PrefsStore::current();
    EXPECT_EQ(letters(prefs.getString("Nombre")), yosoy::kLimiteNombre);
    for (const char* key : {"TemaFavorito", "OtraDificultad", "OtraHabilidad", "OtraPreferencia"})
        EXPECT_EQ(letters(prefs.getString(key)), autoestima::kLimiteRespuesta) << key;

    const std::vector<preguntas_diarias> diary = Diario_DataService("OndrelDB.db").GetTabla();
    ASSERT_EQ(static_cast<int>(diary.size()), rows.diary);
    for (const preguntas_diarias& d : diary)
        for (const std::string* p : {&d.Pregunta1, &d.Pregunta2, &d.Pregunta3}) {
            EXPECT_EQ(letters(otro(*p)), diario::kLimiteOtro) << *p;
            EXPECT_NE(otro(*p).back(), ' ') << *p;
        }
    // Up to the days just before today: the diary's current month shows them.
    const auto last = engine::parseFecha(diary.back().Fecha);
    ASSERT_TRUE(last);
    EXPECT_LT(*last, (engine::DateTime{2024, 5, 28}));
    EXPECT_GE(*last, (engine::DateTime{2024, 5, 25}));

    Calificacion_DataService scores("OndrelDB.db");
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(scores.ActividadHecha(0, k)) << "the profile's activity " << k;
    // Read as a run that starts on it: the keys agree, nothing is the run's.
    StoreWatch watch(h.paths().data);
    EXPECT_EQ(watch.check({0, false, {}}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Both, HistoryTest, ::testing::Values(History::Month, History::TenYears),
                         [](const auto& info) { return info.param == History::Month ? "Month" : "TenYears"; });

TEST(History, AMonthIsAMonth) {
    engine::Harness h;
    const HistoryRows m = storeHistory(History::Month, kToday);
    EXPECT_EQ(m.diary, 46);
    EXPECT_EQ(m.scores, 13);
    EXPECT_EQ(engine::parseFecha(Diario_DataService("OndrelDB.db").GetTabla().front().Fecha),
              (engine::DateTime{2024, 5, 1}));
}

TEST(History, TenYearsAreThousandsOfRowsOverTenYears) {
    engine::Harness h;
    const HistoryRows y = storeHistory(History::TenYears, kToday);
    EXPECT_GT(y.diary, 2000);
    EXPECT_GT(y.scores, 4000);
    const auto first = engine::parseFecha(Calificacion_DataService("OndrelDB.db").GetTabla().front().Fecha);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->year, 2014);
    // Every list of the questionnaires ticked through: the longest profile sheet.
    EXPECT_EQ(engine::PrefsStore::current().getInt("JugarDeportes"), 1);
}

}  // namespace
}  // namespace ondrel
