/*
 * Checks the general results at three levels: the computed area tables, the texts and colours of
 * the loaded scene, and the layout of that scene. Data is written through the fixture before the
 * scene is loaded, because the script reads it once in start(). The layout tests step the app
 * after loading and then compare boxes in screen coordinates, with small tolerances for fractions.
 * Objects are looked up by name, so these tests also depend on the scene's naming scheme.
 */
#include "reports/resultados_generales_script.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/data/activity_catalogue.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "reports/report_fixture.h"

namespace ondrel {
namespace {

using GeneralResults = ReportFixture;

// Each row is checked twice: first the plain result of calcularTablaArea, then the same data as
// shown by the loaded scene.
TEST_F(GeneralResults, AreaTables) {
    struct Score {
        int actividad, mejor;
    };
    // esperada.barras holds the percentages before clamping, while llenas counts the bars that are
    // full after it and so selects the expected star colours.
    struct Case {
        int apartado;
        std::vector<Score> mejores;
        std::vector<int> estrellas;  // by activity
        TablaArea esperada;
        int llenas;
    };
    // The first row has a best of 0 for activity 2, which still counts as done: 3/5. The two
    // self-esteem rows stand on either side of a full bar 2: 24/25 is 96, and 25/25 is 100 and
    // lights one bar. In that area 24/55 is 43.6, rounded to 44. The row with 15 stars against a
    // goal of 6 gives 250, and all three bars count as full.
    const Case cases[] = {
        {3, {{0, 1000}, {1, 500}, {2, 0}}, {1, 0, 0}, {"300/1000", "3/5", "1/5", "1/25", "1/10 ★", {20, 10, 4}}, 0},
        {0, {}, {5, 5, 5, 5, 4}, {"0/1000", "0/11", "0/11", "24/55", "24/25 ★", {0, 96, 44}}, 0},
        {0, {}, {5, 5, 5, 5, 5}, {"0/1000", "0/11", "0/11", "25/55", "25/25 ★", {0, 100, 45}}, 1},
        {4, {}, {1}, {"0/1000", "0/4", "0/4", "1/20", "1/8 ★", {0, 12, 5}}, 0},  // 12.5 to even
        {4, {}, {2}, {"0/1000", "0/4", "0/4", "2/20", "2/8 ★", {0, 25, 10}}, 0},
        {2,
         {{0, 1000}, {1, 1000}, {2, 1000}},
         {5, 5, 5},
         {"1000/1000", "3/3", "3/3", "15/15", "15/6 ★", {100, 250, 100}},
         3},
        {1, {}, {}, {"0/1000", "0/5", "0/5", "0/25", "0/10 ★", {0, 0, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apartado);
        // All rows share one test and its data folder, so preferences and scores are emptied
        // before each row; stars left from the previous one would otherwise be added in.
        engine::PrefsStore::current().deleteAll();
        Calificacion_DataService scores("OndrelDB.db");
        scores.EliminarTodo();
        for (const Score& s : c.mejores) score(c.apartado, s.actividad, s.mejor, "05/03/2020 04:07:09 p. m.");
        for (size_t k = 0; k < c.estrellas.size(); ++k) setPref(c.apartado, static_cast<int>(k), c.estrellas[k]);
        const TablaArea t = calcularTablaArea(c.apartado, scores);
        EXPECT_EQ(t.promedio, c.esperada.promedio);
        EXPECT_EQ(t.realizadas, c.esperada.realizadas);
        EXPECT_EQ(t.terminadas, c.esperada.terminadas);
        EXPECT_EQ(t.estrellas, c.esperada.estrellas);
        EXPECT_EQ(t.meta, c.esperada.meta);
        EXPECT_EQ(t.barras, c.esperada.barras);

        h.load("ResultadosGenerales");
        // The areas are searched by apartado because the array follows the screen's order, not the
        // area numbers.
        const auto& area = *std::find_if(
            h.obj("ResultadosGeneralesScript").getComponent<ResultadosGeneralesScript>()->areas.begin(),
            h.obj("ResultadosGeneralesScript").getComponent<ResultadosGeneralesScript>()->areas.end(),
            [&](const auto& a) { return a.apartado == c.apartado; });
        // Bar 2 is the one whose expected figure can pass 100, so the expectation is capped the
        // way the slider caps the value.
        EXPECT_EQ(area.logroValor[1]->text, std::to_string(std::min(c.esperada.barras[1], 100)) + "%");
        EXPECT_EQ(area.metaEstrellas->text, c.esperada.meta);
        EXPECT_EQ(area.estrella->color, coloresEstrella(c.llenas).estrella);
        EXPECT_EQ(area.estrellaContorno->color, coloresEstrella(c.llenas).contorno);
    }
}

TEST_F(GeneralResults, DiaryCountsAndShares) {
    // Seven entries: 3/7 is 42.857 and 2/7 is 28.571. Each share is rounded by itself, so the
    // written figures add up to 100.1.
    for (const char* e : {"Alegre", "Alegre", "Alegre", "Enojado", "Enojado", "Triste", "Triste"}) diary(e);
    h.load("ResultadosGenerales");
    const auto& s = *h.obj("ResultadosGeneralesScript").getComponent<ResultadosGeneralesScript>();
    std::vector<std::string> names;
    for (const auto& serie : s.graficaData->series) names.push_back(serie.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Alegría: 3 (42.9%)", "Enojo: 2 (28.6%)", "Miedo: 0 (0.0%)",
                                               "Tristeza: 2 (28.6%)"}));
    EXPECT_EQ(text("textoAlegria"), "3 (42.9%)");
    // The label drops the decimal for a zero count, unlike the series name checked above.
    EXPECT_EQ(text("textoMiedo"), "0 (0%)");
    EXPECT_FALSE(shown("Canvas", "textoAdvertencia"));
}

// The recognition table bears the area's name as every other screen gives
// it, not "Emociones", which a child takes for the diary beside it; the
// name's lines fit inside the band.
TEST_F(GeneralResults, TheRecognitionTableBearsTheAreasName) {
    h.load("ResultadosGenerales");
    h.step(2);
    engine::Object* nombre = h.obj("BandaReconocimiento").childByName("Nombre");
    ASSERT_TRUE(nombre);
    const auto& t = *nombre->getComponent<engine::Text>();
    // Compared with the catalogue instead of a literal, so a renamed area must change on this
    // screen too.
    EXPECT_EQ(t.text, findArea(1)->name);
    EXPECT_LE(t.preferredHeight(), engine::rectOf(*nombre).size().y + 0.5f);
}

// Every activity at 1000 with five stars and over a hundred diary entries:
// each table cell, column head and diary count stays on one line in its box.
TEST_F(GeneralResults, TheWidestValuesFitTheirCellsOnOneLine) {
    for (const ActivityInfo& a : activities()) {
        setPref(a.apartado, a.actividad, 5, 1000);
        score(a.apartado, a.actividad, 1000, "05/03/2020 04:07:09 p. m.");
    }
    {
        // The inner scope closes this diary service before the scene loads and opens its own.
        Diario_DataService d("OndrelDB.db");
        // One emotion alone gives both a three-digit count and the longest share, 100.0%.
        for (int i = 0; i < 120; ++i) d.Insertar("Alegre", "", "", "", "05/03/2020 04:07:09 p. m.", 0);
    }
    h.load("ResultadosGenerales");
    h.step(2);
    EXPECT_EQ(text("puntajeMaximoPromedioAutoestima"), "1000/1000");
    EXPECT_EQ(text("AutoestimaLogro1Valor"), "100%");
    EXPECT_EQ(text("textoAlegria"), "120 (100.0%)");
    int revisadas = 0;
    h.app().forEachObject([&](engine::Object& o) {
        const std::string& n = o.name();
        // A cell is a direct child of an object whose name starts with "Tabla". The band is left
        // out by name: cutting those five letters from "TablaReconocimiento" leaves
        // "Reconocimiento", so "BandaReconocimiento" is skipped.
        const bool celda = o.parent() && o.parent()->name().rfind("Tabla", 0) == 0 &&
                           n != "Banda" + o.parent()->name().substr(5);
        // Column heads and diary texts are recognised by the start of their own names, wherever
        // they hang in the scene.
        const bool propia = n.rfind("Cabecera", 0) == 0 || n.rfind("texto", 0) == 0 || n.rfind("Nombretexto", 0) == 0;
        auto* t = o.getComponent<engine::Text>();
        // Inactive texts are passed over; the empty-diary notice also starts with "texto" but is
        // hidden here.
        if (!t || !(celda || propia) || !o.activeInHierarchy()) return;
        ++revisadas;
        EXPECT_LE(t->preferredWidth(), engine::rectOf(o).size().x + 0.5f) << n << " \"" << t->text << "\"";
    });
    // At least 47 texts must have been measured. Without this floor, renamed objects would match
    // nothing and the test would pass without checking a cell.
    EXPECT_GE(revisadas, 5 * 7 + 4 + 8);
}

// At 1280x720: the diary panel starts below "Regresar", the column heads'
// words stand apart, and the last table ends clear of the screen's foot.
TEST_F(GeneralResults, PanelHeadsAndTablesStandApart) {
    h.load("ResultadosGenerales");
    h.step(2);
    // Corners 0 and 2 are opposite each other, so their minima and maxima give left, bottom, right
    // and top whichever comes first.
    auto caja = [&](const std::string& name) {
        engine::Vec2 q[4];
        engine::rectOf(h.obj(name)).screenCorners(q);
        return std::array<float, 4>{std::min(q[0].x, q[2].x), std::min(q[0].y, q[2].y), std::max(q[0].x, q[2].x),
                                    std::max(q[0].y, q[2].y)};  // y up
    };
    // With y pointing up, this compares the panel's top edge with the button's bottom edge.
    EXPECT_LT(caja("FondoGrafica")[3], caja("BotonSalirMenus")[1]);
    EXPECT_GE(caja("TablaReconocimiento")[1], 12.f);
    const char* cabeceras[] = {"CabeceraPromedio", "CabeceraHechas", "CabeceraEn 1000", "CabeceraEstrellas",
                               "CabeceraMeta"};
    // Gives the left and right ends of the words themselves, taken as centred in their box: a text
    // 60 wide in a box from 100 to 200 spans 120 to 180.
    auto tinta = [&](const char* name) {
        const auto b = caja(name);
        const float c = (b[0] + b[2]) / 2, w = h.obj(name).getComponent<engine::Text>()->preferredWidth();
        return std::pair{c - w / 2, c + w / 2};
    };

    // Five heads have four gaps, and each is measured from the end of one word to the start of its
    // right-hand neighbour, so the list must stay in screen order.
    for (size_t i = 0; i + 1 < std::size(cabeceras); ++i)
        EXPECT_GE(tinta(cabeceras[i + 1]).first - tinta(cabeceras[i]).second, 12.f)
            << cabeceras[i];  // wider than a space
}

// An achievement bar says what it measures by its place: each share, its
// bar under it, stands under the head and the figure it is the share of
// (bar 1 under "En 1000", bar 2 under "Meta", bar 3 under "Estrellas"), and
// nothing stands under the two counts that have no bar ("Promedio",
// "Hechas"), so no share is read as one of them.
TEST_F(GeneralResults, EachAchievementBarStandsUnderWhatItMeasures) {
    h.load("ResultadosGenerales");
    h.step(2);
    auto caja = [&](const std::string& name) {  // x0, y0, x1, y1, y up
        engine::Vec2 q[4];
        engine::rectOf(h.obj(name)).screenCorners(q);
        return std::array<float, 4>{std::min(q[0].x, q[2].x), std::min(q[0].y, q[2].y), std::max(q[0].x, q[2].x),
                                    std::max(q[0].y, q[2].y)};
    };
    // True when a lies within the column's width and its top is no higher than the column's
    // bottom, give or take half a unit.
    auto debajo = [](const std::array<float, 4>& a, const std::array<float, 4>& columna) {
        return a[0] >= columna[0] - 0.5f && a[2] <= columna[2] + 0.5f && a[3] <= columna[1] + 0.5f;
    };
    // Compares horizontal extents only, so two boxes at different heights still fail if they share
    // any width.
    auto aparte = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
        return a[2] <= b[0] || b[2] <= a[0];
    };
    for (const char* w : {"Autoestima", "Comunicacion", "Habilidades", "Literalidad", "Reconocimiento"}) {
        SCOPED_TRACE(w);
        const std::string a = w;
        // Checks a figure against its head and returns the figure's box, which then serves as the
        // column that the bars are compared with.
        const auto columna = [&](const std::string& cabecera, const std::string& figura) {
            const auto c = caja("Cabecera" + cabecera), f = caja(figura);
            EXPECT_NEAR((f[0] + f[2]) / 2, (c[0] + c[2]) / 2, 1) << figura;  // each figure under its head
            EXPECT_LE(f[3], c[1] + 0.5f) << figura;
            return f;
        };
        const auto promedio = columna("Promedio", "puntajeMaximoPromedio" + a);
        const auto hechas = columna("Hechas", "totalActividadesRealizadas" + a);
        // The order here is the order of the bars, since medidas[i] is compared with bar i + 1.
        // The stars label of Reconocimiento has a slightly different object name, hence the
        // special case.
        const std::array<float, 4> medidas[] = {
            columna("En 1000", "totalActividadesTerminadas" + a), columna("Meta", "metaEstrellas" + a),
            columna("Estrellas", a == "Reconocimiento" ? "estrellasObtenidaReconocimiento" : "estrellasObtenidas" + a)};
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i + 1);
            const std::string n = std::to_string(i + 1);
            const auto barra = caja(a + "BarraLogro" + n), valor = caja(a + "Logro" + n + "Valor");
            EXPECT_LE(barra[3], valor[1] + 0.5f);  // the share over its bar
            EXPECT_NEAR((barra[0] + barra[2]) / 2, (valor[0] + valor[2]) / 2, 1);
            EXPECT_TRUE(debajo(valor, medidas[i]));
            EXPECT_TRUE(debajo(barra, medidas[i]));
            // The two counts without a bar must not share any width with a bar or its percentage.
            for (const auto& sinBarra : {promedio, hechas}) {
                EXPECT_TRUE(aparte(valor, sinBarra));
                EXPECT_TRUE(aparte(barra, sinBarra));
            }
        }
    }
}

// With no entries the total is zero, so every share has to come from the guarded branch. The
// series names are written even though the chart is hidden, and the area tables are filled
// regardless of the diary.
TEST_F(GeneralResults, EmptyDiaryShowsTheNoticeAndNoNaN) {
    h.load("ResultadosGenerales");
    const auto& s = *h.obj("ResultadosGeneralesScript").getComponent<ResultadosGeneralesScript>();
    EXPECT_TRUE(shown("Canvas", "textoAdvertencia"));
    for (const char* t : {"textoAlegria", "textoEnojo", "textoMiedo", "textoTristeza"}) EXPECT_EQ(text(t), "0 (0%)");
    EXPECT_EQ(s.graficaData->series[0].name, "Alegría: 0 (0.0%)");
    EXPECT_EQ(text("puntajeMaximoPromedioHabilidades"), "0/1000");
}

}  // namespace
}  // namespace ondrel
