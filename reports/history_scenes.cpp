// Builders of "ResultadosActividad" (a month bar chart of the day's best
// scores) and "ResultadosActividadNoCalificada" (stars, times and dates).
#include "reports/history_scenes.h"

#include <functional>
#include <string>

#include "charts/chart_builder.h"
#include "core/widgets/boton_salir_menus.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/flecha.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "reports/actividad_no_calificada_resultados_script.h"
#include "reports/actividades_resultados_script.h"
#include "reports/report_kit.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
namespace color = kit::color;
using Align = engine::Text::Align;

// The shared look of the record lines on both pages: body font, plain text colour, left-aligned. A
// change here restyles the four lines of each page, while the date between the arrows has its own
// style.
engine::Text& line(Object& canvas, const std::string& name, const std::string& text, kit::Box b) {
    return kit::label(canvas, name, text, b, {kit::kFontCuerpo, color::texto, Align::MiddleLeft, false});
}

// A month arrow: taps while enabled; "Deshabilitar" greys it.
botonFlecha2Script& arrow(Object& canvas, const std::string& name, kit::Box b, bool adelante,
                          std::function<void()> alTocar) {
    // The direction only picks the drawing here; what a tap does comes in with alTocar. Both
    // states are found by their text names, so renaming one means renaming it wherever it is
    // played.
    Object& o = kit::arrow(canvas, name, adelante, b, std::move(alTocar));
    auto& anim = o.addComponent<engine::Animator>();
    anim.addState("Deshabilitar", kit::arrowState(false));
    anim.addState("Habilitar", kit::arrowState(true));
    return o.addComponent<botonFlecha2Script>();
}

// Builds the back button as a side effect and hands back just its component, which is what the
// page scripts keep a handle to.
botonSalirMenus* backOf(Object& canvas, const std::string& target) {
    return backButton(canvas, target).getComponent<botonSalirMenus>();
}

// A template because the two page scripts are bound by their own type; a page used here needs a
// Terminar method that engine::bound accepts.
template <class Page>
void finishButton(Object& canvas, Page& page, const ContentFile& content) {
    kit::textButton(canvas, "BotonTerminar", kit::contentText(content, "botonTerminar", "Terminar"),
                    {450, -290, 280, 84}, engine::bound(page, &Page::Terminar));
}

// The script component is added before the widgets because the arrow and finish callbacks bind to
// it, and its handles are filled as each widget is made. A widget added later needs its handle set
// here too, before the builder returns.
void buildResultadosActividad(engine::App& app) {
    const ContentFile content = kit::loadContent("ResultadosActividad");
    reportes::camera(app);
    Object& root = app.createObject("ActividadesResultadosScript");
    kit::audioSource(root);
    auto& s = root.addComponent<ActividadesResultadosScript>();
    s.sonidoFlecha = engine::AudioClip::load("click", 0.2f);
    s.sonidoRegresar = engine::AudioClip::load("salir", 0.5f);

    // The area is read from the script's own class, so the page colour and the script cannot
    // disagree about which area this is.
    const reportes::Pantalla p = reportes::screen(app, kit::areaColor(ActividadesResultadosScript::apartado),
                                                  "Resultados: ");
    Object& canvas = p.canvas;
    s.textoCabecera = Handle<engine::Text>(&p.titulo);
    s.botonSalir = Handle<botonSalirMenus>(backOf(canvas, "SubmenuResultados"));

    // Made before the chart so that it lies behind it. It is 780 by 460 around a chart of 750 by
    // 440 with the same centre, which leaves a rim of 15 at the sides and 10 above and below.
    kit::image(canvas, "FondoGrafica", {-220, 0, 780, 460}, color::fondoPanel).cornerRadius = 24;
    charts::ChartParts chart = charts::addChart(canvas, "Grafica", {-220, 0, 750, 440}, charts::ChartType::BarChart);
    // The single series starts with a name and no points; the script reaches it through the
    // graficaData handle bound below.
    chart.data.series.push_back({kit::contentText(content, "serie", "Puntaje"), {}, true});
    // The main title and the x axis title are switched on without a text, whereas the y axis gets
    // its fixed title here.
    chart.options.title.enableMainTitle = true;
    chart.options.yAxis.title = kit::contentText(content, "ejeY", "Puntos");
    chart.options.xAxis.enableTitle = true;
    chart.options.title.mainTitleFontSize = 26;
    chart.options.xAxis.labelFontSize = chart.options.yAxis.labelFontSize = 20;
    chart.options.xAxis.titleFontSize = chart.options.yAxis.titleFontSize = 22;
    // The same least size that the profile sheet uses as the floor when it shrinks a long name.
    chart.options.legend.fontSize = chart.options.toolTip.fontSize = engine::Text::kLeastSize;
    s.grafica = Handle<charts::Chart>(&chart.chart);
    s.graficaOptions = Handle<charts::Options>(&chart.options);
    s.graficaData = Handle<charts::SeriesData>(&chart.data);

    // Makes one tap callback per direction. The outer lambda may hold s by reference because it is
    // called only within this builder; the inner one outlives the call and therefore copies
    // adelante.
    auto cambiarFecha = [&s](bool adelante) {
        return engine::bound(s, [adelante](ActividadesResultadosScript& r) { r.cambiarFecha(adelante); });
    };
    // The arrows stand 300 to either side of x = -220, the centre of the chart and of the date.
    // The date label spans -440 to 0 and the arrows, 88 wide, end at -476 and begin at 36, so 36
    // stays free on both sides.
    s.flechaIzquierda = Handle<botonFlecha2Script>(
        &arrow(canvas, "FlechaIzquierda", {-520, -290, 88, 88}, false, cambiarFecha(false)));
    s.flechaDerecha = Handle<botonFlecha2Script>(
        &arrow(canvas, "FlechaDerecha", {80, -290, 88, 88}, true, cambiarFecha(true)));
    s.textoFecha = Handle<engine::Text>(&kit::label(canvas, "textoFecha", "", {-220, -290, 440, 60},
                                                    {kit::kFontBoton, color::texto, Align::MiddleCenter, true}));
    // The right-hand column, centred on 420 and 400 wide, runs from 220 to 620 and so clears the
    // chart panel, which ends at 170.
    s.textoPuntajeMaximo = Handle<engine::Text>(&line(canvas, "textoPuntajeMaximo", "", {420, 160, 400, 90}));
    s.textoCantidadEstrellas = Handle<engine::Text>(&line(canvas, "textoCantidadEstrellas", "", {420, 70, 400, 60}));
    s.textoVecesTerminada = Handle<engine::Text>(&line(canvas, "textoVecesTerminada", "", {420, -10, 400, 60}));
    // Of the four record lines this one alone starts with a text, so a page that has nothing to
    // show still says so.
    s.textoUltimaVezRealizada = Handle<engine::Text>(
        &line(canvas, "textoUltimaVezRealizada", kit::contentText(content, "sinRegistros", "Todavía no hay registros."),
              {420, -110, 400, 90}));
    finishButton(canvas, s, content);
    s.fader = Handle<Object>(&kit::fader(app));
}

// The same order as the graded page, script first and handles as the widgets appear, but with one
// card of text in place of the chart, the arrows and the date.
void buildResultadosNoCalificada(engine::App& app) {
    const ContentFile content = kit::loadContent("ResultadosActividadNoCalificada");
    reportes::camera(app);
    Object& root = app.createObject("ActividadNoCalificadaResultadosScript");
    kit::audioSource(root);
    auto& s = root.addComponent<ActividadNoCalificadaResultadosScript>();
    s.sonidoRegresar = engine::AudioClip::load("salir", 0.5f);

    const reportes::Pantalla p = reportes::screen(app, kit::areaColor(ActividadNoCalificadaResultadosScript::apartado),
                                                  "Resultados: ");
    Object& canvas = p.canvas;
    s.textoCabecera = Handle<engine::Text>(&p.titulo);
    s.botonSalir = Handle<botonSalirMenus>(backOf(canvas, "SubmenuResultados"));
    kit::image(canvas, "Tarjeta", {0, 20, 900, 420}, color::fondoPanel).cornerRadius = 30;
    // Read once and used for both the first and the last date, so the two lines show the same
    // words until they are filled.
    const std::string sin = kit::contentText(content, "sinRegistros", "Todavía no hay registros.");
    // The rows are 60 high and step down by 90: 160, 70, -20, -110. They cover 190 to -140 and
    // stay inside the card, which reaches from 230 to -190.
    s.textoEstrellasObtenidas = Handle<engine::Text>(&line(canvas, "textoEstrellasObtenidas", "", {0, 160, 780, 60}));
    s.textoCantidadDeVecesRealizada = Handle<engine::Text>(
        &line(canvas, "textoCantidadDeVecesRealizada", "", {0, 70, 780, 60}));
    s.textoPrimeraVezRealizada = Handle<engine::Text>(
        &line(canvas, "textoPrimeraVezRealizada", sin, {0, -20, 780, 60}));
    s.textoUltimaVezRealizada = Handle<engine::Text>(&line(canvas, "textoUltimaVezRealizada", sin, {0, -110, 780, 60}));
    finishButton(canvas, s, content);
    s.fader = Handle<Object>(&kit::fader(app));
}

}  // namespace

// The builders have internal linkage, so these names are how the rest of the program reaches the
// two pages. Each matches the name of the content its builder loads.
void registerHistoryScenes(engine::App& app) {
    app.registerScene("ResultadosActividad", buildResultadosActividad);
    app.registerScene("ResultadosActividadNoCalificada", buildResultadosNoCalificada);
}

}  // namespace ondrel
