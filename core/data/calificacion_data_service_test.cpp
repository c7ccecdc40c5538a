/*
 * Runs the scores service against a real SQLite file in a temporary folder, from the first open
 * that makes the file to a history of 100,000 rows. Rows go in through the service, or through a
 * second connection when they must hold what the service would not write, and the reads are then
 * compared by value. Several tests also compare the exact log lines, so a LogCapture opens just
 * before the calls it judges.
 */
#include "core/data/calificacion_data_service.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "core/data/activity_catalogue.h"
#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "engine/testing/temp_folder.h"

namespace ondrel {
namespace {
namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so each starts without a database file. The
// service keeps its file in this folder, which lets a test open root/OndrelDB.db on its own
// connection and see the same store.
class CalificacionTest : public ::testing::Test {
protected:
    engine::TempFolder folder{"calif", true};
    fs::path root = folder.path();
};

TEST_F(CalificacionTest, RecordTextForms) {
    calificacion_actividades r{4, 7, 0, 850, "05/03/2020 04:07:09 p. m."};
    EXPECT_EQ(r.ToString(),
              "[Calificacion: ID=4, Actividad=7,  Apartado=0, Puntaje=850, Fecha=05/03/2020 04:07:09 p. m.]");
    EXPECT_EQ((sqlite_sequence{"calificacion_actividades", "12"}.ToString()),
              "[sqlite_sequence: name=calificacion_actividades, seq=12]");
}

TEST_F(CalificacionTest, FirstServiceCopiesTheDatabase) {
    engine::LogCapture log;
    Calificacion_DataService s("OndrelDB.db");
    EXPECT_TRUE(log.contains("Database not in Persistent path"));
    // This line is logged only when the packaged copy was installed; a file built from the schema
    // logs other lines.
    EXPECT_TRUE(log.contains("Database written"));
    EXPECT_TRUE(s.GetTabla().empty());
}

TEST_F(CalificacionTest, BestScoreAndDone) {
    Calificacion_DataService s("OndrelDB.db");
    {
        engine::LogCapture log;
        EXPECT_EQ(s.GetPuntajeMaximo(0, 7), 0);
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"Puntajes leídos: 0", "Puntuacion Maxima: 0"}));
    }
    EXPECT_FALSE(s.ActividadHecha(0, 7));
    // The best score goes in the middle, so neither the first row nor the last could pass for the
    // maximum.
    for (int p : {300, 1000, 600}) s.Insertar(7, 0, p, "01/01/2020 10:00:00 a. m.");
    s.Insertar(0, 7, 999, "01/01/2020 10:00:00 a. m.");  // the swapped pair is another activity
    engine::LogCapture log;
    // The apartado comes first here and second in Insertar, so (0, 7) reads the rows inserted as
    // (7, 0).
    EXPECT_EQ(s.GetPuntajeMaximo(0, 7), 1000);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Puntajes leídos: 3", "Puntuacion Maxima: 1000"}));
    EXPECT_TRUE(s.ActividadHecha(0, 7));
    EXPECT_EQ(s.GetPuntajeMaximo(7, 0), 999);
}

// Two different numbers are used because equal ones would hide a swap. ActividadHecha takes the
// apartado first; Insertar and the Conseguir queries take the actividad first.
TEST_F(CalificacionTest, ArgumentOrderOfTheQueries) {
    Calificacion_DataService s("OndrelDB.db");
    auto a = s.Insertar(/*actividad*/ 2, /*apartado*/ 3, 500, "10/02/2020 09:00:00 a. m.");
    EXPECT_EQ(a.ID, 1);
    EXPECT_EQ(a.Actividad, 2);
    EXPECT_EQ(a.Apartado, 3);
    auto stored = s.GetTabla();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].ToString(), a.ToString());
    EXPECT_TRUE(s.ActividadHecha(3, 2));
    EXPECT_FALSE(s.ActividadHecha(2, 3));
    EXPECT_EQ(s.ConseguirCalificaciones(2, 3, "%/%").size(), 1u);
    EXPECT_TRUE(s.ConseguirCalificaciones(3, 2, "%/%").empty());
    EXPECT_EQ(s.ConseguirUltimoRegistro(2, 3).size(), 1u);
    EXPECT_TRUE(s.ConseguirPrimerRegistro(3, 2).empty());
}

TEST_F(CalificacionTest, FirstLastAndDatePatterns) {
    Calificacion_DataService s("OndrelDB.db");
    // Later date text first: the newest row is the highest ID, not the latest date.
    s.Insertar(1, 4, 100, "28/12/2021 11:00:00 p. m.");
    s.Insertar(1, 4, 200, "02/01/2020 08:00:00 a. m.");
    s.Insertar(1, 4, 300, "15/01/2020 08:00:00 a. m.");
    s.Insertar(2, 4, 400, "15/01/2020 08:00:00 a. m.");
    auto last = s.ConseguirUltimoRegistro(1, 4);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].Puntaje, 300);
    auto first = s.ConseguirPrimerRegistro(1, 4);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].ID, 1);

    // The pattern picks out a month: it matches 02/01/2020 and 15/01/2020 but not 28/12/2021. Row
    // 4 has a matching date too and is left out by its actividad.
    auto jan = s.ConseguirCalificaciones(1, 4, "%/01/2020%");
    ASSERT_EQ(jan.size(), 2u);
    EXPECT_LT(jan[0].ID, jan[1].ID);
    EXPECT_TRUE(s.ConseguirCalificaciones(1, 4, "%/07/2019%").empty());
    EXPECT_EQ(s.ConseguirCalificaciones(1, 4, "%/%").size(), 3u);

    engine::LogCapture log;
    s.ConseguirFechas();
    // Only the first and last dates are written out, over the whole table. Rows 3 and 4 share a
    // date and both count, so 4 is the number of rows, not of distinct dates.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Fecha: 28/12/2021 11:00:00 p. m.",
                                                     "Fecha: 15/01/2020 08:00:00 a. m.", "Num de fechas: 4"}));
}

// Stored scores the app never writes are skipped by every read, the first
// said in full and the others counted; the rows around them still count.
TEST_F(CalificacionTest, ScoresOutsideWhatTheAppWritesAreSkipped) {
    struct Caso {
        const char* nombre;
        engine::db::Value puntaje;
        const char* linea;
    };
    const Caso casos[] = {
        {"too large", int64_t{99'999'999'999}, "Puntaje=99999999999"},
        {"one too many", int64_t{1001}, "Puntaje=1001"},
        {"negative", int64_t{-1}, "Puntaje=-1"},
        {"a fraction", 500.5, "Puntaje=500.5"},
        {"text", std::string("mil"), "Puntaje=\"mil\""},
        {"NULL", nullptr, "Puntaje=NULL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Calificacion_DataService s("OndrelDB.db");
        // The cases share one file, so each must empty the table first; this also restarts the
        // IDs, on which the expected ID=1 depends.
        s.EliminarTodo();
        // Insertar takes an int, so a fraction, a text or NULL has to be stored by SQL on a
        // separate connection.
        const auto raw = [&](const engine::db::Value& p) {
            engine::db::Database db(root.string() + "/OndrelDB.db");
            db.execute("insert into calificacion_actividades (Actividad, Apartado, Puntaje, Fecha) values (1, 2, ?, ?)",
                       {p, std::string("03/03/2020 10:00:00 a. m.")});
        };
        raw(c.puntaje);  // ID 1: the only row, at first
        EXPECT_FALSE(s.ActividadHecha(2, 1));
        EXPECT_TRUE(s.ConseguirUltimoRegistro(1, 2).empty());
        raw(int64_t{700});  // ID 2
        raw(c.puntaje);     // ID 3: the last row
        engine::LogCapture log;
        EXPECT_EQ(s.GetPuntajeMaximo(2, 1), 700);
        EXPECT_EQ(log.lines(),
                  (std::vector<std::string>{std::string("Score row skipped, score out of range: ID=1, ") + c.linea,
                                            "Score rows skipped in the same read: 1 more", "Puntajes leídos: 1",
                                            "Puntuacion Maxima: 700"}));
        EXPECT_TRUE(s.ActividadHecha(2, 1));
        // Bad rows stand on both sides of row 2, so a query that took just the first or last
        // stored row would come back empty; it has to go on to the nearest row that counts.
        const auto last = s.ConseguirUltimoRegistro(1, 2), first = s.ConseguirPrimerRegistro(1, 2);
        ASSERT_EQ(last.size(), 1u);
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(last[0].ID, 2);
        EXPECT_EQ(first[0].ID, 2);
        EXPECT_EQ(s.ConseguirCalificaciones(1, 2, "%/%").size(), 1u);
        EXPECT_EQ(s.GetTabla().size(), 1u);
    }
}

// The three rows use up IDs 1 to 3, so deleting the rows alone would make the next ID 4. Getting 1
// through a second service shows that the restart is kept in the file.
TEST_F(CalificacionTest, EliminarTodoRestartsIds) {
    {
        Calificacion_DataService s("OndrelDB.db");
        for (int i = 0; i < 3; ++i) s.Insertar(0, 0, 1000, "01/01/2020 10:00:00 a. m.");
        s.EliminarTodo();
        EXPECT_TRUE(s.GetTabla().empty());
    }
    Calificacion_DataService s("OndrelDB.db");  // a new connection on the same file
    EXPECT_EQ(s.Insertar(0, 0, 1000, "01/01/2020 10:00:00 a. m.").ID, 1);
}

TEST_F(CalificacionTest, BestScoreOverALongHistory) {
    Calificacion_DataService s("OndrelDB.db");
    {
        engine::db::Database db(root.string() + "/OndrelDB.db");
        // One transaction spares a commit for each row. It has to be committed before the service
        // reads, because another connection sees only committed rows.
        engine::db::Transaction tx(db);
        auto ins = db.prepare(
            "insert into calificacion_actividades (Actividad, Apartado, Puntaje, Fecha) values (?, ?, ?, ?)");
        // A long history, the activities taking turns as a child would, and
        // now and then a score the app never writes.
        for (int i = 0; i < 100000; ++i)
            ins.bind({int64_t{activities()[i % 28].actividad}, int64_t{activities()[i % 28].apartado},
                      int64_t{i % 2800 == 0 ? 5000 : (i / 28) % 1001}, std::string("01/01/2020 10:00:00 a. m.")})
                .run();
        tx.commit();
    }
    engine::LogCapture log;
    auto start = std::chrono::steady_clock::now();
    // For this activity (i / 28) % 1001 first reaches 1000 at i = 28000, but that is a multiple of
    // 2800 and stores 5000 instead. The next is i = 56028, where 2001 % 1001 = 1000, so the best
    // score lies past the middle of the history.
    int best = s.GetPuntajeMaximo(0, 0);
    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(best, 1000);
    // The log the size of what happened, not of the history: a line for the
    // first skipped row, one for the other 35, one for the 3,536 read.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Score row skipped, score out of range: ID=1, Puntaje=5000",
                                                     "Score rows skipped in the same read: 35 more",
                                                     "Puntajes leídos: 3536", "Puntuacion Maxima: 1000"}));
    RecordProperty("milliseconds", std::to_string(ms));
    EXPECT_LT(ms, 50.0);  // generous for the sanitizer build; the release build takes a few ms
}

}  // namespace
}  // namespace ondrel
