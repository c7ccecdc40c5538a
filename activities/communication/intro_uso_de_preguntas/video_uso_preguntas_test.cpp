#include "activities/communication/intro_uso_de_preguntas/video_uso_preguntas.h"

#include "activities/communication/communication_fixture.h"

namespace ondrel {
namespace {

// The question words show at their times while the narration lasts; the
// scene changes 1 s after it ends, so a word due later never shows.
TEST_F(CommunicationFixture, IntroShowsEachWordOnItsTimeAndLeavesOnceAfterTheNarration) {
    struct Caso {
        float narracion;
        int palabras;  // words shown before the scene changes
    };
    for (const Caso caso : {Caso{20, 3}, Caso{40, 6}}) {
        SCOPED_TRACE(caso.narracion);
        h.load("Comunicacion_IntroUsoDePreguntas");
        auto* c = h.obj("VideoUsoPreguntas").getComponent<VideoUsoPreguntas>();
        c->audio = engine::AudioClip::silence("narracion", caso.narracion);
        c->audioS->stop();  // the first frame again, with this narration
        c->cancelAllInvokes();
        c->ReproducirAudio = false;
        h.step();
        const VideoUsoPreguntas::H textos[] = {c->texto1, c->texto2, c->texto3, c->texto4, c->texto5, c->texto6};
        int mostradas = 0;
        double t = 0;
        const double fin = caso.narracion + 1;
        for (; t < fin + 0.5 && h.app().activeSceneName() == "Comunicacion_IntroUsoDePreguntas"; t += 1.0 / 30) {
            for (int i = mostradas; i < 6; ++i)
                if (textos[i] && h.animState(textos[i]->name()) == "texto_anim") {
                    EXPECT_NEAR(t, VideoUsoPreguntas::kTiempos[static_cast<size_t>(i)], 0.1) << i;
                    ++mostradas;
                }
            h.step();
        }
        EXPECT_EQ(mostradas, caso.palabras);
        EXPECT_NEAR(t, fin, 0.1);
        EXPECT_EQ(h.app().activeSceneName(), "Comunicacion_UsoDePreguntas");
        EXPECT_EQ(h.log().count("Unknown animation state"), 0);
    }
}

}  // namespace
}  // namespace ondrel
