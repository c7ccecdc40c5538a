/*
 * Plays the scene on the fixture's clock and checks points, page moves, music volume and when
 * answers count; the point formula is also tested alone. cargar has to run first, as it loads the
 * scene and sets c, which the other helpers read. Most waits stop just before or just after an
 * expected moment and add up within a test, so changing one shifts the checks that follow.
 */
#include "activities/communication/escuchar/scroll_control_escuchando_info_preguntas.h"

#include "activities/communication/communication_fixture.h"
#include "core/actividad/actividad.h"
#include "core/screens/reproductor_aleatorio.h"
#include "engine/storage/prefs_store.h"

namespace ondrel {
namespace {

using Control = ScrollControlEscuchandoInfoPreguntas;

TEST(PuntosEscuchar, PointsForZeroToFifteenRightAnswers) {
    // The factor lies just under 200/3, so rounding up lifts 133.33 to 134 for two answers, yet
    // three give 200 and not 201.
    const int esperados[] = {0, 67, 134, 200, 267, 334, 400, 467, 534, 600, 667, 734, 800, 867, 934, 1000};
    for (int k = 0; k <= 15; ++k) EXPECT_EQ(puntosEscuchar(static_cast<float>(k)), esperados[k]) << k;
}

class Escuchar : public CommunicationFixture {
protected:
    // The volume is stored before the scene loads. The two-second clips go in after loading but
    // before the first recording starts at 0.4 s, so that one ends at about 2.4 s.
    void cargar(float volumenMusica = 0.3f) {
        engine::PrefsStore::current().setFloat("VolumenMusica", volumenMusica);
        h.load("Comunicacion_EscucharInformacionPersonal");
        c = h.obj("ScrollControlEscuchandoInfoPreguntas").getComponent<Control>();
        ASSERT_NE(c, nullptr);
        for (Control::ScrollAudios& s : c->scrollAudios)
            s.bocina->sonidoAReproducir = engine::AudioClip::silence("voz", 2);
    }
    bool sonando(int personaje) { return c->scrollAudios[static_cast<size_t>(personaje)].bocina->ReproduciendoSonido; }
    // Taps the right (or a wrong) option of the question page on screen.
    void contestar(bool bien) {
        // fase counts questions within one character, faseReal counts pages over the whole run;
        // with faseReal 7 the tap goes to Pagina8.
        const Control::Lista* l = c->listaDe(c->scrollAudios[static_cast<size_t>(c->faseAudios)].audio);
        const std::string& r = (*l)[static_cast<size_t>(c->fase)].respuestas[0];
        const Control::IteracionObjetosAudios& o = c->iteracionObjetosAudios[static_cast<size_t>(c->faseReal)];
        // The first option whose match with the answer equals bien is tapped, so false picks the
        // first wrong one.
        for (const auto* t : {&o.textoBoton1, &o.textoBoton2, &o.textoBoton3})
            if (((*t)->text == r) == bien) {
                tap("Pagina" + std::to_string(c->faseReal + 1) + "/" + (*t)->object().parent()->name() + "/Fondo");
                return;
            }
    }
    // Whether the options of the question page on screen show the answerable look.
    bool pareceRespondible() {
        // The first option stands for all three; child 2 of its holder is the label.
        const Control::IteracionObjetosAudios& o = c->iteracionObjetosAudios[static_cast<size_t>(c->faseReal)];
        engine::Text* t = o.textoBoton1->object().parent()->child(2)->getComponent<engine::Text>();
        return t->color == engine::Color::bytes(5, 94, 231, 255);
    }
    // Belongs to the loaded scene, so it is not used after the change to Resultados.
    Control* c = nullptr;
};

TEST_F(Escuchar, RecordingsAnswersAndPagersOnTheirTimes) {
    cargar();
    ReproductorAleatorio* m = ReproductorAleatorio::instance.get();
    seconds(0.35);
    EXPECT_FALSE(sonando(0));
    seconds(0.1);
    EXPECT_TRUE(sonando(0));  // the first recording at 0.4 s
    EXPECT_FLOAT_EQ(m->volumenMax, 0.2f);
    contestar(true);  // before it has been heard: nothing
    EXPECT_EQ(c->sumaAciertos, 0);
    seconds(2.1);
    // At 2.55 s the recording is over and the music's ceiling is back up from 0.2 to 0.4.
    EXPECT_FLOAT_EQ(m->volumenMax, 0.4f);
    EXPECT_FALSE(sonando(0));
    EXPECT_EQ(h.label("TextoFase"), "1/5");
    EXPECT_EQ(h.label("TextoFasePreguntas"), "1/3");

    contestar(true);
    EXPECT_EQ(c->sumaAciertos, 1);
    contestar(false);  // the same question again: nothing
    EXPECT_EQ(c->sumaAciertos, 1);
    seconds(0.85);
    EXPECT_FALSE(c->scroll->isScrolling);
    seconds(0.1);
    EXPECT_TRUE(c->scroll->isScrolling);  // the pager moves at 0.9 s
    EXPECT_FALSE(c->permitidoContestar);
    seconds(0.3);
    EXPECT_TRUE(c->permitidoContestar);  // the next question opens at 1.2 s
    EXPECT_EQ(h.label("TextoFasePreguntas"), "2/3");
    // A wrong answer moves the pager on like a right one but adds nothing, hence a sum of 2 after
    // three answers.
    contestar(false);
    seconds(1.25);
    contestar(true);
    seconds(1.25);
    EXPECT_FALSE(sonando(1));
    seconds(0.1);
    EXPECT_TRUE(sonando(1));  // the next recording 1.3 s after the third answer
    EXPECT_EQ(h.label("TextoFase"), "2/5");
    EXPECT_FALSE(h.obj("PaginasAudios").childByName("Viewport")->child(0)->childByName("Bocina")->activeSelf());
    EXPECT_EQ(c->sumaAciertos, 2);
}

TEST_F(Escuchar, OptionsLookUntappableWhileARecordingReplays) {
    cargar();
    EXPECT_FALSE(pareceRespondible());
    seconds(2.6);
    EXPECT_TRUE(pareceRespondible());
    tap("Pagina1/Bocina");
    ASSERT_TRUE(sonando(0));
    EXPECT_FALSE(pareceRespondible());
    contestar(true);
    EXPECT_EQ(c->sumaAciertos, 0);
    seconds(2.2);
    EXPECT_TRUE(pareceRespondible()) << "heard to its end";
    tap("Pagina1/Bocina");
    seconds(0.5);
    tap("Pagina1/Bocina");  // paused midway
    EXPECT_FALSE(sonando(0));
    EXPECT_TRUE(pareceRespondible());
    contestar(true);
    EXPECT_EQ(c->sumaAciertos, 1);
}

TEST_F(Escuchar, AStoredMusicVolumeOfZeroKeepsTheMusicSilent) {
    cargar(0);
    seconds(3);
    ReproductorAleatorio* m = ReproductorAleatorio::instance.get();
    // The ceiling still returns to 0.4; only the source's own volume shows that the stored zero
    // holds.
    EXPECT_FLOAT_EQ(m->volumenMax, 0.4f);
    EXPECT_EQ(m->fuenteAudio->volume, 0);
}

// A replay that ends while the last question is on screen leaves that
// question answerable; its answer ends the run 2.9 s later.
TEST_F(Escuchar, AReplayOnTheLastQuestionKeepsItAnswerable) {
    cargar();
    for (int q = 0; q < Control::kPreguntas; ++q) {
        // Later characters need less waiting: 1.25 s have passed since the last answer, and 1.25 +
        // 2.5 = 3.75 s covers the 1.3 s pause and the 2 s clip.
        if (q % 3 == 0) seconds(q == 0 ? 2.6 : 2.5);
        // The last question stays unanswered, which leaves 14 right answers and page index 14 for
        // the replay.
        if (q < Control::kPreguntas - 1) {
            contestar(true);
            seconds(1.25);
        }
    }
    ASSERT_EQ(c->faseReal, 14);
    tap("Pagina5/Bocina");
    EXPECT_TRUE(sonando(4));
    EXPECT_FALSE(pareceRespondible());
    contestar(true);  // while it replays: nothing
    EXPECT_EQ(c->sumaAciertos, 14);
    seconds(2.2);
    EXPECT_TRUE(pareceRespondible());
    contestar(true);
    EXPECT_EQ(c->sumaAciertos, 15);
    // The waits of 2.85 s and 0.1 s enclose the scene change at 2.9 s.
    seconds(2.85);
    EXPECT_EQ(h.app().activeSceneName(), "Comunicacion_EscucharInformacionPersonal");
    seconds(0.1);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    EXPECT_EQ(ResultadosController::puntos, 1000);
    EXPECT_EQ(ResultadosController::actividad, 0);
    EXPECT_EQ(ResultadosController::apartado, 3);
    EXPECT_EQ(SubmenuController::ultimaActividad, 0);
}

}  // namespace
}  // namespace ondrel
