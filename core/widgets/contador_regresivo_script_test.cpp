/*
 * Both tests build a one-canvas scene on the engine's harness, load it, start a progress bar and
 * step simulated time, then read the widgets back. The first drives ContadorRegresivoScript, which
 * is given only a clip; the second drives BarraProgresoAudio, which is given an object with an
 * AudioSource. The clips are silent and of a chosen length, so the expected values follow from
 * arithmetic.
 */
#include "core/widgets/contador_regresivo_script.h"

#include <gtest/gtest.h>

#include "core/widgets/barra_progreso_audio.h"
#include "core/widgets/ui_kit.h"
#include "engine/testing/harness.h"
#include "engine/ui/slider.h"

namespace ondrel {
namespace {

TEST(ContadorRegresivoScript, CountsPastAMinuteAndStopsAtTheClipsEnd) {
    engine::Harness h;
    h.app().registerScene("Prueba", [](engine::App& app) {
        auto& canvas = kit::screenCanvas(app);
        auto bar = kit::slider(canvas, "Barra", {0, 0, 400, 40}, 0, 1000);
        auto& label = kit::label(canvas, "Segundos", "", {0, 100, 200, 50});
        auto& c = canvas.addComponent<ContadorRegresivoScript>();
        c.AudioAReproducir = engine::AudioClip::silence("entrevista", 72.6f);
        c.compensacion = 2;
        c.barra = engine::Handle<engine::Slider>(&bar.slider);
        c.segundos = engine::Handle<engine::Text>(&label);
    });
    h.load("Prueba");
    auto* c = h.obj("Canvas").getComponent<ContadorRegresivoScript>();
    // 72.6 s counts as 72 whole seconds, less the compensation of 2.
    EXPECT_EQ(c->maxTiempo, 70);
    EXPECT_TRUE(h.log().contains("Longitud redondeada del audio en segundos: 70"));
    // A second visit of the screen says the same thing: the log keeps one copy.
    h.load("Prueba");
    EXPECT_EQ(h.log().count("Longitud redondeada del audio en segundos: 70"), 1);
    c = h.obj("Canvas").getComponent<ContadorRegresivoScript>();
    c->IniciarBarra();
    h.advance(65.01);
    EXPECT_EQ(h.label("Segundos"), "01:05");
    h.advance(10);
    EXPECT_EQ(h.label("Segundos"), "01:10");
    EXPECT_FALSE(c->iniciarBarra);
    // Integer division: 1000 / 70 is 14, so the finished bar rests at 980, not at the slider's
    // 1000.
    EXPECT_FLOAT_EQ(h.obj("Barra").getComponent<engine::Slider>()->value(), 70 * (1000 / 70));
}

TEST(BarraProgresoAudio, FillsOverTheClipAndStaysAtZeroForAClipUnderASecond) {
    struct Case {
        float clipSeconds;
        double after;
        float value;
    };
    // 1000 / 7 is 142 in whole numbers, so 3.5 s gives 497 and the end gives 994. A 0.8 s clip has
    // no whole second to fill.
    for (Case c : {Case{7, 3.5, 3.5f * 142}, Case{7, 9, 994}, Case{0.8f, 2, 0}}) {
        SCOPED_TRACE(c.clipSeconds);
        engine::Harness h;
        h.app().registerScene("Prueba", [&c](engine::App& app) {
            auto& canvas = kit::screenCanvas(app);
            auto bar = kit::slider(canvas, "Barra", {0, 0, 400, 40}, 0, 1000);
            engine::Object& speaker = app.createObject("Bocina");
            speaker.addComponent<engine::AudioSource>().clip = engine::AudioClip::silence("voz", c.clipSeconds);
            auto& b = bar.slider.object().addComponent<BarraProgresoAudio>();
            b.barra = engine::Handle<engine::Slider>(&bar.slider);
            b.bocina = engine::Handle<engine::Object>(&speaker);
        });
        h.load("Prueba");
        h.obj("Barra").getComponent<BarraProgresoAudio>()->IniciarBarra();
        h.advance(c.after);
        // The tolerance covers about one frame: 142 units a second at 60 frames a second is 2.4.
        EXPECT_NEAR(h.obj("Barra").getComponent<engine::Slider>()->value(), c.value, 3);
    }
}

}  // namespace
}  // namespace ondrel
