// Builder of "ResultadosGenerales": the emotions pie on the left, the five
// area tables stacked on the right.
#include "reports/general_scene.h"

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

// Centres and widths of the four cells of a table's first row, from the card's middle.
// Wide enough apart that the heads over them ("En 1000", "Estrellas") read apart.
constexpr float kColumnas[] = {-140, 10, 145, 305}, kAnchos[] = {180, 110, 110, 110};
// The five cards, stacked under the heads, the last clear of the screen's foot.
constexpr float kAltoTabla = 100, kPasoTabla = 110;
// An achievement's share and, under it, its bar, each under the column
// whose figure it is the share of: bar 1 under "En 1000", bar 3 under
// "Estrellas"; bar 2, the stars against a goal no column shows, under the
// average with its caption after the share ("12% de 8 ★").
constexpr float kValorY = -14, kBarraY = -38, kAnchoLogro = 76;
constexpr float kLogroX[] = {145, -178, 305};
constexpr float kMetaX = -138, kMetaAncho = 92;
constexpr kit::LabelStyle kValor{24, color::texto, Align::MiddleCenter, true};
constexpr kit::LabelStyle kMeta{20, color::texto, Align::MiddleLeft, true};

engine::Text& cell(Object& parent, const std::string& name, kit::Box b) {
    return kit::label(parent, name, "", b, kCelda);
}

ResultadosGeneralesScript::Area areaTable(Object& canvas, const AreaCampo& a, float y, const std::string& titulo,
                                          const std::string& meta) {
    const std::string w = a.palabra;
    engine::Image& card = kit::image(canvas, "Tabla" + w, {190, y, 860, kAltoTabla}, color::fondoPanel);
    card.cornerRadius = 18;
    card.raycastTarget = false;
    Object& o = card.object();
    engine::Image& band = kit::image(o, "Banda" + w, {-325, 0, 210, kAltoTabla}, kit::areaColor(a.apartado));
    band.cornerRadius = 18;
    band.raycastTarget = false;
    reportes::nombreSinCortes(kit::label(band.object(), "Nombre", titulo, {0, 0, 200, 96},
                                         {kit::kFontPequena, color::textoClaro, Align::MiddleCenter, true}));

    ResultadosGeneralesScript::Area f;
    f.apartado = a.apartado;
    // The two names the page keeps in their older spelling.
    const std::string estrellasCampo = a.apartado == 1 ? "estrellasObtenidaReconocimiento" : "estrellasObtenidas" + w;
    const std::string contornoCampo = a.apartado == 4 ? "estrellaContornoaHabilidades" : "estrellaContorno" + w;
    // The cells hold their widest values on one line ("1000/1000", "100%")
    // clear of the band on the left and the star on the right.
    for (int i = 0; i < 4; ++i) {
        const std::string campo = i == 0   ? "puntajeMaximoPromedio" + w
                                  : i == 1 ? "totalActividadesRealizadas" + w
                                  : i == 2 ? "totalActividadesTerminadas" + w
                                           : estrellasCampo;
        Handle<engine::Text>* destino[] = {&f.puntajeMaximoPromedio, &f.totalActividadesRealizadas,
                                           &f.totalActividadesTerminadas, &f.estrellasObtenidas};
        *destino[i] = Handle<engine::Text>(&cell(o, campo, {kColumnas[i], 22, kAnchos[i], 40}));
    }
    for (size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        f.logroValor[i] = Handle<engine::Text>(
            &kit::label(o, w + "Logro" + n + "Valor", "", {kLogroX[i], kValorY, kAnchoLogro, 30}, kValor));
        kit::SliderParts bar = kit::slider(o, w + "BarraLogro" + n, {kLogroX[i], kBarraY, kAnchoLogro - 8, 10}, 0, 100);
        bar.slider.wholeNumbers = true;
        bar.fondo.cornerRadius = bar.relleno.cornerRadius = 5;
        f.barraLogro[i] = Handle<engine::Slider>(&bar.slider);
    }
    kit::label(o, "MetaLogro2" + w, meta + " " + std::to_string(metaBarra2(a.apartado)) + " ★",
               {kMetaX + kMetaAncho / 2, kValorY, kMetaAncho, 30}, kMeta);
    engine::Image& contorno = kit::image(o, contornoCampo, {385, -20, 58, 58}, color::texto, "ui/estrella", "Estrella");
    contorno.raycastTarget = false;
    engine::Image& estrella = kit::image(o, "estrella" + w, {385, -20, 46, 46}, color::texto, "ui/estrella",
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
    kit::image(canvas, "FondoGrafica", {-445, -40, 380, 520}, color::fondoPanel).cornerRadius = 24;
    charts::ChartParts chart = charts::addChart(canvas, "Grafica", {-450, 55, 330, 320}, charts::ChartType::PieChart);
    chart.options.title.enableMainTitle = true;
    chart.options.title.mainTitle = kit::contentText(content, "tituloGrafica", "Mi diario");
    chart.options.title.mainTitleFontSize = 26;
    chart.options.plotOptions.dataColor.clear();
    for (const Emocion& e : kEmociones) {
        chart.data.series.push_back({e.nombre, {}, true});
        chart.options.plotOptions.dataColor.push_back(e.c);
    }
    s.grafica = Handle<charts::Chart>(&chart.chart);
    s.graficaData = Handle<charts::SeriesData>(&chart.data);
    float y = -130;
    // Each emotion's colour, name and count under the pie, in place of the
    // chart's own legend, which is too small to read and wider than the panel.
    chart.options.legend.enable = false;
    for (const Emocion& e : kEmociones) {
        engine::Image& muestra = kit::image(canvas, std::string("Color") + e.campo, {-612, y, 24, 24}, e.c);
        muestra.cornerRadius = 6;
        muestra.raycastTarget = false;
        kit::label(canvas, std::string("Nombre") + e.campo, e.nombre, {-528, y, 130, 40},
                   {kit::kFontPequena, color::texto, Align::MiddleLeft, true});
        // Room for the widest count, "1000 (100.0%)".
        engine::Text& t = kit::label(canvas, e.campo, "", {-366, y, 200, 40},
                                     {kit::kFontPequena, color::texto, Align::MiddleRight, false});
        s.*e.miembro = Handle<engine::Text>(&t);
        y -= 42;
    }
    engine::Text& aviso = kit::label(canvas, "textoAdvertencia",
                                     kit::contentText(content, "advertencia", "Todavía no hay registros en tu diario."),
                                     {-450, 80, 320, 200}, {kit::kFontCuerpo, color::texto, Align::MiddleCenter, true});
    aviso.object().setActive(false);
    s.textoAdvertencia = Handle<Object>(&aviso.object());

    // Column heads over the five tables.
    const char* cabeceras[] = {"Promedio", "Hechas", "En 1000", "Estrellas"};
    for (int i = 0; i < 4; ++i)
        kit::label(canvas, std::string("Cabecera") + cabeceras[i],
                   kit::contentText(content, cabeceras[i], cabeceras[i]),
                   {190 + kColumnas[i], 222, i == 0 ? 170.f : 144.f, 34},
                   {kit::kFontPequena, color::texto, Align::MiddleCenter, true});
    const std::string meta = kit::contentText(content, "Meta", "de");
    float ty = 150;
    for (size_t i = 0; i < 5; ++i) {
        const AreaInfo* area = findArea(kAreas[i].apartado);
        s.areas[i] = areaTable(canvas, kAreas[i], ty,
                               kit::contentText(content, kAreas[i].palabra, std::string(area->name)), meta);
        ty -= kPasoTabla;
    }
    kit::fader(app);
}

}  // namespace ondrel
