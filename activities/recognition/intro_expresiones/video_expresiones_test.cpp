// The facial-expressions intro: its timeline, typing, progress counter and
// narration clips.
#include <cmath>

#include "activities/recognition/intro_expresiones/contador_regresivo_script_intro_expresiones.h"
#include "activities/recognition/intro_expresiones/linea_tiempo_intro.h"
#include "activities/recognition/intro_expresiones/video_expresiones.h"
#include "activities/recognition/recognition_fixture.h"
#include "engine/text/utf8.h"
#include "engine/ui/slider.h"

namespace ondrel {
namespace {

// Tests on this fixture load the intro scene and step its frames by hand. The expected timeline is
// worked out from the loaded clips and texts, so longer content moves the expectations with it.
class IntroExpresiones : public RecognitionFixture {
protected:
    VideoExpresiones& video() { return component<VideoExpresiones>("VideoExpresiones"); }
    ContadorRegresivoScriptIntroExpresiones& contador() {
        return component<ContadorRegresivoScriptIntroExpresiones>("Contador");
    }
    // The characters of the four descriptions, and the timeline they and
    // the opening narration make.
    std::array<size_t, 4> largos() {
        auto& v = video();
        // Counted in code points, not bytes, since the typing goes by characters: ú takes two
        // bytes but one place.
        return {engine::codePointCount(v.textoAlegria), engine::codePointCount(v.textoTristeza),
                engine::codePointCount(v.textoMiedo), engine::codePointCount(v.textoEnojo)};
    }
    reconocimiento::LineaDeTiempoIntro lineaDeTiempo() {
        return reconocimiento::lineaDeTiempoIntro(video().intro->length(), largos());
    }
    // Steps frames until `cond` holds; the app time it took (or -1 after `limite` s).
    template <class F>
    double hasta(F cond, double limite = 300) {
        const double inicio = h.app().time().time;
        // The condition is tested before the first step, so one that already holds returns 0
        // without running a frame.
        while (!cond()) {
            if (h.app().time().time - inicio > limite) return -1;
            h.step();
        }
        return h.app().time().time - inicio;
    }
};

TEST_F(IntroExpresiones, SectionsAndTheLoadFollowTheTimelineOfTheClips) {
    h.load("Reconocimiento_IntroExpresiones");
    auto& v = video();
    // Takes the current frame's delta off again, so times count from where that frame began and
    // not from where it ended.
    const double inicio = h.app().time().time - h.app().time().deltaTime;
    const reconocimiento::LineaDeTiempoIntro t = lineaDeTiempo();
    struct Paso {
        engine::Object* objeto;
        float esperado;
    } pasos[] = {{v.Alegria.get(), t.alegria},
                 {v.Tristeza.get(), t.tristeza},
                 {v.Miedo.get(), t.miedo},
                 {v.Enojo.get(), t.enojo}};
    for (const Paso& p : pasos) {
        // A section that never shows leaves the clock far past its expected time, so the next line
        // fails without a look at this result.
        hasta([&] { return p.objeto->activeSelf(); });
        EXPECT_NEAR(h.app().time().time - inicio, p.esperado, 0.2) << p.objeto->name();
    }
    hasta([&] { return h.app().activeSceneName() == "Reconocimiento_Expresiones"; });
    const double carga = h.app().time().time - inicio;
    EXPECT_NEAR(carga, t.carga, 0.2);
    EXPECT_EQ(h.app().targetFrameRate(), 60);  // the activity's own
}

// "Salir" at 5 s and "No" at 35 s: the intro stood all along, so every
// section comes as much later as the question stood, its text typing from
// the frame its own voice starts, and the counter counts the intro only.
TEST_F(IntroExpresiones, AQuestionStopsTheIntroAndAfterNoEachTextTypesWithItsVoice) {
    h.load("Reconocimiento_IntroExpresiones");
    auto& v = video();
    const double inicio = h.app().time().time - h.app().time().deltaTime;
    const reconocimiento::LineaDeTiempoIntro t = lineaDeTiempo();
    h.advance(5);
    tap("BotonSalir");
    ASSERT_TRUE(h.app().sceneHeld());
    const double desde = h.app().time().time;
    const std::string contado = contador().segundos->text;
    h.advance(30);
    EXPECT_EQ(contador().segundos->text, contado);
    EXPECT_FALSE(v.Alegria->activeSelf());
    tap("BotonNoSalir");
    ASSERT_GE(hasta([&] { return !h.app().sceneHeld(); }, 1), 0);
    // Measured up to the release and not taken as 30 s, because the frames around the second tap
    // belong to the hold as well. With a hold of 30.2 s, a section due at 40 s has to appear at
    // about 70.2 s.
    const double retenido = h.app().time().time - desde;
    struct Seccion {
        engine::Object* titulo;
        const engine::AudioClip& voz;
        float esperado;
    } secciones[] = {{v.Alegria.get(), *v.alegria, t.alegria},
                     {v.Tristeza.get(), *v.tristeza, t.tristeza},
                     {v.Miedo.get(), *v.miedo, t.miedo},
                     {v.Enojo.get(), *v.enojo, t.enojo}};
    for (const Seccion& k : secciones) {
        hasta([&] { return k.titulo->activeSelf(); });
        EXPECT_NEAR(h.app().time().time - inicio - retenido, k.esperado, 0.2) << k.titulo->name();
        // Equal frame numbers, not near times: the voice must start in the very frame that turns
        // the title on.
        EXPECT_EQ(lastFrameOf(k.voz.name), h.app().time().frameCount) << k.voz.name;
    }
}

TEST_F(IntroExpresiones, CaptionsAppearAtTheirSecondsAndTheCounterStartsWithTheNarration) {
    h.load("Reconocimiento_IntroExpresiones");
    EXPECT_TRUE(contador().iniciarBarra);
    EXPECT_EQ(played("reconocimiento/intro"), 1);
    const double marcas[] = {1, 7, 13, 19};
    for (int i = 0; i < 4; ++i) {
        const std::string texto = "Texto" + std::to_string(i + 1);
        const double t = hasta([&] { return h.animState(texto) == "texto_anim"; });
        // Checked against the app clock, as the marks are seconds on it; t only helps the message.
        EXPECT_NEAR(h.app().time().time, marcas[i], 0.05) << texto << " after " << t;
    }
}

TEST_F(IntroExpresiones, TheBarFillsWithinTheLastSecondBeforeTheLoad) {
    h.load("Reconocimiento_IntroExpresiones");
    engine::Slider& barra = *contador().barra;
    // Asserted before the second wait, which measures from the moment the bar is full: a load 0.4
    // s later passes, one 1.2 s later fails.
    ASSERT_GE(hasta([&] { return barra.value() >= barra.maxValue; }), 0);
    const double carga = hasta([&] { return h.app().activeSceneName() != "Reconocimiento_IntroExpresiones"; }, 5);
    EXPECT_GE(carga, 0) << "the activity loaded before the bar was full";
    EXPECT_LE(carga, 1.0);
}

TEST_F(IntroExpresiones, TypingShowsTwoCharactersEveryTenthOfASecond) {
    h.load("Reconocimiento_IntroExpresiones");
    auto& v = video();
    // Stops the intro's own sequences, which could otherwise write into the same line while the
    // cases run.
    v.stopAllSequences();
    struct Caso {
        std::string texto;
        // Half the characters rounded down, plus one, in tenths: 0 characters give 0.1 s, 5 give
        // 0.3 s and 12 give 0.7 s.
        double segundos;
    } casos[] = {{"", 0.1}, {"Hola.", 0.3}, {"¡Ñandú, ají!", 0.7}};
    for (const Caso& k : casos) {
        engine::Text& linea = *v.DescripcionEnojo;
        // A leftover text, so that an empty first sample shows the line was cleared, even for the
        // empty case.
        linea.text = "x";
        bool fin = false;
        std::vector<std::string> vistos;
        // The lambda captures nothing and takes what it needs as parameters, because the coroutine
        // keeps its parameters but not the temporary closure, which is gone after this statement.
        // The flag goes by reference and has to outlive the wait.
        v.startSequence(
            [](VideoExpresiones& v, std::string s, engine::Handle<engine::Text> l, bool& fin) -> engine::Sequence {
                co_await v.EscribirTextoLinea(std::move(s), l);
                fin = true;
            }(v, k.texto, engine::Handle<engine::Text>(&linea), fin));
        const double t = hasta([&] {
            if (vistos.empty() || vistos.back() != linea.text) vistos.push_back(linea.text);
            return fin;
        });
        EXPECT_NEAR(t, k.segundos + 1.0 / 30, 0.5 / 60) << k.texto;  // it ends one frame after the text stands
        EXPECT_EQ(vistos.front(), "") << k.texto;
        EXPECT_EQ(linea.text, k.texto);
        // Each sample must be the beginning of the text cut between characters, so no half of a
        // two-byte letter may show.
        for (const auto& s : vistos) EXPECT_EQ(s, engine::codePointPrefix(k.texto, engine::codePointCount(s))) << s;
    }
}

TEST(ContadorIntroExpresiones, StopsOneSecondPastItsCountAndNeverDividesByZero) {
    struct Caso {
        float total;
        int compensacion;
        // Whole seconds of the clip less compensacion: 150 - 10 = 140 and 3 - 8 = -5.
        int maxTiempo;
        // One second past maxTiempo: 140 ends on 141 s, shown as 02:21, and 61 on 01:02. At zero
        // or less the text stays 00:00.
        const char* ultimo;
    } casos[] = {{150.9f, 10, 140, "02:21"}, {10.f, 10, 0, "00:00"}, {3.5f, 8, -5, "00:00"}, {61.f, 0, 61, "01:02"}};
    for (const Caso& k : casos) {
        engine::Harness h;
        engine::Object& o = h.app().createObject("Contador");
        auto& c = o.addComponent<ContadorRegresivoScriptIntroExpresiones>();
        c.AudioAReproducir[0] = engine::AudioClip::silence("a", k.total);
        engine::Object& t = h.app().createObject("Segundos");
        engine::Text& texto = t.addComponent<engine::Text>();
        texto.text = "00:00";
        engine::Object& b = h.app().createObject("Barra");
        auto& barra = b.addComponent<engine::Slider>();
        barra.minValue = 0;
        barra.maxValue = 1000;
        c.segundos = engine::Handle<engine::Text>(&texto);
        c.barra = engine::Handle<engine::Slider>(&barra);
        c.compensacion = k.compensacion;
        // The clip and compensacion have to be set before this frame, in which the component works
        // out maxTiempo.
        h.step();
        EXPECT_EQ(c.maxTiempo, k.maxTiempo);
        c.IniciarBarra();
        h.advance(k.total + 5);
        EXPECT_FALSE(c.iniciarBarra) << k.total;
        EXPECT_EQ(texto.text, k.ultimo) << k.total;
        // A share of a zero maxTiempo would come out as infinity or NaN.
        EXPECT_TRUE(std::isfinite(barra.value()));
        if (k.maxTiempo <= 0) {
            EXPECT_EQ(barra.value(), 0) << k.total;
        }
    }
}

// The packaged narration: the opening lasts past its last caption and no
// clip still sounds when the next one starts.
TEST_F(IntroExpresiones, NarrationClipsFitTheirPlaces) {
    h.load("Reconocimiento_IntroExpresiones");
    auto& v = video();
    ASSERT_GT(v.intro->length(), 20.f);
    const std::array<size_t, 4> n = largos();
    const auto t = lineaDeTiempo();
    struct Hueco {
        const char* clip;
        // Seconds until the next clip is due. A section has two clips: the first gets the typing
        // time plus 5 s, or a fixed 18 s for alegria, and the second gets what is left of the
        // section.
        float largo, disponible;
    } huecos[] = {
        {"alegria", v.alegria->length(), 18},
        {"cuandoAlegres", v.cuandoAlegres->length(), t.tristeza - t.alegria - 18},
        {"tristeza", v.tristeza->length(), reconocimiento::duracionTecleo(n[1]) + 5},
        {"cuandoTristes", v.cuandoTristes->length(), t.miedo - t.tristeza - reconocimiento::duracionTecleo(n[1]) - 5},
        {"miedo", v.miedo->length(), reconocimiento::duracionTecleo(n[2]) + 5},
        {"cuandoMiedo", v.cuandoMiedo->length(), t.enojo - t.miedo - reconocimiento::duracionTecleo(n[2]) - 5},
        {"enojo", v.enojo->length(), reconocimiento::duracionTecleo(n[3]) + 5},
        {"cuandoEnojo", v.cuandoEnojo->length(), t.carga - t.enojo - reconocimiento::duracionTecleo(n[3]) - 5},
    };
    for (const Hueco& k : huecos) {
        EXPECT_GT(k.largo, 1.f) << k.clip << " is missing";
        EXPECT_LT(k.largo, k.disponible) << k.clip;
    }
}

}  // namespace
}  // namespace ondrel
