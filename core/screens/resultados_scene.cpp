// The scene "Resultados": title, score bar with its points and percentage,
// star row, feedback balloon, sparkles, the two buttons, a tap catcher that
// skips the bar fill, and the fader.
#include <array>
#include <string>

#include "core/data/activity_catalogue.h"
#include "core/screens/resultados_controller.h"
#include "core/screens/resultados_scenes.h"
#include "core/screens/submenu_scenes.h"
#include "core/widgets/boton.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/particle_system.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
namespace clips = engine::clips;
namespace color = kit::color;

constexpr int kStars = 5;
// A perfect run of 1000 points fills in about 3 seconds.
constexpr float kFillSpeed = 333;

std::string starName(int i) { return "Estrella" + std::to_string(i + 1); }
std::string starsWord(int n) { return n == 1 ? "estrella" : "estrellas"; }

// Lights stars 0..n-1 over `length` seconds.
engine::AnimClip lightStars(int n, float length) {
    engine::AnimClip c;
    for (int i = 0; i < n; ++i)
        clips::append(c, clips::colorChange(color::estrellaApagada, color::estrellaEncendida, length, starName(i)));
    c.length = length;
    return c;
}

// The stored stars stay lit and star n-1 pops in.
engine::AnimClip newStar(int n) {
    engine::AnimClip c = lightStars(n - 1, 0.01f);
    clips::append(c, clips::colorChange(color::estrellaApagada, color::estrellaEncendida, 0.3f, starName(n - 1)));
    clips::append(c, clips::scalePop(0.2f, 1.5f, 1, 0.6f, starName(n - 1)));
    return c;
}

// Five stars already: all of them pulse.
engine::AnimClip allStarsPulse() {
    engine::AnimClip c = lightStars(kStars, 0.01f);
    for (int i = 0; i < kStars; ++i) clips::append(c, clips::scalePop(1, 1.3f, 1, 0.6f, starName(i)));
    return c;
}

Object& buildStarRow(Object& canvas) {
    Object& row = canvas.app().createObject("Estrellas", &canvas);
    kit::place(row, {0, -60, 560, 100});
    for (int i = 0; i < kStars; ++i)
        kit::image(row, starName(i), {(i - 2) * 110.f, 0, 90, 90}, color::estrellaApagada, "ui/estrella", "Estrella")
            .raycastTarget = false;  // a tap on the stars skips the fill too
    auto& anim = row.addComponent<engine::Animator>();
    for (int n = 1; n <= kStars; ++n) {
        // Built by appending: GCC 12 warns falsely on the inlined insert of "a" + b.
        std::string suffix = std::to_string(n);
        suffix += starsWord(n);
        std::string habilitar = "habilitar";
        habilitar += suffix;
        anim.addState(habilitar, lightStars(n, 0.3f));
        anim.addState(suffix, newStar(n));
    }
    anim.addState("estrellas", allStarsPulse());
    return row;
}

struct Bar {
    Object& bar;
    Object& fill;
    Object& percentage;
    Object& points;
    std::array<engine::ParticleSystem*, 3> particles;
};

Bar buildBar(Object& canvas) {
    engine::Text& points = kit::label(canvas, "PuntosSobreBarra", "0", {0, 125, 320, 80},
                                      {kit::kFontTitulo, color::texto, engine::Text::Align::MiddleCenter, true});
    points.object().addComponent<engine::Animator>().addState("twitch", clips::scalePop(1, 1.25f, 1, 0.25f));

    kit::SliderParts s = kit::slider(canvas, "BarraDeProgreso", {0, 50, 900, 60}, 0, 1000);
    s.slider.wholeNumbers = false;
    // A dark frame round the bar: a full bar of any tint, white too, reads as full.
    s.fondo.outline = true;
    s.fondo.outlineColor = color::texto;
    s.fondo.outlineWidth = 4;
    // A shaded lower band on the fill, whatever its tint: a filled bar reads
    // as a filled tube, a white one too, never as an empty box.
    engine::Image& sombra = kit::panel(s.relleno.object(), "Sombra", engine::Color{0, 0, 0, 0.16f});
    sombra.raycastTarget = false;
    engine::rectOf(sombra.object()).anchorMax = {1, 0.42f};
    engine::Text& pct = kit::label(s.slider.object(), "PorcentajeBarra", "0.00%", {0, 0, 300, 56},
                                   {kit::kFontCuerpo, color::texto, engine::Text::Align::MiddleCenter, true});
    // The screen colours it to match the bar; the outline keeps it readable on any fill.
    pct.outline = true;
    pct.outlineColor = color::texto;

    std::array<engine::ParticleSystem*, 3> particles{};
    for (int i = 0; i < 3; ++i) {
        Object& p = canvas.app().createObject("Particles" + std::to_string(i + 1), &s.slider.object());
        kit::place(p, {(i - 1) * 300.f, 0, 10, 10});
        auto& ps = p.addComponent<engine::ParticleSystem>();
        ps.area = {260, 40};
        ps.rate = 25;
        ps.speed = 90;
        particles[static_cast<size_t>(i)] = &ps;
    }
    return {s.slider.object(), s.relleno.object(), pct.object(), points.object(), particles};
}

Object& buildBalloon(Object& canvas) {
    engine::Image& balloon = kit::image(canvas, "Retroalimentacion", {0, -175, 940, 96}, color::fondoPanel);
    balloon.cornerRadius = 30;
    balloon.raycastTarget = false;
    Object& o = balloon.object();
    // The balloon's first child holds the feedback text.
    kit::label(o, "TextoRetroalimentacion", "", {0, 0, 900, 88},
               {34, color::texto, engine::Text::Align::MiddleCenter, true});
    o.transform.localScale = {0, 0, 1};  // "expander" opens it
    o.addComponent<engine::Animator>().addState("expander", clips::scalePop(0, 1.1f, 1, 0.4f));
    return o;
}

void setClips(ResultadosController& c) {
    using engine::AudioClip;
    c.scoring = AudioClip::load("scoring", 1.0f);
    c.estrellaObtenida = AudioClip::load("estrellaObtenida", 1.0f);
    c.sonidoRetroalimentacion = AudioClip::load("retroalimentacion", 0.6f);
    c.sonidoClick = AudioClip::load("clickFinal", 0.3f);
    c.sonidoPositivo1 = AudioClip::load("positivo1", 0.4f);
    c.sonidoPositivo2 = AudioClip::load("positivo2", 0.4f);
    c.sonidoPositivo3 = AudioClip::load("positivo3", 0.4f);
    c.sonidoPositivo4 = AudioClip::load("positivo4", 0.4f);
}

}  // namespace

void buildResultados(engine::App& app) {
    const ContentFile content = kit::loadContent("Resultados");
    Object& root = app.createObject("ResultadosController");
    kit::audioSource(root);
    auto& c = root.addComponent<ResultadosController>();
    c.fillSpeed = kFillSpeed;
    setClips(c);

    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    // A band of the area's colour across the top.
    kit::topBand(canvas, kit::areaColor(ResultadosController::apartado), 150);
    kit::heading(canvas, "Titulo", kit::contentText(content, "titulo", "Tus puntos"), {0, 305, 1100, 70});
    const ActivityInfo* a = findActivity(ResultadosController::apartado, ResultadosController::actividad);
    kit::heading(canvas, "NombreActividad", a ? cardName(*a) : "", {0, 245, 1100, 50}, kit::kFontCuerpo);
    // Shown only when the score could not be stored.
    engine::Text& aviso = kit::label(
        canvas, "AvisoNoGuardado",
        kit::contentText(content, "avisoNoGuardado", "Esta vez no se pudo guardar tu puntaje"), {0, 188, 1100, 44},
        {kit::kFontCuerpo, color::texto, engine::Text::Align::MiddleCenter, true});
    aviso.object().setActive(false);

    Bar bar = buildBar(canvas);
    Object& stars = buildStarRow(canvas);
    Object& balloon = buildBalloon(canvas);

    // Until the bar is full, where the feedback will show: the screen takes
    // two quick taps, not one, so the child is told.
    engine::Text& adelantar = kit::label(
        canvas, "AvisoAdelantar",
        kit::contentText(content, "avisoAdelantar", "¿No quieres esperar? Toca dos veces la pantalla."),
        {0, -175, 1100, 44}, {kit::kFontCuerpo, color::texto, engine::Text::Align::MiddleCenter, true});

    // Behind the buttons: a tap anywhere else asks to skip the bar fill.
    engine::Image& catcher = kit::panel(canvas, "ToqueAdelantar", color::transparente);
    catcher.object().addComponent<engine::EventTrigger>().on(engine::PointerEventType::Down,
                                                             engine::bound(c, &ResultadosController::AdelantarPaso));

    Boton& volver = kit::textButton(canvas, "BotonVolver", kit::contentText(content, "botonVolver", "Volver a jugar"),
                                    {-230, -290, 380, 92}, engine::bound(c, &ResultadosController::VolverAJugar));
    Boton& continuar = kit::textButton(canvas, "BotonContinuar",
                                       kit::contentText(content, "botonContinuar", "Continuar"), {230, -290, 380, 92},
                                       engine::bound(c, &ResultadosController::Terminar));

    c.fader = Handle<Object>(&kit::fader(app));
    c.avisoAdelantar = Handle<Object>(&adelantar.object());
    c.barraDeProgreso = Handle<Object>(&bar.bar);
    c.barraFillArea = Handle<Object>(&bar.fill);
    c.porcentajeBarra = Handle<Object>(&bar.percentage);
    c.puntosSobreBarra = Handle<Object>(&bar.points);
    c.estrellas = Handle<Object>(&stars);
    c.retroalimentacion = Handle<Object>(&balloon);
    c.botonVolver = Handle<Object>(&volver.object());
    c.botonContinuar = Handle<Object>(&continuar.object());
    c.avisoNoGuardado = Handle<Object>(&aviso.object());
    c.particles1 = Handle<engine::ParticleSystem>(bar.particles[0]);
    c.particles2 = Handle<engine::ParticleSystem>(bar.particles[1]);
    c.particles3 = Handle<engine::ParticleSystem>(bar.particles[2]);
}

void registerResultadosScenes(engine::App& app) {
    app.registerScene("Resultados", buildResultados);
    app.registerScene("DevResultados", buildDevResultados);
}

}  // namespace ondrel
