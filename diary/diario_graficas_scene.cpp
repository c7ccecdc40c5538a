// The diary's month charts: the line page (with a toggle per line and a
// chart that widens for busy months) and the pie page.
#include <array>
#include <string>

#include "charts/chart_builder.h"
#include "core/widgets/boton_flecha2_script.h"
#include "core/widgets/una_pagina_por_toque.h"
#include "diary/diario_grafica_lineas_script.h"
#include "diary/diario_grafica_pie_script.h"
#include "diary/diario_kit.h"
#include "diary/diario_opciones.h"
#include "diary/diary_scenes.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Align = engine::Text::Align;
namespace color = kit::color;

// Series order of the month charts, with the emotion each one counts.
constexpr std::array<int, 4> kSeries = {diario::Alegre, diario::Enojado, diario::Miedoso, diario::Triste};
constexpr std::array<const char*, 4> kNombres = {"Alegría", "Enojo", "Miedo", "Tristeza"};

// Label, arrows, back button and fader of a month page.
void monthFrame(engine::App& app, Object& canvas, DiarioGraficaScript& s, const ContentFile& content) {
    kit::topBand(canvas, color::diario, 100);
    kit::heading(canvas, "Titulo", content.text("titulo", "Mis emociones del mes"), {80, 310, 800, 70}, 44);
    engine::Text& mes = kit::label(canvas, "TextoFecha", "", {0, 230, diario::kAnchoMes, 60}, kit::titulo());
    s.textoFecha = Handle<engine::Text>(&mes);
    for (bool derecha : {false, true}) {
        Object& o = diario::flecha(canvas, derecha ? "FlechaDerecha" : "FlechaIzquierda", derecha,
                                   {derecha ? 330.f : -330.f, 230, 76, 76});
        auto& f = o.addComponent<botonFlecha2Script>();
        (derecha ? s.flechaDerecha : s.flechaIzquierda) = Handle<botonFlecha2Script>(&f);
        o.getComponent<engine::Button>()->onClick.add(
            kit::unaPaginaPorToque(engine::bound(s, [derecha](DiarioGraficaScript& g) { g.cambiarFecha(derecha); })));
    }
    kit::textButton(canvas, "BotonRegresar", content.text("botonRegresar", "Regresar"), {-500, 310, 240, 76},
                    engine::bound(s, &DiarioGraficaScript::Terminar));
    s.sonidoFlecha = engine::AudioClip::load("pagina", 0.3f);
    s.sonidoRegresar = engine::AudioClip::load("salir", 0.5f);
    s.fader = Handle<Object>(&kit::fader(app));
}

charts::ChartParts emotionChart(Object& parent, kit::Box b, charts::ChartType type, DiarioGraficaScript& s) {
    charts::ChartParts parts = charts::addChart(parent, "Grafica", b, type);
    parts.options.title.enableMainTitle = true;
    // Every text of the chart at a size a child reads: the library's own
    // sizes (12 to 18) are below it.
    constexpr int kLetra = engine::Text::kLeastSize;
    parts.options.title.mainTitleFontSize = kLetra + 4;
    parts.options.xAxis.labelFontSize = kLetra;
    parts.options.xAxis.titleFontSize = kLetra;
    parts.options.yAxis.labelFontSize = kLetra;
    parts.options.yAxis.titleFontSize = kLetra;
    parts.options.toolTip.fontSize = kLetra;
    parts.options.legend.fontSize = kLetra;
    parts.options.plotOptions.dataColor.clear();
    parts.data.series.resize(kSeries.size());
    for (size_t i = 0; i < kSeries.size(); ++i) {
        parts.options.plotOptions.dataColor.push_back(diario::colorEmocion(kSeries[i]));
        parts.data.series[i].name = kNombres[i];
    }
    s.grafica = Handle<charts::Chart>(&parts.chart);
    s.graficaOpciones = Handle<charts::Options>(&parts.options);
    s.graficaData = Handle<charts::SeriesData>(&parts.data);
    return parts;
}

// How far the scroll content reaches above its view.
constexpr float kSobreVista = 116;

Object& lineScroll(Object& canvas, DiarioGraficaLineasScript& s) {
    engine::Image& view = kit::image(canvas, "Scroll", {0, -125, 1180, 430}, color::fondoPanel);
    view.cornerRadius = 24;
    view.object().addComponent<engine::RectMask>();
    Object& content = canvas.app().createObject("Contenido", &view.object());
    engine::RectTransform& cr = engine::rectOf(content);
    cr.stretch();
    cr.setOffsetMax({0, kSobreVista});  // the chart's fixed place from the top falls near the view's top
    auto& scroll = view.object().addComponent<engine::ScrollRect>();
    scroll.content = Handle<engine::RectTransform>(&cr);
    scroll.vertical = false;
    scroll.horizontal = false;
    s.scroll = Handle<engine::ScrollRect>(&scroll);
    s.scrollContentGrafica = Handle<engine::RectTransform>(&cr);

    Object& fondo = canvas.app().createObject("FondoGrafica", &content);
    engine::RectTransform& fr = engine::rectOf(fondo);
    fr.anchorMin = fr.anchorMax = {0, 1};
    fr.pivot = {0.951f, 0.5f};  // the chart's left edge stays near the view's left edge as it widens
    fr.anchoredPosition = {DiarioGraficaLineasScript::kFondoX, DiarioGraficaLineasScript::kFondoY};
    fr.setSize({DiarioGraficaLineasScript::kFondoAncho, DiarioGraficaLineasScript::kFondoAlto});
    s.fondoGrafica = Handle<engine::RectTransform>(&fr);
    return fondo;
}

void lineToggles(Object& canvas, DiarioGraficaLineasScript& s) {
    Handle<DiarioGraficaLineasScript> h(&s);
    using Check = void (DiarioGraficaLineasScript::*)(engine::Toggle&);
    constexpr std::array<Check, 4> checks = {
        &DiarioGraficaLineasScript::CheckAlegria, &DiarioGraficaLineasScript::CheckEnojo,
        &DiarioGraficaLineasScript::CheckMiedo, &DiarioGraficaLineasScript::CheckTristeza};
    for (size_t i = 0; i < kSeries.size(); ++i) {
        engine::Image& bg = kit::image(canvas, std::string("Toggle") + kNombres[i],
                                       {-450 + 300.f * static_cast<float>(i), 165, 260, 50}, color::fondoPanel);
        bg.cornerRadius = 16;
        Object& o = bg.object();
        engine::Image& marca = kit::image(o, "Palomita", {-100, 0, 34, 34}, diario::colorEmocion(kSeries[i]));
        marca.cornerRadius = 8;
        marca.raycastTarget = false;
        kit::label(o, "Texto", kNombres[i], {24, 0, 190, 50},
                   {kit::kFontPequena, color::texto, Align::MiddleLeft, true})
            .raycastTarget = false;
        auto& t = o.addComponent<engine::Toggle>();
        t.graphic = Handle<engine::Graphic>(&marca);
        t.setIsOnWithoutNotify(true);
        t.onValueChanged.add([h, ht = Handle<engine::Toggle>(&t), check = checks[i]](bool) {
            if (h && ht) ((*h).*check)(*ht);
        });
    }
}

}  // namespace

void buildDiarioLineas(engine::App& app) {
    const ContentFile content = kit::loadContent("DiarioDeEmociones_Lineas");
    Object& root = app.createObject("DiarioGraficaLineas");
    auto& s = root.addComponent<DiarioGraficaLineasScript>();
    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    Object& fondo = lineScroll(canvas, s);
    charts::ChartParts parts = emotionChart(fondo, {0, 0, 100, 100}, charts::ChartType::LineChart, s);
    kit::fill(parts.chart.object());
    parts.options.yAxis.title = content.text("ejeY", "Registros");
    parts.options.xAxis.enableTitle = true;
    parts.options.legend.enable = false;  // the toggles above name and colour each line
    // A day without an emotion stands just above the axis; its tooltip says 0 all the same.
    parts.options.toolTip.wholeNumbers = true;
    // Past fifteen days the chart widens beyond the view; its titles stay over the part shown.
    parts.options.shownWidth = DiarioGraficaLineasScript::kFondoAncho;
    // As the days scroll, the titles and the value axis stay where they are.
    parts.options.fixedFrame = true;
    lineToggles(canvas, s);
    monthFrame(app, canvas, s, content);
}

void buildDiarioPastel(engine::App& app) {
    const ContentFile content = kit::loadContent("DiarioDeEmociones_Pastel");
    Object& root = app.createObject("DiarioGraficaPie");
    auto& s = root.addComponent<DiarioGraficaPieScript>();
    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    kit::image(canvas, "FondoGrafica", {0, -70, 1000, 500}, color::fondoPanel).cornerRadius = 24;
    charts::ChartParts parts = emotionChart(canvas, {0, -70, 980, 480}, charts::ChartType::PieChart, s);
    // The legend names each slice with its count and share, one a line
    // beside the pie: in a row, long counts ran past the panel.
    parts.options.legend.fontSize = 22;
    parts.options.legend.setVertical = true;
    parts.options.plotOptions.pieChartOption.innerSize = 0.35f;
    monthFrame(app, canvas, s, content);
}

}  // namespace ondrel
