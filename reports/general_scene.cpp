// Builder of "ResultadosGenerales": the emotions pie on the left, the five
// area tables stacked on the right.
#include "reports/general_scene.h"

#include <iterator>
#include <string>

#include "charts/chart_builder.h"
#include "core/data/activity_catalogue.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "reports/report_kit.h"
#include "reports/resultados_generales_script.h"

namespace ondrel {
namespace {

using engine::Color;
using engine::Handle;
using engine::Object;
namespace color = kit::color;
using Align = engine::Text::Align;

constexpr kit::LabelStyle kCelda{kit::kFontPequena, color::texto, Align::MiddleCenter, true};

using Campo = Handle<engine::Text> ResultadosGeneralesScript::*;
struct Emocion {
    const char* campo;
    Campo miembro;
    const char* nombre;
    Color c;
};
const Emocion kEmociones[] = {
    {"textoAlegria", &ResultadosGeneralesScript::textoAlegria, "Alegría", Color::bytes(255, 193, 7)},
    {"textoEnojo", &ResultadosGeneralesScript::textoEnojo, "Enojo", Color::bytes(229, 57, 53)},
    {"textoMiedo", &ResultadosGeneralesScript::textoMiedo, "Miedo", Color::bytes(126, 87, 194)},
    {"textoTristeza", &ResultadosGeneralesScript::textoTristeza, "Tristeza", Color::bytes(30, 136, 229)}};

// Apartado and field word of the tables, in filling order.
struct AreaCampo {
    int apartado;
    const char* palabra;
};
constexpr AreaCampo kAreas[] = {
    {0, "Autoestima"}, {3, "Comunicacion"}, {4, "Habilidades"}, {2, "Literalidad"}, {1, "Reconocimiento"}};

// The diary's panel on the left, the five area cards beside it.
constexpr float kPanelX = -487, kPanelAncho = 290;
constexpr float kTablaX = 150, kTablaAncho = 964;
// Centres and widths of the five figures of a card's first row, from the
// card's middle: two plain counts, then the three figures whose share an
// achievement bar shows, each bar under its own figure. Wide enough apart
// that the heads over them read apart ("Hechas", "En 1000", "Estrellas").
constexpr float kColumnas[] = {-188, -43, 91, 236, 364}, kAnchos[] = {168, 110, 130, 132, 124};
// The heads' boxes, each as wide as its word: the words themselves stand apart.
constexpr float kAnchosCabecera[] = {160, 122, 132, 144, 100};
constexpr float kBandaX = -377, kBandaAncho = 210, kEstrellaX = 452;
// The five cards, stacked under the heads, the last clear of the screen's foot.
constexpr float kAltoTabla = 100, kPasoTabla = 110;
// Each achievement's share and, under it, its bar, under the figure it is
// the share of: bar 1 under "En 1000", bar 2 under "Meta", bar 3 under
// "Estrellas". The counts "Promedio" and "Hechas" have none.
constexpr float kValorY = -14, kBarraY = -38, kAnchoLogro = 90;
constexpr size_t kColumnaDeLogro[] = {2, 4, 3};
constexpr kit::LabelStyle kValor{24, color::texto, Align::MiddleCenter, true};

engine::Text& cell(Object& parent, const std::string& name, kit::Box b) {
    return kit::label(parent, name, "", b, kCelda);
}

ResultadosGeneralesScript::Area areaTable(Object& canvas, const AreaCampo& a, float y, const std::string& titulo) {
    const std::string w = a.palabra;
    engine::Image& card = kit::image(canvas, "Tabla" + w, {kTablaX, y, kTablaAncho, kAltoTabla}, color::fondoPanel);
    card.cornerRadius = 18;
    card.raycastTarget = false;
    Object& o = card.object();
    engine::Image& band = kit::image(o, "Banda" + w, {kBandaX, 0, kBandaAncho, kAltoTabla}, kit::areaColor(a.apartado));
    band.cornerRadius = 18;
    band.raycastTarget = false;
    reportes::nombreSinCortes(kit::label(band.object(), "Nombre", titulo, {0, 0, 200, 96},
                                         {kit::kFontPequena, color::textoClaro, Align::MiddleCenter, true}));

    ResultadosGeneralesScript::Area f;
    f.apartado = a.apartado;
    // The two names the page keeps in their older spelling.
    const std::string estrellasCampo = a.apartado == 1 ? "estrellasObtenidaReconocimiento" : "estrellasObtenidas" + w;
    const std::string contornoCampo = a.apartado == 4 ? "estrellaContornoaHabilidades" : "estrellaContorno" + w;
    // The cells hold their widest values on one line ("1000/1000", "25/25 ★")
    // clear of the band on the left and the star on the right.
    const std::string campos[] = {"puntajeMaximoPromedio" + w, "totalActividadesRealizadas" + w,
                                  "totalActividadesTerminadas" + w, estrellasCampo, "metaEstrellas" + w};
    Handle<engine::Text>* destino[] = {&f.puntajeMaximoPromedio, &f.totalActividadesRealizadas,
                                       &f.totalActividadesTerminadas, &f.estrellasObtenidas, &f.metaEstrellas};
    for (size_t i = 0; i < std::size(campos); ++i)
        *destino[i] = Handle<engine::Text>(&cell(o, campos[i], {kColumnas[i], 22, kAnchos[i], 40}));
    for (size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        const float x = kColumnas[kColumnaDeLogro[i]];
        f.logroValor[i] = Handle<engine::Text>(
            &kit::label(o, w + "Logro" + n + "Valor", "", {x, kValorY, kAnchoLogro, 30}, kValor));
        kit::SliderParts bar = kit::slider(o, w + "BarraLogro" + n, {x, kBarraY, kAnchoLogro - 8, 10}, 0, 100);
        bar.slider.wholeNumbers = true;
        bar.fondo.cornerRadius = bar.relleno.cornerRadius = 5;
        f.barraLogro[i] = Handle<engine::Slider>(&bar.slider);
    }
    engine::Image& contorno = kit::image(o, contornoCampo, {kEstrellaX, 0, 52, 52}, color::texto, "ui/estrella",
                                         "Estrella");
    contorno.raycastTarget = false;
    engine::Image& estrella = kit::image(o, "estrella" + w, {kEstrellaX, 0, 42, 42}, color::texto, "ui/estrella",
                                         "Estrella");
    estrella.raycastTarget = false;
    f.estrella = Handle<engine::Image>(&estrella);
    f.estrellaContorno = Handle<engine::Image>(&contorno);
    return f;
}

}  // namespace

void buildResultadosGenerales(engine::App& app) {
    const ContentFile content = kit::loadContent("ResultadosGenerales");
    reportes::camera(app);
    Object& root = app.createObject("ResultadosGeneralesScript");
    auto& s = root.addComponent<ResultadosGeneralesScript>();
    const reportes::Pantalla p = reportes::screen(app, color::acento,
                                                  kit::contentText(content, "titulo", "Resultados generales"));
    Object& canvas = p.canvas;
    backButton(canvas, "SubmenuResultados");

    // The emotions: a pie of four series, each count under it.
    // The panel starts below "Regresar" and ends above the screen's foot.
    kit::image(canvas, "FondoGrafica", {kPanelX, -64, kPanelAncho, 568}, color::fondoPanel).cornerRadius = 24;
    charts::ChartParts chart = charts::addChart(canvas, "Grafica", {kPanelX, 60, kPanelAncho, 320},
                                                charts::ChartType::PieChart);
    chart.options.title.enableMainTitle = true;
    chart.options.title.mainTitle = kit::contentText(content, "tituloGrafica", "Mi diario");
    chart.options.title.mainTitleFontSize = 26;
    chart.options.toolTip.fontSize = engine::Text::kLeastSize;
    chart.options.plotOptions.dataColor.clear();
    for (const Emocion& e : kEmociones) {
        chart.data.series.push_back({e.nombre, {}, true});
        chart.options.plotOptions.dataColor.push_back(e.c);
    }
    s.grafica = Handle<charts::Chart>(&chart.chart);
    s.graficaData = Handle<charts::SeriesData>(&chart.data);
    // Each emotion's colour and name under the pie, its count under the name,
    // in place of the chart's own legend, which is too small to read and
    // wider than the panel.
    chart.options.legend.enable = false;
    constexpr float kIzquierda = kPanelX - kPanelAncho / 2 + 12, kAnchoCuenta = kPanelAncho - 24;
    float y = -112;
    for (const Emocion& e : kEmociones) {
        engine::Image& muestra = kit::image(canvas, std::string("Color") + e.campo, {kIzquierda + 12, y, 24, 24}, e.c);
        muestra.cornerRadius = 6;
        muestra.raycastTarget = false;
        kit::label(canvas, std::string("Nombre") + e.campo, e.nombre, {kIzquierda + 36 + 95, y, 190, 36},
                   {kit::kFontPequena, color::texto, Align::MiddleLeft, true});
        // Room for the widest count, "1000 (100.0%)".
        engine::Text& t = kit::label(canvas, e.campo, "", {kIzquierda + kAnchoCuenta / 2, y - 28, kAnchoCuenta, 32},
                                     {kit::kFontPequena, color::texto, Align::MiddleRight, false});
        s.*e.miembro = Handle<engine::Text>(&t);
        y -= 60;
    }
    engine::Text& aviso = kit::label(
        canvas, "textoAdvertencia", kit::contentText(content, "advertencia", "Todavía no hay registros en tu diario."),
        {kPanelX, 80, kPanelAncho - 20, 200}, {kit::kFontCuerpo, color::texto, Align::MiddleCenter, true});
    aviso.object().setActive(false);
    s.textoAdvertencia = Handle<Object>(&aviso.object());

    // Column heads over the five tables.
    const char* cabeceras[] = {"Promedio", "Hechas", "En 1000", "Estrellas", "Meta"};
    for (size_t i = 0; i < std::size(cabeceras); ++i)
        kit::label(canvas, std::string("Cabecera") + cabeceras[i],
                   kit::contentText(content, cabeceras[i], cabeceras[i]),
                   {kTablaX + kColumnas[i], 222, kAnchosCabecera[i], 34},
                   {kit::kFontPequena, color::texto, Align::MiddleCenter, true});
    float ty = 150;
    for (size_t i = 0; i < 5; ++i) {
        const AreaInfo* area = findArea(kAreas[i].apartado);
        s.areas[i] = areaTable(canvas, kAreas[i], ty,
                               kit::contentText(content, kAreas[i].palabra, std::string(area->name)));
        ty -= kPasoTabla;
    }
    kit::fader(app);
}

}  // namespace ondrel
