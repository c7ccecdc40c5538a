/*
 * Checks the diary service against a real SQLite file in a temporary folder, and the in-memory
 * matching against SQLite itself. The fixture's fill gives four known rows, and the expected IDs
 * follow from their insertion order. The month and LIKE tests mostly hold no expected answers:
 * they ask both implementations the same question and require agreement. The remaining tests cover
 * erasing and unreadable dates.
 */
#include "core/data/diario_data_service.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/data/calificacion_data_service.h"
#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "engine/testing/temp_folder.h"

namespace ondrel {
namespace {
namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so the IDs expected below can start at 1.
class DiarioTest : public ::testing::Test {
protected:
    engine::TempFolder folder{"diario", true};
    // Initialised from folder, which must therefore stay declared above it.
    fs::path root = folder.path();
    // A small month of entries.
    static void fill(Diario_DataService& s) {
        // On an empty table these rows get IDs 1 to 4. Row 2 differs from row 1 in the case of its
        // emotion, and row 4 shares their day number but falls in April.
        s.Insertar("Alegre", "Ganas de abrazar~Mucha emoción~", "", "Sonrío~", "05/03/2020 04:07:09 p. m.", 2);
        s.Insertar("alegre", "", "", "", "05/03/2020 05:00:00 p. m.", 0);
        s.Insertar("Alegre", "", "Pienso~en~todo", "", "06/03/2020 09:00:00 a. m.", 1);
        s.Insertar("Triste", "Lloro~", "", "", "05/04/2020 10:00:00 a. m.", 3);
    }
};

TEST_F(DiarioTest, EmptyTable) {
    // The capture has to exist before the service, since opening the new database is what writes
    // the expected line.
    engine::LogCapture log;
    Diario_DataService s("OndrelDB.db");
    EXPECT_TRUE(log.contains("Database written"));
    EXPECT_FALSE(s.ExisteRegistro());
    // "%" matches any date, so false here can only mean that there are no rows.
    EXPECT_FALSE(s.ExisteRegistroEnMes("%"));
    EXPECT_TRUE(s.GetTablaAlReves().empty());
    EXPECT_TRUE(s.BuscarRegistrosGenerales("Alegre").empty());
    EXPECT_EQ(s.GetNumeroRegistros(), 0);
}

TEST_F(DiarioTest, QueriesOnASmallMonth) {
    Diario_DataService s("OndrelDB.db");
    fill(s);
    EXPECT_EQ(s.GetNumeroRegistros(), 4);
    EXPECT_TRUE(s.ExisteRegistro());

    struct Case {
        const char* emocion;
        const char* pattern;
        std::vector<int> ids;
    };
    // "Alegre" in March gives 1 and 3 but not 2, because the emotion is case-sensitive. "Enojado"
    // gives nothing although its pattern accepts every date.
    for (const Case& c :
         {Case{"Alegre", "%05/03/2020%", {1}}, Case{"Alegre", "%03/2020%", {1, 3}}, Case{"alegre", "%03/2020%", {2}},
          Case{"Triste", "%03/2020%", {}}, Case{"Triste", "%04/2020%", {4}}, Case{"Enojado", "%", {}}}) {
        SCOPED_TRACE(std::string(c.emocion) + " " + c.pattern);
        std::vector<int> ids;
        for (const auto& r : s.BuscarRegistrosEnFecha(c.emocion, c.pattern)) ids.push_back(r.ID);
        // Compares the order of the IDs as well as the set.
        EXPECT_EQ(ids, c.ids);
    }
    EXPECT_EQ(s.BuscarRegistrosGenerales("Alegre").size(), 2u);
    EXPECT_TRUE(s.ExisteRegistroEnMes("%04/2020%"));
    EXPECT_FALSE(s.ExisteRegistroEnMes("%05/2020%"));

    auto reversed = s.GetTablaAlReves();
    ASSERT_EQ(reversed.size(), 4u);
    EXPECT_EQ(reversed.front().ID, 4);
    EXPECT_EQ(reversed.back().ID, 1);
    // Reversed, the IDs run 4, 3, 2, 1, so index 1 is row 3.
    const auto& third = reversed[1];
    EXPECT_EQ(third.Pregunta2, "Pienso~en~todo");  // stored unchanged
    EXPECT_EQ(reversed.back().ToString(),
              "[Diario: ID=1, Emocion=Alegre,  Pregunta1=Ganas de abrazar~Mucha emoción~, Pregunta2=, "
              "Pregunta3=Sonrío~, Fecha=05/03/2020 04:07:09 p. m., Imagen=2]");
}

// The line chart reads a month once and asks it what it asked the table
// day by day: every answer must be the table's.
TEST_F(DiarioTest, AMonthReadOnceAnswersAsTheTableDoes) {
    Diario_DataService s("OndrelDB.db");
    fill(s);
    s.Insertar("Alegre", "", "", "", "15/03/2020 08:00:00 a. m.", 0);  // ends like the 5th
    s.Insertar("Enojado", "", "", "", "5/03/2020 08:00:00 a. m.", 0);  // one digit
    s.Insertar("Miedoso", "", "", "", "31/03/2020 11:59:59 p. m.", 0);
    s.Insertar("Miedoso", "", "", "", "31/03/2021 11:59:59 p. m.", 0);  // another year
    // Taken after the last insert, because the month is a copy. Its pattern leaves out the April
    // row and the 2021 row.
    const MesDelDiario mes = s.LeerMes("%03/2020%");
    EXPECT_FALSE(mes.vacio());
    EXPECT_TRUE(s.LeerMes("%02/2020%").vacio());
    for (int d = 1; d <= 31; ++d) {
        // Days are padded to two digits, so the row dated "5/03/2020" belongs to the month but
        // matches no day, "%05/03/2020%" included.
        const std::string dia = "%" + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/03/2020%";
        SCOPED_TRACE(dia);
        EXPECT_EQ(mes.ExisteRegistroEnMes(dia), s.ExisteRegistroEnMes(dia));
        // "Triste" has a row only in April, so it checks that both sides count zero on each day.
        for (const char* e : {"Alegre", "alegre", "Enojado", "Miedoso", "Triste"})
            EXPECT_EQ(mes.ContarRegistrosEnFecha(e, dia), static_cast<int>(s.BuscarRegistrosEnFecha(e, dia).size()))
                << e;
    }
}

TEST(CoincideLike, MatchesAsSQLiteDoes) {
    engine::db::Database db(":memory:");
    // The pairs include empty texts and patterns, repeated wildcards and accented letters.
    // "canción" needs '_' to take a two-byte character, and "mississippi" makes the second '%'
    // skip ahead to the final "ppi".
    const std::pair<const char*, const char*> cases[] = {
        {"05/03/2020 04:07:09 p. m.", "%05/03/2020%"},
        {"15/03/2020", "%05/03/2020%"},
        {"05/03/2020", "05/03/2020"},
        {"a. m.", "%A. M.%"},
        {"abc", "a%c"},
        {"abc", "a%b%c"},
        {"aXbXc", "a%b%c"},
        {"ab", "a%b%c"},
        {"canción", "canci_n"},
        {"cancion", "canci_n"},
        {"", "%"},
        {"", "_"},
        {"x", ""},
        {"mississippi", "%iss%ppi"},
        {"Ñandú", "ñandú"},
    };
    for (const auto& [texto, patron] : cases) {
        SCOPED_TRACE(std::string(texto) + " like " + patron);
        // SQLite yields 1 or 0 for the expression, so it supplies the expected value and the table
        // above needs none.
        const bool sqlite =
            db.query("select (? like ?) as m", {std::string(texto), std::string(patron)}).front().getInt("m");
        EXPECT_EQ(coincideLike(texto, patron), sqlite);
    }
}

TEST_F(DiarioTest, EliminarTodoRestartsIdsAndLeavesScores) {
    // Both services use the same database file, so erasing the diary could disturb the scores if
    // its deletes were too broad.
    Calificacion_DataService scores("OndrelDB.db");
    scores.Insertar(0, 0, 1000, "01/01/2020 10:00:00 a. m.");
    Diario_DataService s("OndrelDB.db");
    fill(s);
    s.EliminarTodo();
    EXPECT_EQ(s.GetNumeroRegistros(), 0);
    // ID 1 shows that the counter was reset; deleting the rows alone would have let an
    // autoincrement table go on to 5.
    EXPECT_EQ(s.Insertar("Miedoso", "", "", "", "01/02/2020 10:00:00 a. m.", 0).ID, 1);
    EXPECT_EQ(scores.Insertar(0, 0, 1000, "01/01/2020 10:00:00 a. m.").ID, 2);  // its counter untouched
}

TEST_F(DiarioTest, UnreadableDateIsLoggedAndSkipped) {
    preguntas_diarias good{1, "Alegre", "", "", "", "05/03/2020 04:07:09 p. m.", 0};
    preguntas_diarias bad{2, "Alegre", "", "", "", "sin fecha", 0};
    engine::LogCapture log;
    auto d = fechaDe(good);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->day, 5);
    EXPECT_EQ(d->month, 3);
    EXPECT_EQ(d->year, 2020);
    // Checked before the bad row is read, so the line with ID=2 must come from that row.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(fechaDe(bad).has_value());
    EXPECT_TRUE(log.contains("ID=2"));
}

}  // namespace
}  // namespace ondrel
