/*
 * Plays the emotions tower through its built scene: it types into fields, drags cards and taps
 * arrows, then checks texts, animation states, sounds and the controller's flags. Table-driven
 * tests load the scene again for each case, so no answers carry over. The tests depend on the
 * object names given by the scene builder, and their helpers count pages and fields from 1 while
 * `fase` counts from 0.
 */
#include "activities/recognition/torre/torre_scroll_control.h"

#include <regex>
#include <string>

#include "activities/recognition/recognition_fixture.h"
#include "activities/recognition/torre/torre_campo_respuesta.h"
#include "activities/recognition/torre/torre_respuesta.h"
#include "engine/anim/animator.h"
#include "engine/script/layout_check.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

// The constructor loads the scene, so each test begins on an empty page 1.
class Torre : public RecognitionFixture {
protected:
    Torre() { cargar(); }
    void cargar() {
        h.load("Reconocimiento_Torre_de_emociones");
        h.advance(0.6);
    }
    // Looked up on each call instead of being stored, because cargar() replaces the scene and its
    // objects.
    TorreScrollControl& c() { return component<TorreScrollControl>("TorreScrollControl"); }
    // The page is part of the path because the field names repeat on every page.
    std::string campo(int pagina, int n) {
        return "Pagina" + std::to_string(pagina) + "/CampoRespuesta" + std::to_string(n);
    }
    engine::InputField& input(int pagina, int n) { return *at(campo(pagina, n)).getComponent<engine::InputField>(); }
    std::string texto(int pagina, int n) { return input(pagina, n).text(); }
    // Makes three separate edits, each reaching ResponderInputText, so the forward arrow is
    // enabled only after the last gap is filled.
    void llenar(int pagina, const char* a, const char* b, const char* d) {
        input(pagina, 1).setText(a);
        input(pagina, 2).setText(b);
        input(pagina, 3).setText(d);
    }
    std::string estado(int pagina, int n) { return at(campo(pagina, n)).getComponent<engine::Animator>()->current(); }
    void adelante() {
        h.tap("FlechaAdelante");
        h.advance(0.5);
    }
    void atras() {
        h.tap("FlechaAtras");
        h.advance(0.5);
    }
    // Drags a card from its slot onto a field of the current page, in `frames` frames.
    void soltar(int carta, int pagina, int n, int frames = 30) {
        const std::string nombre = "Carta" + std::to_string(carta);
        // Runs from centre to centre, so the card ends squarely on the field wherever the layout
        // puts the two.
        const engine::Vec2 delta = engine::rectOf(at(campo(pagina, n))).screenCenter() -
                                   engine::rectOf(h.obj(nombre)).screenCenter();
        h.drag(nombre, delta, frames);
        // Leaves time for the answer and the glide home. Card 1 to field 1 is 545 - (330 - 110) =
        // 325 layout units, five steps of kPaso.
        h.advance(1);
    }
};

// Each instruction's coloured words, and its plain text, read on the band
// behind them.
TEST_F(Torre, TheInstructionsColouredWordsReadOnTheirBand) {
    const engine::Color banda = h.obj("FondoInstruccion").getComponent<engine::Image>()->color;
    const engine::Color texto = h.obj("TextoInstruccion").getComponent<engine::Text>()->color;
    EXPECT_GE(engine::contrastRatio(texto, banda), 4.5);
    // The group captures the six digits alone, ready to be parsed as one hexadecimal number.
    const std::regex etiqueta("<color=#([0-9A-Fa-f]{6})>");
    for (const char* instruccion : TorreScrollControl::kInstrucciones) {
        const std::string t = instruccion;
        for (std::sregex_iterator m(t.begin(), t.end(), etiqueta), fin; m != fin; ++m) {
            const unsigned rgb = static_cast<unsigned>(std::stoul((*m)[1].str(), nullptr, 16));
            // Shifts one channel down and masks it: 00C8FF gives 0, 200 and 255 for shifts of 16,
            // 8 and 0.
            const auto canal = [rgb](int corrimiento) { return static_cast<int>((rgb >> corrimiento) & 0xFF); };
            const engine::Color c = engine::Color::bytes(canal(16), canal(8), canal(0));
            EXPECT_GE(engine::contrastRatio(c, banda), 3) << (*m)[0].str();
        }
    }
}

// `falta` lists the fields expected to flash and `errores` the error sounds. A gap flashes
// silently, while repeats sound once, whether two or three fields are marked.
TEST_F(Torre, ForwardChecksThatThePageIsFullAndItsNumbersDiffer) {
    struct Caso {
        const char *a, *b, *d;
        bool falta[3];
        int errores;
        const char* contador;
    } casos[] = {
        {"1", "", "2", {false, true, false}, 0, "1/4"},   {"1", "1", "2", {true, true, false}, 1, "1/4"},
        {"3", "3", "3", {true, true, true}, 1, "1/4"},    {"2", "3", "2", {true, false, true}, 1, "1/4"},
        {"3", "1", "2", {false, false, false}, 0, "2/4"},
    };
    for (const Caso& k : casos) {
        cargar();
        // Only the difference is compared, so sounds from earlier cases don't count.
        const int antes = played("error");
        llenar(1, k.a, k.b, k.d);
        adelante();
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(estado(1, n) == "FaltaRespuesta", k.falta[n - 1]) << k.a << k.b << k.d << " field " << n;
        EXPECT_EQ(played("error") - antes, k.errores) << k.a << k.b << k.d;
        EXPECT_EQ(h.label("TextoFase"), k.contador) << k.a << k.b << k.d;
    }
}

// Covers both outcomes for the neighbour. In the first case card 2 lands on field 1, which holds
// 3, while field 3 holds 2: they swap, and no number is lost or repeated. If the target is empty,
// the neighbour is left empty.
TEST_F(Torre, ADroppedCardTakesItsNumberFromTheNeighbourThatHeldIt) {
    struct Caso {
        const char *a, *b, *d;  // before
        int carta, sobre;
        const char *a2, *b2, *d2;  // after
    } casos[] = {
        {"3", "", "2", 2, 1, "2", "", "3"},  // field 3 gets field 1's old number
        {"", "1", "", 1, 3, "", "", "1"},    // an empty field: the neighbour is emptied
        {"", "", "", 3, 2, "", "3", ""},
    };
    for (const Caso& k : casos) {
        cargar();
        llenar(1, k.a, k.b, k.d);
        soltar(k.carta, 1, k.sobre);
        EXPECT_EQ(texto(1, 1), k.a2);
        EXPECT_EQ(texto(1, 2), k.b2);
        EXPECT_EQ(texto(1, 3), k.d2);
        const std::string carta = "Carta" + std::to_string(k.carta);
        // The glide may stop within kLlegada (0.1) of the slot, so the distance is tested against
        // a tolerance and not against zero.
        EXPECT_LT((engine::rectOf(h.obj(carta)).screenCenter() -
                   engine::rectOf(h.obj("LugarCarta" + std::to_string(k.carta))).screenCenter())
                      .length(),
                  0.5f)
            << "the card went home";
    }
}

// Fields are 100 high at a spacing of 125, which leaves a gap of 25. A card 104 high can therefore
// touch two at once. The 40 frames, against the default 30, shorten each step so that the crossing
// is sampled more finely.
TEST_F(Torre, ACardDraggedAcrossTouchingFieldsAnswersTheLastOneItLies) {
    // From card 1's slot to field 2 the card overlaps field 1 on its way, and
    // leaves it only after entering field 2.
    soltar(1, 1, 2, 40);
    EXPECT_EQ(texto(1, 1), "");
    EXPECT_EQ(texto(1, 2), "1");
}

TEST_F(Torre, TypingKeepsOneDigitFrom1To3) {
    for (const char* t : {"5", "a", "0"}) {
        input(1, 1).setText(t);
        EXPECT_EQ(texto(1, 1), "") << t;
    }
    input(1, 1).setText("2");
    EXPECT_EQ(texto(1, 1), "2");
    // One filled field out of three must not mark the page as answered.
    EXPECT_FALSE(c().iteracionRespondida[0]);
}

TEST_F(Torre, AHalfFilledPageLeftAndFoundAgainCanStillBeFinished) {
    llenar(1, "1", "2", "3");
    adelante();
    input(2, 1).setText("2");
    input(2, 2).setText("1");
    atras();
    EXPECT_EQ(h.label("TextoFase"), "1/4");
    EXPECT_TRUE(c().flechaAdelante->habilitado);  // page 1 stays done
    adelante();
    EXPECT_EQ(h.label("TextoFase"), "2/4");
    // Page 2 was read again on return: two of its three fields are filled, so it is still
    // unanswered although page 1 is complete.
    EXPECT_FALSE(c().flechaAdelante->habilitado);
    input(2, 3).setText("3");
    EXPECT_TRUE(c().flechaAdelante->habilitado);
    adelante();
    EXPECT_EQ(h.label("TextoFase"), "3/4");
    atras();
    // Two steps back from page 3 reach page 1. The two forward presses succeed only if both pages
    // still count as answered.
    atras();
    adelante();  // back and forward again: no refilling
    adelante();
    EXPECT_EQ(h.label("TextoFase"), "3/4");
}

TEST_F(Torre, PageFourOpensTheSaveDialogAndItsBackReturnsToPageFour) {
    for (int p = 1; p <= 3; ++p) {
        llenar(p, "1", "2", "3");
        adelante();
    }
    llenar(4, "3", "2", "1");
    const int fin = played("clickFinal");
    adelante();
    // Equals kPaginas, the value that stands for "dialog open" and not for a page.
    EXPECT_EQ(c().fase, 4);
    EXPECT_TRUE(c().modalGuardar->activeSelf());
    EXPECT_FALSE(c().modalSalir->activeSelf());
    EXPECT_EQ(played("clickFinal") - fin, 1);
    c().MoverHaciaDerecha();  // no fields past page 4: nothing happens
    c().MoverHaciaIzquierda();
    EXPECT_EQ(c().fase, 4);

    h.advance(0.5);
    h.tap("BotonRegresarModal");
    h.step();
    EXPECT_EQ(c().fase, 3);
    EXPECT_FALSE(c().modalGuardar->activeSelf());
    EXPECT_TRUE(c().modalSalir->activeSelf());
    // Page 4 kept its answers, so one press is enough to open the dialog again.
    adelante();
    EXPECT_TRUE(c().modalGuardar->activeSelf());
    h.tap("BotonConfirmar");
    // The confirm button has already made this call; the direct one checks that a repeat doesn't
    // disturb the ending.
    c().TerminarActividad();
    h.advance(1.1);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    EXPECT_EQ(ResultadosController::puntos, 1000);
    EXPECT_EQ(ResultadosController::actividad, TorreScrollControl::kActividad);
    EXPECT_EQ(SubmenuController::ultimaActividad, TorreScrollControl::kActividad);
}

}  // namespace
}  // namespace ondrel
