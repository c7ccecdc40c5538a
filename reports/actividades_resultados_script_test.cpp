/*
 * Drives the history page through its loaded scene: each test stores rows or preferences, opens
 * the page for one activity, then compares chart points, labels and log lines. The order matters,
 * because the page reads the clock, the preferences and the scores in start(), so all of them must
 * be in place before open(). The cases that expect points in March 2020 without setting the clock
 * rely on the fixture's clock standing in that month.
 */
#include "reports/actividades_resultados_script.h"

#include <string>
#include <vector>

#include "core/data/database_file.h"
#include "engine/core/object.h"
#include "engine/db/sqlite.h"
#include "reports/report_fixture.h"

namespace ondrel {
namespace {

class GradedHistory : public ReportFixture {
protected:
    ActividadesResultadosScript& open(int apartado, int actividad) {
        // The page's apartado and actividad are references to these two values and start() reads
        // them, so they are written before the scene is loaded.
        handoff::reporteApartado = apartado;
        handoff::reporteActividad = actividad;
        h.load("ResultadosActividad");
        return *h.obj("ActividadesResultadosScript").getComponent<ActividadesResultadosScript>();
    }
    struct Punto {
        std::string dia;
        float valor;
        bool operator==(const Punto&) const = default;
    };
    static std::vector<Punto> puntos(const ActividadesResultadosScript& s) {
        std::vector<Punto> out;
        const auto& serie = s.graficaData->series[0].data;
        // Point and day label are paired by index, which holds because LlenarGrafica adds one of
        // each together, the placeholder included.
        for (size_t i = 0; i < serie.size(); ++i) out.push_back({s.graficaData->categories[i], serie[i]->value});
        return out;
    }
};

TEST_F(GradedHistory, OnePointPerDayWithTheDaysBest) {
    struct Case {
        std::vector<std::pair<int, std::string>> rows;
        std::vector<Punto> expected;
    };
    // The first case has three scores on one day: 300 opens the point, 800 raises it and 500
    // changes nothing, so a single point of 800 is expected.
    const Case cases[] = {
        {{{300, "05/03/2020 10:00:00 a. m."}, {800, "05/03/2020 11:00:00 a. m."}, {500, "05/03/2020 12:30:00 p. m."}},
         {{"5", 800}}},
        {{{400, "05/03/2020 10:00:00 a. m."}, {600, "07/03/2020 10:00:00 a. m."}}, {{"5", 400}, {"7", 600}}},
        // Another month, an unreadable date, and a date without its time.
        {{{900, "05/02/2020 10:00:00 a. m."}, {700, "xx/03/2020 10:00:00 a. m."}, {250, "09/03/2020"}}, {{"9", 250}}},
        {{}, {{"", 0}}},
    };
    for (const Case& c : cases) {
        // Rows stay in the database from one case to the next, so each case starts by clearing
        // them.
        Calificacion_DataService("OndrelDB.db").EliminarTodo();
        for (const auto& [p, f] : c.rows) score(4, 1, p, f);
        auto& s = open(4, 1);
        EXPECT_EQ(puntos(s), c.expected) << c.rows.size();
        // Testing c.rows is enough because every case with rows has at least one readable date in
        // the month shown. A case with rows of other months only would need its own expected
        // title.
        EXPECT_EQ(s.graficaOptions->xAxis.title,
                  c.rows.empty() ? "No se encontraron registros en el mes" : "Día del mes");
    }
    // The row is the seventh stored in the loop but the second of its case, so ID=2 also expects
    // numbering to start again after EliminarTodo.
    EXPECT_TRUE(logged("Score row skipped, unreadable date: ID=2, Fecha=xx/03/2020"));
}

TEST_F(GradedHistory, MonthsStepWithTheArrows) {
    // Set before open(), since start() takes the month to show from the clock. November is then
    // the current month, which is why the right arrow starts disabled.
    h.clock().time = {2020, 11, 20, 9, 0, 0};
    score(2, 0, 500, "14/01/2020 10:00:00 a. m.");
    score(2, 0, 900, "03/11/2020 10:00:00 a. m.");
    auto& s = open(2, 0);
    EXPECT_EQ(puntos(s), (std::vector<Punto>{{"3", 900}}));
    EXPECT_EQ(text("textoFecha"), "Noviembre - 2020");
    EXPECT_FALSE(s.flechaDerecha->habilitado);
    EXPECT_TRUE(s.flechaIzquierda->habilitado);
    // Eight steps back from November 2020 give March. The two that follow reach January, where the
    // row of the 14th is charted.
    for (int i = 0; i < 8; ++i) s.cambiarFecha(false);
    EXPECT_EQ(text("textoFecha"), "Marzo - 2020");
    EXPECT_EQ(s.graficaOptions->title.mainTitle, "Puntaje obtenido en el mes de marzo");
    EXPECT_TRUE(s.flechaDerecha->habilitado);
    s.cambiarFecha(false);
    s.cambiarFecha(false);
    EXPECT_EQ(puntos(s), (std::vector<Punto>{{"14", 500}}));
    EXPECT_EQ(s.graficaOptions->title.mainTitle, "Puntaje obtenido en el mes de enero");
    // Five steps back from January 2020 cross the year's end and stop at August 2019, the month at
    // which the left arrow is disabled.
    for (int i = 0; i < 5; ++i) s.cambiarFecha(false);
    EXPECT_EQ(text("textoFecha"), "Agosto - 2019");
    EXPECT_FALSE(s.flechaIzquierda->habilitado);
}

TEST_F(GradedHistory, LabelsOfTimesBestAndLastDate) {
    struct Case {
        int apartado, actividad, veces, estrellas, mejor;
        std::string maximo, vecesTexto;
    };
    // The third case stores 700 with one star and expects 1000, since a star outranks the stored
    // best. The last expects 9999 for the drawing activity although its stored best is 0.
    const Case cases[] = {
        {4, 2, 0, 0, 0, "Puntaje máximo obtenido: 0", "Actividad realizada 0 veces"},
        {4, 2, 1, 0, 834, "Puntaje máximo obtenido: 834", "Actividad realizada 1 vez"},
        {4, 0, 2, 1, 700, "Puntaje máximo obtenido: 1000", "Actividad realizada 2 veces"},
        {0, 10, 1, 0, 0, "Puntaje máximo obtenido: 9999", "Actividad realizada 1 vez"},
    };
    for (const Case& c : cases) {
        Calificacion_DataService("OndrelDB.db").EliminarTodo();
        for (int i = 0; i < c.veces; ++i) {
            // The days run from 03 upwards, so the last of n rows falls on day n + 2: two rows
            // give 03 and 04. The fixed leading zero keeps two digits for up to seven rows.
            std::string fecha = "0";
            fecha.append(std::to_string(i + 3)).append("/03/2020 10:00:00 a. m.");
            score(c.apartado, c.actividad, c.mejor, fecha);
        }
        setPref(c.apartado, c.actividad, c.estrellas, c.mejor);
        open(c.apartado, c.actividad);
        EXPECT_EQ(text("textoPuntajeMaximo"), c.maximo);
        EXPECT_EQ(text("textoCantidadEstrellas"), "Estrellas: " + std::to_string(c.estrellas));
        EXPECT_EQ(text("textoVecesTerminada"), c.vecesTexto);
        // With no rows the page leaves this label alone, so the expected sentence is the one the
        // scene starts with.
        EXPECT_EQ(text("textoUltimaVezRealizada"),
                  c.veces == 0 ? "Todavía no has hecho esta actividad."
                               : "Última vez realizada 0" + std::to_string(c.veces + 2) + "/03/2020");
    }
    // The drawing activity is logged by its log label and without a score. The 834 below comes
    // from the second case and uses the unaccented label.
    EXPECT_TRUE(logged("Autoestima - Dibuja tu autoestima"));
    EXPECT_TRUE(logged("Habilidades sociales - Buenos dias - puntaje maximo= 834"));
}

// Stored values the app never writes: a score out of range, text or NULL is
// neither charted nor counted, and a last row with an unreadable date leaves
// the count and the last date speaking of the same rows.
TEST_F(GradedHistory, HostileStoredValues) {
    struct Fila {
        // A database value rather than an int, so that a case can store text or NULL as the score.
        engine::db::Value puntaje;
        std::string fecha;
    };
    struct Case {
        const char* nombre;
        std::vector<Fila> filas;
        std::vector<Punto> puntos;
        std::string veces, ultima;
    };
    // The two dates differ by a day, so a bad second row that got through would show as an extra
    // point, a count of 2 and a later last date.
    const std::string bien = "03/03/2020 10:00:00 a. m.", otro = "04/03/2020 10:00:00 a. m.";
    const Case cases[] = {
        {"score out of range",
         {{int64_t{500}, bien}, {int64_t{99'999'999'999}, otro}},
         {{"3", 500}},
         "Actividad realizada 1 vez",
         "Última vez realizada 03/03/2020"},
        {"text",
         {{int64_t{500}, bien}, {std::string("mucho"), otro}},
         {{"3", 500}},
         "Actividad realizada 1 vez",
         "Última vez realizada 03/03/2020"},
        {"NULL",
         {{int64_t{500}, bien}, {nullptr, otro}},
         {{"3", 500}},
         "Actividad realizada 1 vez",
         "Última vez realizada 03/03/2020"},
        {"unreadable date in the last row",
         {{int64_t{500}, bien}, {int64_t{700}, "xx/03/2020 10:00:00 a. m."}},
         {{"3", 500}},
         "Actividad realizada 1 vez",
         "Última vez realizada 03/03/2020"},
        {"only an unreadable date",
         {{int64_t{700}, "xx/03/2020 10:00:00 a. m."}},
         {{"", 0}},
         "Actividad realizada 0 veces",
         "Todavía no has hecho esta actividad."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        Calificacion_DataService("OndrelDB.db").EliminarTodo();
        {
            // Plain SQL puts the odd values straight into the table. The block ends the life of
            // this connection before the page opens its own service.
            engine::db::Database db(databasePath("OndrelDB.db"));
            for (const Fila& f : c.filas)
                db.execute(
                    "insert into calificacion_actividades (Actividad, Apartado, Puntaje, Fecha) values (1, 4, ?, ?)",
                    {f.puntaje, f.fecha});
        }
        auto& s = open(4, 1);
        EXPECT_EQ(puntos(s), c.puntos);
        EXPECT_EQ(text("textoVecesTerminada"), c.veces);
        EXPECT_EQ(text("textoUltimaVezRealizada"), c.ultima);
    }
}

// Area 7 lies outside 0..4, so the name is empty, the stars are 0 and the exit button keeps the
// scene's own target. Area 3 then shows that a valid area does replace it.
TEST_F(GradedHistory, OutsideTheTableShowsNoNameAndKeepsTheBackTarget) {
    open(7, 0);
    EXPECT_EQ(text("Titulo"), "Resultados: ");
    EXPECT_EQ(text("textoCantidadEstrellas"), "Estrellas: 0");
    EXPECT_EQ(h.obj("BotonSalirMenus").getComponent<botonSalirMenus>()->escenarioObjetivo, "SubmenuResultados");
    open(3, 1);
    EXPECT_EQ(text("Titulo"), "Resultados: Consejos para responder información personal");
    EXPECT_EQ(h.obj("BotonSalirMenus").getComponent<botonSalirMenus>()->escenarioObjetivo,
              "SubmenuResultadosComunicacion");
}

}  // namespace
}  // namespace ondrel
