/*
 * Checks the history page of an ungraded activity through its loaded scene: seeded score rows and
 * star preferences go in, then the label texts, the exit target and the log are read back. The
 * handoff values are set before each load that depends on them, because the page reads them at
 * start.
 */
#include "reports/actividad_no_calificada_resultados_script.h"

#include <string>
#include <vector>

#include "reports/report_fixture.h"

namespace ondrel {
namespace {

using UngradedHistory = ReportFixture;

TEST_F(UngradedHistory, TimesAndFirstAndLastDates) {
    struct Case {
        std::vector<std::string> fechas;
        std::string veces, primera, ultima;
    };
    // Expected in both date labels when no readable row exists, since the page then leaves them
    // untouched.
    const std::string sin = "Todavía no has hecho esta actividad.";
    // Time of day is dropped and day and month are padded, so 3/3/2020 shows as 03/03/2020. A
    // single row supplies both the first and the last date.
    const Case cases[] = {
        {{}, "Cantidad de veces realizada: 0", sin, sin},
        {{"05/03/2020 04:07:09 p. m."},
         "Cantidad de veces realizada: 1",
         "Primera vez realizada: 05/03/2020",
         "Última vez realizada: 05/03/2020"},
        {{"3/3/2020 10:00:00 a. m.", "9/4/2020 08:00:00 p. m."},
         "Cantidad de veces realizada: 2",
         "Primera vez realizada: 03/03/2020",
         "Última vez realizada: 09/04/2020"},
        // Rows whose date cannot be read count nowhere, first or last.
        {{"xx/3/2020 10:00:00 a. m.", "3/3/2020 10:00:00 a. m.", "9/4/2020 08:00:00 p. m.", "99/4/2020 08:00:00 p. m."},
         "Cantidad de veces realizada: 2",
         "Primera vez realizada: 03/03/2020",
         "Última vez realizada: 09/04/2020"},
        {{"xx/3/2020 10:00:00 a. m."}, "Cantidad de veces realizada: 0", sin, sin},
    };
    for (const Case& c : cases) {
        // Rows outlive a scene load, so without this the second case would add to the next and
        // count 3 instead of 2.
        Calificacion_DataService("OndrelDB.db").EliminarTodo();
        for (const auto& f : c.fechas) score(0, 10, 1000, f);
        // Same area 0 and activity 10 as the handoff below; the 2 is what the stars label must
        // show.
        setPref(0, 10, 2);
        handoff::reporteApartado = 0;
        handoff::reporteActividad = 10;
        h.load("ResultadosActividadNoCalificada");
        EXPECT_EQ(text("Titulo"), "Resultados: Colorea la autoestima");
        EXPECT_EQ(text("textoEstrellasObtenidas"), "Estrellas: 2");
        EXPECT_EQ(text("textoCantidadDeVecesRealizada"), c.veces);
        EXPECT_EQ(text("textoPrimeraVezRealizada"), c.primera);
        EXPECT_EQ(text("textoUltimaVezRealizada"), c.ultima);
        EXPECT_EQ(h.obj("BotonSalirMenus").getComponent<botonSalirMenus>()->escenarioObjetivo,
                  "SubmenuResultadosAutoestima");
    }
    // The log names activity 10 differently from the heading checked above, so the two texts must
    // not be merged.
    EXPECT_TRUE(logged("Autoestima - Dibuja tu autoestima - Estrellas= 2"));
}

// The names are shown spelt right; the log lines keep their own labels.
TEST_F(UngradedHistory, NamesAreShownWithTheirAccentsAndLoggedWithTheirLabels) {
    const struct {
        int actividad;
        const char* titulo;
        const char* log;
    } casos[] = {
        {3, "Resultados: Me resulta difícil", "Autoestima - Me resulta dificil - Estrellas= 1"},
        {9, "Resultados: ¿Y cómo está tu autoestima?", "Autoestima - Y como esta tu autoestima - Estrellas= 1"},
    };
    for (const auto& c : casos) {
        setPref(0, c.actividad, 1);
        handoff::reporteApartado = 0;
        handoff::reporteActividad = c.actividad;
        h.load("ResultadosActividadNoCalificada");
        EXPECT_EQ(text("Titulo"), c.titulo);
        EXPECT_TRUE(logged(c.log)) << c.log;
    }
}

// Sets no handoff values, as the destination is the same for every activity.
TEST_F(UngradedHistory, FinishGoesToTheResultsMenu) {
    h.load("ResultadosActividadNoCalificada");
    EXPECT_EQ(tapAndWait("BotonTerminar"), "SubmenuResultados");
}

}  // namespace
}  // namespace ondrel
