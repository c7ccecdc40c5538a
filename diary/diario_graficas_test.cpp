/*
 * Runs the month line and pie pages inside the engine harness, with the clock set in March 2020
 * and a diary filled row by row. A page reads the diary when it opens and when its month changes,
 * so each test adds its rows first and opens the page afterwards. The checks then look both at the
 * data handed to the chart and at where its parts land on the screen. The tests of a wide month
 * share a fixture that opens a full March and drags it sideways.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "charts/chart.h"
#include "charts/chart_base.h"
#include "charts/legend_item.h"
#include "charts/line_chart.h"
#include "charts/line_chart_item.h"
#include "charts/options.h"
#include "charts/series_data.h"
#include "charts/tool_tip.h"
#include "charts/y_axis_item.h"
#include "core/data/diario_data_service.h"
#include "core/widgets/boton_flecha2_script.h"
#include "diary/diario_grafica_lineas_script.h"
#include "diary/diario_grafica_pie_script.h"
#include "diary/diary_scenes.h"
#include "engine/input/input.h"
#include "engine/script/hover_check.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace ondrel {
namespace {

// A diary with rows on given days of March 2020 (one "Alegre" each unless told).
struct Graficas {
    engine::Harness h;
    Graficas() {
        registerDiaryScenes(h.app());
        h.clock().time = {2020, 3, 5, 16, 7, 9};
    }
    // Inserts through a short-lived service of its own, under the same database name the page
    // opens. The date is written day first with a 12 hour time, as in "05/03/2020 04:07:09 p. m.",
    // which is 25 characters and fits the buffer.
    void add(int day, int month, const std::string& emocion = "Alegre", int year = 2020) {
        char f[40];
        std::snprintf(f, sizeof f, "%02d/%02d/%04d 04:07:09 p. m.", day, month, year);
        Diario_DataService("OndrelDB.db").Insertar(emocion, "", "", "", f, 0);
    }
    // Every day of March 2020 with entries, every second day two of them.
    void llenarMes() {
        // The index (d + k) % 4 gives an odd day two different emotions: day 1 gets Enojado and
        // Miedoso, day 2 just Miedoso. With all 31 days present the chart is at its widest, 16
        // days past the normal layout.
        const char* emociones[] = {"Alegre", "Enojado", "Miedoso", "Triste"};
        for (int d = 1; d <= 31; ++d)
            for (int k = 0; k <= d % 2; ++k) add(d, 3, emociones[(d + k) % 4]);
    }
    // By the time this returns, the page's start has run and the chart holds the month of the
    // harness clock.
    template <class S>
    S& open(const std::string& scene, const std::string& root) {
        h.load(scene);
        h.step();
        return *h.obj(root).getComponent<S>();
    }
    DiarioGraficaLineasScript& lineas() {
        return open<DiarioGraficaLineasScript>("DiarioDeEmociones_Lineas", "DiarioGraficaLineas");
    }
    DiarioGraficaPieScript& pie() {
        return open<DiarioGraficaPieScript>("DiarioDeEmociones_Pastel", "DiarioGraficaPie");
    }
};

// The numbers as plotted, which on the line page are not always the counts: a day without an
// emotion is plotted at 0.07.
std::vector<float> values(const charts::Series& s) {
    std::vector<float> out;
    for (const auto& d : s.data) out.push_back(d->value);
    return out;
}

std::vector<std::string> categories(const charts::SeriesData& d) { return {d.categories.begin(), d.categories.end()}; }

TEST(DiarioGraficaLineas, AMonthWithoutEntries) {
    Graficas g;
    // A row in February, so the diary itself has data and it is the month shown that is empty.
    g.add(1, 2);
    auto& s = g.lineas();
    EXPECT_EQ(s.graficaOpciones->xAxis.title, "No se encontraron registros en el mes");
    EXPECT_FALSE(s.graficaOpciones->yAxis.enableTitle);
    EXPECT_EQ(values(s.graficaData->series[0]), std::vector<float>{0});
    // The line page puts its single zero in the first series, unlike the pie, which gives one to
    // each of the four.
    EXPECT_TRUE(s.graficaData->series[1].data.empty());
    EXPECT_EQ(categories(*s.graficaData), std::vector<std::string>{""});
    EXPECT_FALSE(s.scroll->horizontal);
    EXPECT_EQ(g.h.label("TextoFecha"), "Marzo - 2020");
    EXPECT_EQ(s.graficaOpciones->title.mainTitle, "Registros en el mes de marzo");
}

TEST(DiarioGraficaLineas, EachDayWithEntriesIsOneCategoryInDayOrder) {
    Graficas g;
    // Day 21 goes in before day 3, so the expected order cannot come from the order of insertion.
    // It cannot come from sorting the labels as text either, which would put "21" before "3".
    g.add(21, 3, "Triste");
    g.add(3, 3);
    g.add(3, 3);
    // Same day number in April: if it were counted, the 2 expected for day 3 would become 3.
    g.add(3, 4);  // another month
    auto& s = g.lineas();
    EXPECT_EQ(categories(*s.graficaData), (std::vector<std::string>{"3", "21"}));
    // Two Alegre rows on day 3 give 2. Day 21 has none, and its 0.07 keeps the line just above the
    // axis.
    EXPECT_EQ(values(s.graficaData->series[0]), (std::vector<float>{2, 0.07f}));
    EXPECT_EQ(values(s.graficaData->series[1]), (std::vector<float>{0.07f, 0.07f}));
    EXPECT_EQ(values(s.graficaData->series[3]), (std::vector<float>{0.07f, 1}));
    EXPECT_EQ(s.graficaOpciones->yAxis.unit, "") << "a tooltip writes the counts, not the axis's range after each";
    EXPECT_EQ(s.graficaOpciones->xAxis.title, "Día del mes");
}

TEST(DiarioGraficaLineas, MoreThanFifteenDaysWidenTheChart) {
    // With k days past 15, x is 1011.98 + k * 121.402, the width 1043.1 + k * 125.159 and the
    // right edge k * 239.994. Fifteen days give k = 0 and the normal layout; sixteen give x =
    // 1133.382 and a width of 1168.259.
    const struct {
        int days;
        float x, width, right;
        bool scrolls;
    } cases[] = {
        {15, 1011.98f, 1043.1f, 0, false},
        {16, 1133.382f, 1168.259f, 239.994f, true},
        {31, 1011.98f + 16 * 121.402f, 1043.1f + 16 * 125.159f, 16 * 239.994f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        Graficas g;
        for (int d = 1; d <= c.days; ++d) g.add(d, 3);
        auto& s = g.lineas();
        EXPECT_NEAR(s.fondoGrafica->anchoredPosition.x, c.x, 1e-3);
        EXPECT_NEAR(s.fondoGrafica->sizeDelta.x, c.width, 1e-3);
        EXPECT_NEAR(s.scrollContentGrafica->offsetMax().x, c.right, 1e-3) << "the right edge past the view";
        EXPECT_NEAR(s.scrollContentGrafica->offsetMin().x, 0, 1e-3);
        EXPECT_EQ(s.scroll->horizontal, c.scrolls);
    }
}

// However many days widen the chart, its title and the days' axis title
// sit inside the view at rest, over the part of the chart it shows.
TEST(DiarioGraficaLineas, TheTitlesStayInsideTheViewOfAWideChart) {
    // Below the limit, the first count that widens the chart, and the longest month.
    for (int days : {10, 16, 31}) {
        SCOPED_TRACE(days);
        Graficas g;
        for (int d = 1; d <= days; ++d) g.add(d, 3);
        auto& s = g.lineas();
        g.h.step();
        engine::Vec2 v[4];
        engine::rectOf(g.h.obj("Scroll")).screenCorners(v);
        int found = 0;
        g.h.app().forEachObject([&](engine::Object& o) {
            const auto* t = o.getComponent<engine::Text>();
            if (!t || !o.activeInHierarchy() ||
                (t->text != s.graficaOpciones->title.mainTitle && t->text != "Día del mes"))
                return;
            ++found;
            engine::Vec2 c[4];
            engine::rectOf(o).screenCorners(c);
            EXPECT_GE(std::min(c[0].x, c[2].x), v[0].x) << t->text;
            EXPECT_LE(std::max(c[0].x, c[2].x), v[2].x) << t->text;
        });
        // Exactly the main title and the axis title must have been found; without this the test
        // would pass when the loop matched nothing.
        EXPECT_EQ(found, 2);
    }
}

struct Span {
    float x0, y0, x1, y1;
};

// Takes two opposite corners and sorts them, so x0 <= x1 and y0 <= y1 whichever corner comes
// first. The cast is there for rectOf; the object is only measured.
Span span(const engine::Object& o) {
    engine::Vec2 c[4];
    engine::rectOf(const_cast<engine::Object&>(o)).screenCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
}

// A wide month scrolled sideways by a drag, its chart and the line chart drawn.
struct MesDesplazado {
    Graficas g;
    DiarioGraficaLineasScript* s = nullptr;
    charts::LineChart* chart = nullptr;
    // Has to run before the other methods, which use s and chart. It is a void method and not a
    // constructor because a fatal gtest assertion returns from its function; such a failure ends
    // abrir, not the test that called it.
    void abrir() {
        g.llenarMes();
        s = &g.lineas();
        g.h.step();
        chart = dynamic_cast<charts::LineChart*>(s->grafica->chart.get());
        ASSERT_TRUE(chart);
    }
    // A negative dx pulls the content left and brings later days into view.
    void desplazar(float dx) {
        g.h.drag("Scroll", {dx, 0});
        g.h.advance(5);  // the throw runs out
    }
    // The screen places of the value labels, the titles and the axis title.
    std::vector<engine::Vec2> fijos() {
        // The value labels come first and the other texts follow in the order the app visits its
        // objects, so two calls can be compared index by index.
        std::vector<engine::Vec2> out;
        for (auto& y : chart->yAxisItemList) out.push_back(engine::rectOf(y->label->object()).screenCenter());
        g.h.app().forEachObject([&](engine::Object& o) {
            const auto* t = o.getComponent<engine::Text>();
            if (t && o.activeInHierarchy() &&
                (t->text == s->graficaOpciones->title.mainTitle || t->text == "Día del mes" || t->text == "Registros"))
                out.push_back(engine::rectOf(o).screenCenter());
        });
        return out;
    }
    // One x per day, taken from the first emotion's point, since the points of a day share their
    // category.
    std::vector<float> puntos() {
        std::vector<float> out;
        for (auto& item : chart->itemList) out.push_back(engine::rectOf(item->pointList[0]->object()).screenCenter().x);
        return out;
    }
};

// Scrolling the days moves the points under the value axis and the titles,
// which keep their places on an opaque column drawn over the plot.
TEST(DiarioGraficaLineas, AScrolledMonthKeepsItsAxisAndTitlesInPlace) {
    MesDesplazado m;
    m.abrir();
    const auto fijos = m.fijos();
    // The three besides the value labels are the chart title, the title of the days and the title
    // of the value axis.
    ASSERT_EQ(fijos.size(), m.chart->yAxisItemList.size() + 3);
    const auto puntos = m.puntos();
    // Measured before the drag, because the plot moves with the content while the column has to
    // stay at this place.
    const float borde = span(m.chart->chartRect->object()).x0;  // the plot's left edge at rest
    m.desplazar(-600);
    const auto ahora = m.puntos();
    ASSERT_EQ(ahora.size(), 31u);
    // The throw after the drag carries the days beyond the 600 dragged, hence the strict
    // comparison.
    EXPECT_LT(ahora[0] - puntos[0], -600) << "the days scrolled";
    const auto despues = m.fijos();
    ASSERT_EQ(despues.size(), fijos.size());
    for (size_t i = 0; i < fijos.size(); ++i) {
        EXPECT_NEAR(despues[i].x, fijos[i].x, 0.5f) << i;
        EXPECT_NEAR(despues[i].y, fijos[i].y, 0.5f) << i;
    }
    // Every point scrolled left of the plot's edge, up to the view's, lies under the backing.
    ASSERT_TRUE(m.chart->frameBacking);
    const auto& fondo = m.chart->frameBacking->object();
    const Span b = span(fondo), v = span(m.g.h.obj("Scroll")), plot = span(m.chart->chartRect->object());
    EXPECT_LE(b.x0, v.x0);
    // The column ends where the plot began at rest, so it covers the days that have scrolled past
    // the axis and none still right of it.
    EXPECT_NEAR(b.x1, borde, 0.5f);
    EXPECT_LE(b.y0, plot.y0);
    EXPECT_GE(b.y1, plot.y1);
    // Any transparency would let the points show through behind the value labels.
    EXPECT_EQ(fondo.getComponent<engine::Image>()->color.a, 1);
    // The backing sits in a layer of its own, and it is that layer's place among its siblings that
    // decides whether it is drawn after the plot.
    const engine::Object& capa = *fondo.parent();
    EXPECT_GT(capa.siblingIndex(), m.chart->chartRect->object().siblingIndex()) << "drawn over the plot";
    // Makes sure the case really arises: at least one point must lie between the view's left edge
    // and the axis.
    EXPECT_GT(std::count_if(ahora.begin(), ahora.end(), [&](float x) { return x > v.x0 && x < borde; }), 0)
        << "some days lie under the column";
}

// Over a scrolled month with a hidden line, the tooltip lies right of the
// value axis and inside the view, and lists only the lines shown.
TEST(DiarioGraficaLineas, TheTooltipOfAScrolledMonthStaysInTheVisiblePlot) {
    MesDesplazado m;
    m.abrir();
    m.g.h.obj("ToggleEnojo").getComponent<engine::Toggle>()->setIsOn(false);
    // Read again after the toggle, in case the redraw put another chart object in place of the one
    // abrir found.
    m.chart = dynamic_cast<charts::LineChart*>(m.s->grafica->chart.get());
    m.desplazar(-600);
    ASSERT_TRUE(m.chart->frameBacking);
    const Span b = span(m.chart->frameBacking->object()), plot = span(m.chart->chartRect->object());
    const Span v = span(m.g.h.obj("Scroll"));
    // Just inside the two ends of the plot's height, where a tooltip is most likely to stick out
    // of the view.
    for (const float y : {plot.y0 + 4, plot.y1 - 4}) {
        SCOPED_TRACE(y);
        // Six units right of the column, so the tooltip has hardly any room to its left before it
        // would cover the value axis.
        engine::Input::current().queuePointer({engine::PointerInput::Phase::Move, 0, {b.x1 + 6, y}});
        m.g.h.step(2);
        const charts::ToolTip& tip = *m.chart->tooltip;
        ASSERT_TRUE(tip.object().activeInHierarchy());
        const Span t = span(tip.object());
        EXPECT_GE(t.x0, b.x1 - 0.5f);
        EXPECT_LE(t.x1, v.x1);
        EXPECT_GE(t.y0, v.y0);
        EXPECT_LE(t.y1, v.y1);
        EXPECT_NE(tip.tooltipText->text.find("Alegría"), std::string::npos) << tip.tooltipText->text;
        EXPECT_EQ(tip.tooltipText->text.find("Enojo"), std::string::npos) << tip.tooltipText->text;
    }
}

// The chart fills its panel's height with a margin, and the panel stands
// clear of the screen's bottom edge.
TEST(DiarioGraficaLineas, TheChartSitsInsideItsPanelAboveTheScreensEdge) {
    Graficas g;
    g.lineas();
    // Hides the function of the same name within this test: it looks an object up by name and
    // returns its vertical extent alone.
    auto span = [&](const char* name) {
        engine::Vec2 c[4];
        engine::rectOf(g.h.obj(name)).screenCorners(c);
        return std::pair{std::min(c[0].y, c[2].y), std::max(c[0].y, c[2].y)};
    };
    const auto [vistaBaja, vistaAlta] = span("Scroll");
    const auto [fondoBaja, fondoAlta] = span("FondoGrafica");
    // 720 is the screen's height here. Taking the smaller of the two gaps checks both the top and
    // the bottom edge.
    EXPECT_GE(std::min(vistaBaja, 720 - vistaAlta), 12) << "clear of the screen's bottom edge";
    // The content starts 116 above the view and the chart's centre lies 318.08 below that, so
    // 202.08 below the view's top. With half of 324 on each side, about 40 is left above the chart
    // and 66 below it.
    EXPECT_GE(fondoBaja - vistaBaja, 12);
    EXPECT_GE(vistaAlta - fondoAlta, 12);
    // The sizes set by the scene give 324 / 430, about 0.75.
    EXPECT_GE((fondoAlta - fondoBaja) / (vistaAlta - vistaBaja), 0.7f) << "the chart uses most of its panel";
}

TEST(DiarioGraficaLineas, ArrowsStopAtAugust2019AndAtThisMonth) {
    Graficas g;
    // The 31st is chosen on purpose: September has no such day, and the page steps back cleanly
    // because it keeps the first day of the month as its date.
    g.h.clock().time = {2019, 10, 31, 9, 0, 0};
    auto& s = g.lineas();
    EXPECT_TRUE(s.flechaIzquierda->habilitado);
    EXPECT_FALSE(s.flechaDerecha->habilitado);
    s.cambiarFecha(false);
    EXPECT_EQ(g.h.label("TextoFecha"), "Septiembre - 2019");
    EXPECT_TRUE(s.flechaIzquierda->habilitado);
    EXPECT_TRUE(s.flechaDerecha->habilitado);
    s.cambiarFecha(false);
    EXPECT_EQ(g.h.label("TextoFecha"), "Agosto - 2019");
    EXPECT_FALSE(s.flechaIzquierda->habilitado);
}

TEST(DiarioGraficaLineas, AHiddenLineStaysHiddenAfterAMonthChange) {
    Graficas g;
    auto& s = g.lineas();
    // setIsOn notifies the page as a tap would, unlike setIsOnWithoutNotify, which the scene uses
    // for the starting state.
    g.h.obj("ToggleEnojo").getComponent<engine::Toggle>()->setIsOn(false);
    EXPECT_EQ(s.graficaOpciones->plotOptions.dataColor[1].a, 0);
    // The month change empties and refills the series but must leave the palette alone, since the
    // cleared colour is the one record that the line is hidden.
    s.cambiarFecha(false);
    EXPECT_EQ(s.graficaOpciones->plotOptions.dataColor[1].a, 0);
    EXPECT_EQ(s.graficaOpciones->plotOptions.dataColor[0].a, 1);
    g.h.obj("ToggleEnojo").getComponent<engine::Toggle>()->setIsOn(true);
    EXPECT_EQ(s.graficaOpciones->plotOptions.dataColor[1].a, 1);
}

// With the mouse resting on each point, the tooltip gives the day's count
// of each line shown, and none of a line the child has switched off.
TEST(DiarioGraficaLineas, TheTooltipCountsTheLinesShown) {
    Graficas g;
    g.add(3, 3, "Enojado");
    g.add(4, 3, "Triste");
    auto& s = g.lineas();
    // Switches off the line that has day 3's single entry, so that day's tooltip must show three
    // zeros and leave Enojo out.
    g.h.tap("ToggleEnojo");
    g.h.step(2);
    // A set, because several hover spots can belong to one day and then give the same text.
    std::set<std::string> tips;
    for (const engine::HoverSpot& spot : engine::hoverSpots(g.h.app())) {
        engine::Input::current().queuePointer({engine::PointerInput::Phase::Move, 0, spot.at});
        g.h.step(3);
        const charts::ToolTip* tip = s.grafica->chart->tooltip.get();
        if (tip && tip->object().activeInHierarchy()) tips.insert(tip->tooltipText->text);
    }
    // The zeros are plotted at 0.07, and the tooltip's whole numbers turn them back into the real
    // count.
    EXPECT_EQ(tips, (std::set<std::string>{"<b>3</b>\nAlegría: 0 \nMiedo: 0 \nTristeza: 0 ",
                                           "<b>4</b>\nAlegría: 0 \nMiedo: 0 \nTristeza: 1 "}));
}

TEST(DiarioGraficas, ADatabaseErrorIsLoggedAndTheArrowsAndBackStillWork) {
    Graficas g;
    // A directory under the database's name makes opening it fail. It has to exist before the page
    // does, as the page opens the database on its first fill.
    std::filesystem::create_directories(g.h.paths().data / "OndrelDB.db");
    auto& s = g.pie();
    EXPECT_TRUE(g.h.log().contains("No se pudo leer el diario"));
    s.cambiarFecha(false);
    EXPECT_EQ(g.h.label("TextoFecha"), "Febrero - 2020");
    // A bare scene under the name the pie page falls back to when no menu recorded where the child
    // came from.
    g.h.app().registerScene("SubmenuDiarioDeEmociones", [](engine::App& app) { app.createObject("Submenu"); });
    g.h.tap("BotonRegresar");
    // Just past the one second Terminar waits before it loads the scene.
    g.h.advance(1.1);
    EXPECT_EQ(g.h.app().activeSceneName(), "SubmenuDiarioDeEmociones");
}

TEST(DiarioGraficaPie, EachSliceIsNamedWithItsCountAndShare) {
    // Shares are rounded one by one, so 42.9, 14.3, 0.0 and 42.9 add up to 100.1. In the second
    // case 15 of 16 is 93.75 and 1 of 16 is 6.25, and both halves round up, to 93.8 and 6.3.
    const struct {
        std::vector<std::string> rows;
        std::vector<std::string> names;
    } cases[] = {
        {{"Alegre", "Alegre", "Alegre", "Enojado", "Triste", "Triste", "Triste"},
         {"Alegría: 3 (42.9%)", "Enojo: 1 (14.3%)", "Miedo: 0 (0.0%)", "Tristeza: 3 (42.9%)"}},
        {{"Miedoso", "Alegre", "Alegre", "Alegre", "Alegre", "Alegre", "Alegre", "Alegre", "Alegre", "Alegre", "Alegre",
          "Alegre", "Alegre", "Alegre", "Alegre", "Alegre"},
         {"Alegría: 15 (93.8%)", "Enojo: 0 (0.0%)", "Miedo: 1 (6.3%)", "Tristeza: 0 (0.0%)"}},
        {{}, {"Alegría: 0 (0.0%)", "Enojo: 0 (0.0%)", "Miedo: 0 (0.0%)", "Tristeza: 0 (0.0%)"}},
    };
    for (const auto& c : cases) {
        Graficas g;
        for (const auto& e : c.rows) g.add(5, 3, e);
        auto& s = g.pie();
        std::vector<std::string> names;
        for (size_t i = 0; i < 4; ++i) names.push_back(s.graficaData->series[i].name);
        EXPECT_EQ(names, c.names);
        if (c.rows.empty()) {
            EXPECT_EQ(s.graficaOpciones->title.mainTitle, "No se encontraron registros en el mes");
            EXPECT_EQ(categories(*s.graficaData), std::vector<std::string>{""});
        } else {
            EXPECT_EQ(categories(*s.graficaData), std::vector<std::string>{"0"});
            // A single value however many rows there are: the count is the value, not the number
            // of points.
            EXPECT_EQ(values(s.graficaData->series[0]).size(), 1u);
        }
    }
}

// The legend's entries, long counts and all, lie inside the white panel.
TEST(DiarioGraficaPie, TheLegendStaysInsideItsPanel) {
    Graficas g;
    // Forty entries each of three emotions and then one Triste make 121, so three names carry
    // two-digit counts and shares, such as "Enojo: 40 (33.1%)".
    for (int i = 0; i < 120; ++i) g.add(5, 3, i % 3 == 0 ? "Miedoso" : i % 3 == 1 ? "Enojado" : "Alegre");
    g.add(5, 3, "Triste");
    g.pie();
    g.h.step(2);
    engine::Vec2 p[4];
    engine::rectOf(g.h.obj("FondoGrafica")).screenCorners(p);
    int entries = 0;
    g.h.app().forEachObject([&](engine::Object& o) {
        if (!o.activeInHierarchy() || !o.getComponent<charts::LegendItem>()) return;
        ++entries;
        engine::Vec2 c[4];
        engine::rectOf(o).screenCorners(c);
        // Each side keeps a margin of 8 from the panel's edge, so an entry that merely touches it
        // fails too.
        EXPECT_GE(std::min(c[0].x, c[2].x), p[0].x + 8) << o.name();
        EXPECT_LE(std::max(c[0].x, c[2].x), p[2].x - 8) << o.name();
        EXPECT_GE(std::min(c[0].y, c[2].y), std::min(p[0].y, p[2].y) + 8) << o.name();
        EXPECT_LE(std::max(c[0].y, c[2].y), std::max(p[0].y, p[2].y) - 8) << o.name();
    });
    // One entry per emotion, which also shows that the checks inside the loop ran.
    EXPECT_EQ(entries, 4);
}

}  // namespace
}  // namespace ondrel
