/*
 * Drives the questionnaire scene through taps, toggles and typed text, and checks the page gates,
 * the gendered labels, the otro answer, the label contrast and the last page. Cuestionario loads
 * the scene at a fixed time and gives the tests short ways forward: next() passes one page,
 * toQuestion() goes from the start to the first question. Object names carry emotion and question,
 * so Op1EnoP1 is an option of Enojo's first question, which is page 2 of the form.
 */
#include "diary/diario_scroll_control.h"

#include <gtest/gtest.h>

#include <array>

#include "core/data/diario_data_service.h"
#include "core/widgets/boton.h"
#include "diary/diary_scenes.h"
#include "engine/script/layout_check.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace ondrel {
namespace {

struct Cuestionario {
    engine::Harness h;
    DiarioScrollControl* c = nullptr;
    explicit Cuestionario(const char* genero = "Hombre") {
        // Stored before the scene loads, so that the labels come out in this gender.
        engine::PrefsStore::current().setString("Genero", genero);
        registerDiaryScenes(h.app());
        h.clock().time = {2020, 3, 5, 16, 7, 9};
        h.load("DiarioDeEmociones_Cuestionario");
        c = h.obj("DiarioScrollControl").getComponent<DiarioScrollControl>();
        // One frame, so that the gates are already set when a test first looks.
        h.step();
    }
    bool continuar() { return c->botonContinuar->interactable(); }
    bool atras() { return c->botonAtras->interactable(); }
    void next() {
        h.step();  // the gate opens on the next frame
        h.tap("BotonContinuar");
        // Time for the page change to end before the next tap.
        h.advance(1);
    }
    // An emotion chosen (Enojo unless told), a face, and on to its first question.
    void toQuestion(const std::string& palabra = "Enojado") {
        h.tap("Boton" + palabra);
        next();
        // The face is named by the first letter: Enojado taps BotonEnojado, then img2E.
        h.tap("img2" + palabra.substr(0, 1));
        next();
    }
    engine::Toggle& toggle(const std::string& name) { return *h.obj(name).getComponent<engine::Toggle>(); }
};

TEST(DiarioScrollControl, ThePageGatesFollowTheAnsweredFlags) {
    Cuestionario q;
    EXPECT_FALSE(q.continuar());
    EXPECT_FALSE(q.atras());
    q.h.tap("BotonEnojado");
    EXPECT_EQ(q.c->emocion, "Enojo");
    EXPECT_TRUE(q.continuar());
    q.next();
    EXPECT_TRUE(q.atras());
    // Page 1 has its own flag, so answering page 0 does not open it.
    EXPECT_FALSE(q.continuar());
    q.h.tap("img2E");
    EXPECT_TRUE(q.continuar());
    q.next();
    EXPECT_EQ(q.c->fase, 2);
    // Two ticks then one taken back: still answered; the second taken back: not.
    q.toggle("Op1EnoP1").setIsOn(true);
    q.toggle("Op2EnoP1").setIsOn(true);
    // The count went 1, 2 and now 1, so the flag stays.
    q.toggle("Op1EnoP1").setIsOn(false);
    q.h.step();
    EXPECT_TRUE(q.continuar());
    q.toggle("Op2EnoP1").setIsOn(false);
    q.h.step();
    EXPECT_FALSE(q.continuar());
    EXPECT_EQ(q.c->TogglesOnF2, 0);
}

// The buttons read in the child's gender, and each one still chooses its
// emotion by the word the page keeps, whatever its label says.
TEST(DiarioScrollControl, EmotionLabelsFollowTheGenderAndTheChoiceKeepsItsWord) {
    const struct {
        const char* genero;
        std::array<const char*, 4> etiquetas;
        const char* opcion;
    } casos[] = {
        {"Hombre", {"Alegre", "Enojado", "Triste", "Miedoso"}, "Que estoy fastidiado"},
        {"Mujer", {"Alegre", "Enojada", "Triste", "Miedosa"}, "Que estoy fastidiada"},
    };
    // The object names do not change with the gender, only the labels do; names, words and labels
    // share one index.
    const std::array<const char*, 4> botones = {"BotonAlegre", "BotonEnojado", "BotonTriste", "BotonMiedoso"};
    const std::array<const char*, 4> palabras = {"Alegría", "Enojo", "Tristeza", "Miedo"};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.genero);
        Cuestionario q(caso.genero);
        for (size_t i = 0; i < botones.size(); ++i) {
            EXPECT_EQ(q.h.label(botones[i]), caso.etiquetas[i]);
            q.h.tap(botones[i]);
            EXPECT_EQ(q.c->emocion, palabras[i]);
        }
        q.toQuestion();
        EXPECT_EQ(q.c->emocion, "Enojo");
        // The first question needs an answer before next() can reach the second, where Op2EnoP2
        // is.
        q.toggle("Op1EnoP1").setIsOn(true);
        q.next();
        EXPECT_EQ(q.h.label("Op2EnoP2"), caso.opcion);
    }
}

TEST(DiarioScrollControl, OtroWithoutTextHoldsThePageUntilTheChildTypes) {
    Cuestionario q;
    q.toQuestion();
    q.toggle("Op3EnoP1").setIsOn(true);
    // The earlier tick left the count at 1; checking otro without text closes the page all the
    // same.
    q.toggle("OpOtroEnoP1").setIsOn(true);
    q.h.step();
    EXPECT_FALSE(q.continuar()) << "otro checked without text, even with a tick";
    auto* field = q.h.obj("OtroEnoP1").getComponent<engine::InputField>();
    field->setText("Me duele la panza");
    q.h.step();
    EXPECT_TRUE(q.c->emociones[Enojo].contestoOtro[0]);
    EXPECT_TRUE(q.continuar()) << "typing after otro was checked answers the page";
    // The two sources now disagree: the tick still counts 1, yet the empty otro holds the page.
    field->setText("");
    q.h.step();
    EXPECT_FALSE(q.continuar());
    // With otro off, the flag falls back to the count, which is 1.
    q.toggle("OpOtroEnoP1").setIsOn(false);
    q.h.step();
    EXPECT_TRUE(q.continuar()) << "the tick still answers it";
}

// An option ticked takes the emotion's colour, and taken back the grey of a
// choice undone; its label stays readable on either (3:1, as the layout
// check asks).
TEST(DiarioScrollControl, ATickedOrUntickedOptionKeepsItsLabelReadable) {
    const struct {
        const char* palabra;
        const char* opcion;
    } emociones[] = {{"Alegre", "Op1AleP1"}, {"Enojado", "Op1EnoP1"}, {"Triste", "Op1TriP1"}, {"Miedoso", "Op1MieP1"}};
    for (const auto& e : emociones) {
        SCOPED_TRACE(e.palabra);
        // A fresh scene for each emotion, since toQuestion() starts from the first page.
        Cuestionario q;
        q.toQuestion(e.palabra);
        // Ticked first, because the grey is painted when a tick is taken back.
        for (bool on : {true, false}) {
            q.toggle(e.opcion).setIsOn(on);
            q.h.step();
            const engine::Color fondo = q.h.obj(e.opcion).getComponent<engine::Image>()->color;
            const engine::Color texto = q.h.obj(e.opcion).childByName("Texto")->getComponent<engine::Text>()->color;
            EXPECT_GE(engine::contrastRatio(texto, fondo), 3.0) << (on ? "ticked" : "taken back");
        }
    }
}

TEST(DiarioScrollControl, TheLastPageLogsTheEmotionAndStoresNothing) {
    Cuestionario q;
    q.toQuestion();
    // Questions 1 to 3 are pages 2 to 4, so three passes end on page 5.
    for (int p = 1; p <= 3; ++p) {
        q.toggle("Op1EnoP" + std::to_string(p)).setIsOn(true);
        q.next();
    }
    EXPECT_EQ(q.c->fase, 5);
    EXPECT_TRUE(q.continuar());
    EXPECT_TRUE(q.atras());
    EXPECT_TRUE(q.h.obj("backgroundEno").activeInHierarchy());
    q.h.tap("BotonContinuar");
    EXPECT_TRUE(q.h.log().contains("Emocion: Enojo"));
    EXPECT_TRUE(Diario_DataService("OndrelDB.db").GetTabla().empty());
}

}  // namespace
}  // namespace ondrel
