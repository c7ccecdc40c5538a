/*
 * Plays the diary page through the engine's test harness as a child would, with taps, typing and
 * waiting, then checks the gates, the animations, the log and the stored rows. The Diario fixture
 * loads the scene and offers the steps the tests share; entry() walks through a whole diary entry.
 * Some tests reach into the component to script the random draw, pass an option index directly or
 * call the save again. Waiting matters throughout, because page moves, the exit button and the
 * final scene change all take time.
 */
#include "diary/diario_de_emociones_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "core/data/diario_data_service.h"
#include "diary/boton_flecha_diario_emociones.h"
#include "diary/diary_scenes.h"
#include "engine/core/random.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace ondrel {
namespace {

using diario::Alegre;
using diario::Enojado;
using diario::Miedoso;
using diario::Triste;

// Waiting this long after an arrow tap lets the page arrive before the next tap, which would
// otherwise be swallowed.
constexpr double kGlide = 1;  // longer than a page move

// Loads the diary scene at a fixed date and keeps a pointer to its script. A scene callback
// captures `this`, so a fixture must stay where it was built and not be copied or moved.
struct Diario {
    engine::Harness h;
    DiarioDeEmocionesScript* c = nullptr;
    int submenuLoads = 0;  // the diary's menu, where every way out leads

    // `genero`: the child's stored gender, when the test sets one.
    explicit Diario(const char* genero = nullptr) {
        // The gender has to be stored before the scene loads, so that the labels can follow it.
        if (genero) engine::PrefsStore::current().setString("Genero", genero);
        registerDiaryScenes(h.app());
        h.app().registerScene("MenuDeOpciones", [](engine::App& app) { app.createObject("Menu"); });
        h.app().registerScene("SubmenuDiarioDeEmociones", [this](engine::App& app) {
            ++submenuLoads;
            app.createObject("Submenu");
        });
        // Fixes the date that the tests expect on the page and in the stored row.
        h.clock().time = {2020, 3, 5, 16, 7, 9};
        h.load("DiarioDeEmociones");
        c = h.obj("DiarioDeEmociones").getComponent<DiarioDeEmocionesScript>();
        h.step();
    }
    // The object `name` inside the emotion's content of page `page` (1..4).
    engine::Object& part(int e, int page, std::string_view name) {
        // Pages count from 1 here because page 0, the choice of emotion, has no content of its own
        // per emotion: page 2 is slot 1 of `objetosIteracion`.
        engine::Object* o =
            c->emociones[static_cast<size_t>(e)].objetosIteracion[static_cast<size_t>(page - 1)]->findDescendant(name);
        if (!o) throw std::runtime_error("no " + std::string(name));
        return *o;
    }
    void tap(engine::Object& o) { h.tapAt(engine::rectOf(o).screenCenter()); }
    // Options count from 0 as in `op`, while the object names count from 1: i = 3 taps "Opcion4".
    void tapOption(int e, int page, int i) { tap(part(e, page, "Opcion" + std::to_string(i + 1))); }
    bool forwardOn() { return c->flechaDerecha->habilitado; }
    // Only taps and waits; it does not check that the gate was open, so a test that forgets an
    // answer stays on the same page.
    void forward() {
        h.tap("FlechaDerecha");
        h.advance(kGlide);
    }
    void back() {
        h.tap("FlechaIzquierda");
        h.advance(kGlide);
    }
    // Emotion, face and one tick on each question: ends on the recommendation.
    void entry(int e, int face = 1) {
        h.tap(diario::nombreBoton(e));
        forward();
        h.tap(diario::nombreCara(e, face));
        forward();
        // The last forward() of this loop leaves page 4, which is the moment the row is written.
        for (int page = 2; page <= 4; ++page) {
            tapOption(e, page, 0);
            forward();
        }
    }
    // The object's own label, or its child "Texto"'s.
    std::string label(engine::Object& o) {
        engine::Object* t = o.getComponent<engine::Text>() ? &o : o.findDescendant("Texto");
        return t ? t->getComponent<engine::Text>()->text : "(no label)";
    }
    // Opens the table anew on each call, so the result is what was really stored and not the
    // script's own state.
    std::vector<preguntas_diarias> rows() { return Diario_DataService("OndrelDB.db").GetTabla(); }
};

TEST(DiarioDeEmociones, EachPageOpensItsGateOnlyWithAnAnswer) {
    Diario d;
    EXPECT_FALSE(d.forwardOn());
    EXPECT_FALSE(d.c->flechaIzquierda->habilitado);
    d.h.tap("BotonTriste");
    EXPECT_TRUE(d.forwardOn());
    // The second tap on the same button takes the choice back.
    d.h.tap("BotonTriste");  // taken back: its pages hidden, gate shut
    EXPECT_FALSE(d.forwardOn());
    EXPECT_FALSE(d.c->emociones[Triste].objetosIteracion[0]->activeSelf());
    d.h.tap("BotonAlegre");
    d.forward();
    EXPECT_EQ(d.c->iteracionActual, 1);
    EXPECT_EQ(d.h.label("TextoIteracion"), "2/6");
    EXPECT_FALSE(d.forwardOn());
    EXPECT_TRUE(d.c->flechaIzquierda->habilitado);
    d.h.tap("FlechaDerecha");  // shut: nothing moves
    d.h.advance(kGlide);
    EXPECT_EQ(d.c->iteracionActual, 1);
    d.h.tap("Button1A");
    d.h.tap("Button3A");
    // Button1A and Button3A turn on `cara[0]` and `cara[2]`; the higher index is kept.
    EXPECT_EQ(d.c->rostro, 2) << "the highest face on";
    EXPECT_TRUE(d.forwardOn());
    d.forward();

    // Question 1: the "otro" slot changes nothing; a free answer alone opens the gate.
    EXPECT_FALSE(d.forwardOn());
    // Slot 5 is the last of the 6 and belongs to "otro", so the call must leave all six off.
    d.c->seleccionarCheckAlegria(5);
    EXPECT_FALSE(d.forwardOn());
    EXPECT_EQ(d.c->emociones[Alegre].op[0], std::vector<bool>(6, false));
    d.tap(d.part(Alegre, 2, "OpcionOtro"));
    d.h.step();
    d.h.type("B");
    EXPECT_TRUE(d.forwardOn());
    // Deleting the only letter has to shut the gate again, so the arrow follows the text as it is
    // edited and not just the first keystroke.
    d.h.key(engine::Key::Backspace);
    EXPECT_FALSE(d.forwardOn());
    d.tapOption(Alegre, 2, 1);
    EXPECT_TRUE(d.forwardOn());
    d.tapOption(Alegre, 2, 1);  // one tap, one flip: back to nothing ticked
    EXPECT_FALSE(d.forwardOn());
    EXPECT_FALSE(d.part(Alegre, 2, "Opcion2").getComponent<engine::Toggle>()->isOn());
}

TEST(DiarioDeEmociones, TicksAndTheTypedAnswerAreStoredInOptionOrder) {
    Diario d;
    d.h.tap("BotonAlegre");
    d.forward();
    d.h.tap("Button2A");
    d.forward();
    // Ticked in reverse order on purpose: the stored text must follow the order of the options,
    // not that of the taps.
    d.tapOption(Alegre, 2, 3);
    d.tapOption(Alegre, 2, 0);
    d.tap(d.part(Alegre, 2, "OpcionOtro"));
    d.h.step();
    // The trailing space must be gone from the stored answer.
    d.h.type("Me dan ganas de bailar ");
    d.forward();
    d.tapOption(Alegre, 3, 5);
    d.forward();
    d.tapOption(Alegre, 4, 2);
    d.tapOption(Alegre, 4, 4);
    EXPECT_TRUE(d.rows().empty()) << "nothing stored before the last question is left";
    d.forward();
    const auto rows = d.rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Emocion, "Alegre");
    // Each ticked option ends in "~" and the free answer comes last without one.
    EXPECT_EQ(rows[0].Pregunta1, "Ganas de abrazar~Mucha emoción~Me dan ganas de bailar");
    EXPECT_EQ(rows[0].Pregunta2, "No tengo ningún problema~");
    EXPECT_EQ(rows[0].Pregunta3, "Con abrazos~Platico~");
    EXPECT_EQ(rows[0].Fecha.substr(0, 11), "05/03/2020 ");
    // The face is stored counting from 0, so Button2A gives 1.
    EXPECT_EQ(rows[0].Imagen, 1);
}

// The child reads the labels spelt right and in the stored gender; the row
// keeps the stored option texts exactly.
TEST(DiarioDeEmociones, LabelsReadRightInTheChildsGenderWhileTheRowKeepsTheStoredTexts) {
    const struct {
        const char* genero;
        const char* emocion;
        const char* pensamiento;
        const char* pregunta;
    } casos[] = {
        {"Hombre", "Enojado", "Que estoy fastidiado", "Cuando estás enojado, ¿en qué piensas?"},
        {"Mujer", "Enojada", "Que estoy fastidiada", "Cuando estás enojada, ¿en qué piensas?"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.genero);
        // A new fixture for each gender, and the check for exactly one row relies on each starting
        // with an empty table.
        Diario d(caso.genero);
        EXPECT_EQ(d.h.label("Fecha"), "5 de marzo de 2020");
        EXPECT_EQ(d.label(d.h.obj("BotonEnojado")), caso.emocion);
        d.h.tap("BotonEnojado");
        d.forward();
        d.h.tap("Button1E");
        d.forward();
        EXPECT_EQ(d.label(d.part(Enojado, 2, "Opcion6")), "Tensión");
        d.tapOption(Enojado, 2, 5);
        d.forward();
        EXPECT_EQ(d.label(d.part(Enojado, 3, "Pregunta")), caso.pregunta);
        EXPECT_EQ(d.label(d.part(Enojado, 3, "Opcion2")), caso.pensamiento);
        EXPECT_EQ(d.label(d.part(Enojado, 3, "Opcion3")), "Que me dejen en paz");
        d.tapOption(Enojado, 3, 1);
        d.tapOption(Enojado, 3, 2);
        d.forward();
        d.tapOption(Enojado, 4, 0);
        d.forward();
        const auto rows = d.rows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Emocion, "Enojado");
        // The stored spelling differs from the label on purpose: "Tension" without its accent,
        // "QUe" with two capitals and the masculine form for both genders. Correcting the label
        // must not alter these texts.
        EXPECT_EQ(rows[0].Pregunta1, "Tension~");
        EXPECT_EQ(rows[0].Pregunta2, "Que estoy fastidiado~QUe me dejen en paz~");
    }
}

TEST(DiarioDeEmociones, AnotherEmotionKeepsTheFirstOnesChoicesButSavesOnlyItsOwn) {
    Diario d;
    d.h.tap("BotonAlegre");
    d.forward();
    d.h.tap("Button4A");
    // Going back to page 0 after picking a face leaves Alegre with an answer that must survive the
    // change of emotion but stay out of the row.
    d.back();
    d.h.tap("BotonEnojado");
    EXPECT_EQ(d.h.animState("BotonAlegre"), "deSeleccionar");
    EXPECT_FALSE(d.c->emociones[Alegre].objetosIteracion[0]->activeSelf());
    EXPECT_TRUE(d.c->emociones[Enojado].objetosIteracion[0]->activeSelf());
    EXPECT_TRUE(d.c->emociones[Alegre].cara[3]) << "kept";
    d.forward();
    EXPECT_FALSE(d.forwardOn()) << "Enojado has no face yet";
    d.h.tap("Button2E");
    d.forward();
    for (int page = 2; page <= 4; ++page) {
        d.tapOption(Enojado, page, 1);
        d.forward();
    }
    const auto rows = d.rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Emocion, "Enojado");
    EXPECT_EQ(rows[0].Pregunta1, "Ganas de gritar~");
    EXPECT_EQ(rows[0].Pregunta2, "Que estoy fastidiado~");
    EXPECT_EQ(rows[0].Pregunta3, "Cierro o aprieto los puños~");
    // Button4A had set `rostro` to 3 under Alegre; choosing Button2E recomputes it from Enojado's
    // faces, giving 1.
    EXPECT_EQ(rows[0].Imagen, 1);
}

TEST(DiarioDeEmociones, EveryRecommendationOfTheEmotionIsDrawn) {
    const std::map<int, std::set<std::string>> expected = {
        {Alegre, {"0", "1", "2"}}, {Enojado, {"3", "4", "5", "6"}}, {Triste, {"7", "8"}}, {Miedoso, {"9", "10"}}};
    for (const auto& [e, entries] : expected) {
        std::set<std::string> seen;
        // One scripted draw for each expected entry: Enojado's draws 0 to 3 must give entries 3 to
        // 6. A fresh fixture is needed each time because a page draws its recommendation only
        // once.
        for (int draw = 0; draw < static_cast<int>(entries.size()); ++draw) {
            Diario d;
            // Replaces each text with its own index, so the label on screen tells which entry was
            // drawn.
            for (size_t i = 0; i < d.c->iteracionDatosRecomendaciones.size(); ++i)
                d.c->iteracionDatosRecomendaciones[i].recomendacion = std::to_string(i);
            d.c->aleatorio = std::make_shared<engine::Random>(engine::Random::scripted({draw}));
            d.entry(e);
            seen.insert(d.h.label("TextoRecomendacion"));
        }
        EXPECT_EQ(seen, entries) << diario::palabra(e);
    }
}

TEST(DiarioDeEmociones, TheExitComesTwoSecondsAfterTheLastQuestionAndLeavesOneSecondLater) {
    Diario d;
    d.entry(Miedoso);
    EXPECT_EQ(d.h.animState("BotonTerminar"), "Oculto");
    // entry() has already waited kGlide after the last question, so 2 - 1 + 0.1 brings the total
    // to 2.1 seconds, just past the delay.
    d.h.advance(DiarioDeEmocionesScript::kRetrasoSalir - kGlide + 0.1);
    EXPECT_EQ(d.h.animState("BotonTerminar"), "Aparecer");
    EXPECT_EQ(d.h.animState("FlechaDerecha"), "Desvanecer");
    d.h.advance(0.5);
    d.h.tap("BotonTerminar");
    // The second tap must not schedule another exit; the count of loads below would show it as 2.
    d.h.tap("BotonTerminar");
    d.h.advance(0.9);
    // 0.9 seconds after the tap is still inside the one-second fade; the next 0.2 carries it past.
    EXPECT_EQ(d.submenuLoads, 0);
    d.h.advance(0.2);
    EXPECT_EQ(d.submenuLoads, 1);
    EXPECT_EQ(d.h.app().activeSceneName(), "SubmenuDiarioDeEmociones");
}

TEST(DiarioDeEmociones, TheLeaveButtonGoesBackToTheDiaryMenuFromAnyQuestionAndStoresNothing) {
    // The number of forward moves before leaving: from the emotion page, from the faces and from
    // the last question.
    for (int paginas : {0, 1, 4}) {
        SCOPED_TRACE(paginas);
        Diario d;
        d.h.tap("BotonEnojado");
        for (int p = 0; p < paginas; ++p) {
            // Each page gets the answer its gate needs: a face on page 1, the first option from
            // page 2 on. With 4 moves the last question is reached but not left, so nothing may be
            // stored.
            if (p == 1) d.h.tap("Button2E");
            if (p >= 2) d.tapOption(Enojado, p, 0);
            d.forward();
        }
        d.h.advance(0.3);  // the leave button shows once the screen has mostly faded in
        d.h.tap("BotonSalir");
        d.h.advance(0.5);
        d.h.tap("BotonSiSalir");
        d.h.advance(1.5);
        EXPECT_EQ(d.h.app().activeSceneName(), "SubmenuDiarioDeEmociones");
        EXPECT_TRUE(d.rows().empty());
    }
}

TEST(DiarioDeEmociones, OnceTheEntryIsStoredTerminarReplacesTheLeaveButton) {
    Diario d;
    // Taken while the button is still showing, since saving deactivates it.
    engine::Object& salir = d.h.obj("BotonSalir");
    d.entry(Triste);
    EXPECT_FALSE(salir.activeInHierarchy());
}

TEST(DiarioDeEmociones, GoingBackAndForwardAgainStoresOneRow) {
    Diario d;
    d.entry(Triste);
    // Set directly and followed at once by the call: a frame in between would let update() copy
    // the real page over it.
    d.c->iteracionActual = 4;  // as if the child came back to the last question
    d.c->MoverseAIteracionResultados();
    EXPECT_EQ(d.rows().size(), 1u);
    EXPECT_EQ(d.h.log().count("Registro del diario guardado: ID=" + std::to_string(d.rows()[0].ID)), 1);
}

TEST(DiarioDeEmociones, ADatabaseErrorIsLoggedAndTheExitStillComes) {
    Diario d;
    // A directory under the database's name makes opening it fail. It has to exist before entry()
    // reaches the save, which is when the script opens the table.
    std::filesystem::create_directories(d.h.paths().data / "OndrelDB.db");  // cannot be opened
    d.entry(Alegre);
    d.h.advance(2);
    EXPECT_TRUE(d.h.log().contains("No se pudo guardar el registro del diario"));
    // The exit is scheduled after the save returns, so this also shows that the error did not
    // escape GuardarResultados().
    EXPECT_EQ(d.h.animState("BotonTerminar"), "Aparecer");
    EXPECT_EQ(d.h.label("AvisoNoGuardado"), "Esta vez no se pudo guardar tu registro") << "the child was not told";
}

TEST(DiarioDeEmociones, AStoredEntrySaysNothingOfAFailure) {
    Diario d;
    d.entry(Alegre);
    d.h.advance(2);
    ASSERT_EQ(d.rows().size(), 1u);
    // The notice starts inactive and only a failed save activates it.
    EXPECT_EQ(d.h.app().find("AvisoNoGuardado"), nullptr);
}

TEST(DiarioDeEmociones, AnOptionIndexOutsideTheQuestionIsLoggedAndIgnored) {
    Diario d;
    d.h.tap("BotonTriste");
    d.forward();
    d.h.tap("Button1T");
    d.forward();
    // Both sides of the range are tried, one past the end and one below zero; neither may tick
    // anything, so the gate stays shut.
    d.c->seleccionarCheckTristeza(7);
    d.c->seleccionarCheckTristeza(-1);
    EXPECT_TRUE(d.h.log().contains("Diario: opción 7 fuera de la pregunta 1"));
    EXPECT_FALSE(d.forwardOn());
}

TEST(DiarioDeEmociones, ADisabledArrowPlaysNothingAndThePagesTakeNoSwipe) {
    Diario d;
    const std::string before = d.h.animState("FlechaDerecha");
    d.h.press("FlechaDerecha");
    d.h.release("FlechaDerecha");
    EXPECT_EQ(d.h.animState("FlechaDerecha"), before);
    EXPECT_NE(before, "Select");
    d.h.tap("BotonAlegre");
    // Alegre is chosen, so the arrow is open here; staying on page 0 shows that the drag itself is
    // ignored.
    d.h.drag("Paginas", {-700, 0}, 6);  // a swipe past the gate
    d.h.advance(kGlide);
    EXPECT_EQ(d.c->iteracionActual, 0);
    d.h.press("FlechaDerecha");
    EXPECT_EQ(d.h.animState("FlechaDerecha"), "Select");
}

TEST(DiarioDeEmociones, AMissingRecommendationIsLoggedAndTheEntryIsStillSaved) {
    Diario d;
    // Leaves only entries 0 and 1, while Miedoso's first is 9, so the draw of 0 points past the
    // end of the list.
    d.c->iteracionDatosRecomendaciones.resize(2);
    d.c->aleatorio = std::make_shared<engine::Random>(engine::Random::scripted({0}));
    d.entry(diario::Miedoso);
    EXPECT_TRUE(d.h.log().contains("Diario: no hay recomendación 9"));
    EXPECT_EQ(d.rows().size(), 1u);
}

TEST(DiarioDeEmociones, TapsAreSwallowedWhileThePagesGlide) {
    Diario d;
    d.h.tap("BotonAlegre");
    d.h.tap("FlechaDerecha");
    // If this tap got through, it would take Alegre back and the check below would fail.
    d.h.tap("BotonAlegre");  // during the glide: the blocker takes it
    d.h.advance(kGlide);
    EXPECT_TRUE(d.c->emociones[Alegre].elegida);
    d.h.tap("FlechaIzquierda");
    d.h.advance(kGlide);
    d.h.tap("BotonAlegre");
    EXPECT_FALSE(d.c->emociones[Alegre].elegida) << "taps reach the page again";
}

}  // namespace
}  // namespace ondrel
