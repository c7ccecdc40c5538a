// What I prefer: the arrows by page and answer, the pair's one choice, one
// page per arrow tap with `fase` naming the page shown, and the pair keys.
#include "activities/selfesteem/prefiero/prefiero_controller.h"

#include <string>

#include "activities/selfesteem/cuestionario_comun/cuestionario_fixture.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/refused_key.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/snap_strip.h"

namespace ondrel {
namespace {

// The constructor loads the scene before it looks up the controller, so each test starts on a
// freshly built page 1 with `c` already set.
class PrefieroControllerTest : public CuestionarioFixture {
protected:
    PrefieroControllerTest() {
        h.load("Autoestima_Prefiero");
        c = &component<PrefieroController>("Cuestionario");
    }
    // An arrow counts as usable when its image takes raycasts, which is what decides whether a tap
    // reaches it.
    bool hit(const char* f) { return h.obj(f).getComponent<engine::Image>()->raycastTarget; }
    // Calls the controller directly, so a picture can be chosen whatever page is shown. Pictures
    // count from 0 across the pairs: pair k owns 2k and 2k + 1, so 7 is the second picture of pair
    // 3.
    void elegir(int i) { c->Seleccionar(h.obj("Imagen" + std::to_string(i))); }
    engine::SnapStrip& strip() { return *h.obj("Paginas").getComponent<engine::SnapStrip>(); }
    PrefieroController* c = nullptr;
};

// Each row gives a page, whether its pair is answered, and the expected state of both arrows.
// Forward needs an answer on the current page and a page after it; back needs a page before it.
TEST_F(PrefieroControllerTest, ArrowsFollowThePageAndWhetherItsPairIsAnswered) {
    struct Caso {
        int fase;
        bool respondida;
        bool atras, adelante;
    };
    const Caso casos[] = {
        {0, false, false, false}, {0, true, false, true}, {1, false, true, false}, {1, true, true, true},
        {3, false, true, false},  {5, true, true, true},  {6, true, true, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fase);
        c->fase = k.fase;
        // Every other pair is marked answered, so an arrow that looked at the wrong page's answer
        // would give itself away in the rows with `false`. Page 6 holds the text field and has no
        // entry in the array, hence the bound check.
        c->iteracionRespondida.fill(true);
        if (k.fase < PrefieroController::kPares) c->iteracionRespondida[static_cast<size_t>(k.fase)] = k.respondida;
        if (k.fase > 1) {  // back is left as it was on pages 3 to 7: as reached from page 2
            c->fase = 1;
            c->ActualizarFlechas();
            c->fase = k.fase;
        }
        c->ActualizarFlechas();
        // A frame passes before the arrows are read, so that the animator has taken up the state
        // just asked for.
        h.step();
        EXPECT_EQ(hit("FlechaAtras"), k.atras);
        EXPECT_EQ(hit("FlechaAdelante"), k.adelante);
        EXPECT_EQ(h.animState("FlechaAdelante"), k.adelante ? "Habilitar" : "Deshabilitar");
    }
}

// Picture 0 opens the forward arrow, picture 1 takes the choice over while the pair stays
// answered, and picture 1 again clears the pair and closes the arrow.
TEST_F(PrefieroControllerTest, AChoiceMovesWithinItsPairAndASecondTapLeavesThePairOpen) {
    EXPECT_FALSE(hit("FlechaAdelante"));
    elegir(0);
    EXPECT_TRUE(hit("FlechaAdelante"));
    elegir(1);
    EXPECT_FALSE(c->seleccionado[0]);
    EXPECT_TRUE(c->seleccionado[1]);
    EXPECT_EQ(h.animState("Imagen0"), "Deseleccionar");
    EXPECT_TRUE(c->iteracionRespondida[0]);
    elegir(1);
    EXPECT_FALSE(c->iteracionRespondida[0]);
    EXPECT_FALSE(hit("FlechaAdelante"));
    c->Seleccionar(h.obj("FlechaAtras"));  // another name only refreshes the arrows
    // Choosing 0 and then 1 plays the select sound twice, and clearing 1 plays the tick once. The
    // call with the arrow's name adds neither.
    EXPECT_EQ(played("positivo1"), 2);
    EXPECT_EQ(played("tick"), 1);
}

TEST_F(PrefieroControllerTest, EachArrowTapMovesOnePageAndFaseStaysOnThePageShown) {
    // The answers are written straight into the array, past `Seleccionar`, so the arrows have to
    // be refreshed by hand before the first tap.
    for (int k = 0; k < PrefieroController::kPares; ++k) c->iteracionRespondida[static_cast<size_t>(k)] = true;
    c->ActualizarFlechas();
    h.step();
    h.tap("FlechaAdelante");
    h.tap("FlechaAdelante");  // while it glides: no second page
    // Half a second lets the glide end. Two taps went in and `fase` is 1, so the second was
    // dropped and not queued.
    h.advance(0.5);
    EXPECT_EQ(c->fase, 1);
    for (int i = 0; i < 10; ++i) {  // more taps than pages
        h.tap("FlechaAdelante");
        h.advance(0.5);
    }
    // From page 1 five of the ten taps are enough to reach 6; the other five find the forward
    // arrow closed and must change nothing.
    EXPECT_EQ(c->fase, 6);
    EXPECT_EQ(strip().currentPanel(), 6);
    EXPECT_EQ(h.label("TextoFase"), "7/7");
    for (int i = 0; i < 10; ++i) {
        h.tap("FlechaAtras");
        h.advance(0.5);
    }
    EXPECT_EQ(c->fase, 0);
    EXPECT_EQ(strip().currentPanel(), 0);
    // Called past the arrow, the move itself must refuse on the first page and leave `fase` at 0,
    // not at -1.
    EXPECT_FALSE(c->MoverHaciaIzquierda());
    EXPECT_EQ(c->fase, 0);
    h.drag("Paginas", {-500, 0});  // swipes do not turn the pages
    h.advance(0.5);
    EXPECT_EQ(strip().currentPanel(), 0);
}

TEST_F(PrefieroControllerTest, EachPairKeyHoldsWhetherItsFirstPictureWasChosen) {
    // One picture from each pair, in pair order. An even number is the pair's first picture and is
    // stored as 1, an odd one is the second and is stored as 0: 1, 2, 4, 7, 9, 10 give 0, 1, 1, 0,
    // 0, 1.
    for (int i : {1, 2, 4, 7, 9, 10}) elegir(i);
    escribir("Nadar <b>ñ</b>");
    c->SeleccionarContinuar();
    // Ample time for the summary lines to be filled in before they are read.
    h.advance(10);
    EXPECT_EQ(h.label("Linea2"), "Estar en la biblioteca que salir al patio");
    // The summary escapes the markup so that the tags show as plain characters, while the stored
    // text further down keeps exactly what was typed.
    EXPECT_EQ(h.label("Linea7"), engine::escapeRichText("Nadar <b>ñ</b>"));  // shown as typed
    c->SelectTerminar();
    // The second call stands for a double tap on finish; the log count of 1 below shows that the
    // answers were not saved twice.
    c->SelectTerminar();
    auto& prefs = engine::PrefsStore::current();
    const int esperado[] = {0, 1, 1, 0, 0, 1};
    // The default of -1 separates a key that was not written from a stored 0.
    for (size_t k = 0; k < PrefieroController::kPares; ++k)
        EXPECT_EQ(prefs.getInt(PrefieroController::pares()[k].clave, -1), esperado[k]) << k;
    EXPECT_EQ(prefs.getString("OtraPreferencia"), "Nadar <b>ñ</b>");
    EXPECT_EQ(h.log().count("EstarEnLaBiblioteca/SalirAlPatio 1"), 1);
    h.advance(1.2);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    EXPECT_EQ(ResultadosController::actividad, 2);
}

// The six pair keys and the typed text are one save: when the text cannot
// be written, every pair keeps its earlier value.
TEST_F(PrefieroControllerTest, TheAnswersAreSavedAllOrNone) {
    auto& prefs = engine::PrefsStore::current();
    // The earlier values are all 0 and the choices below are all first pictures, which would store
    // 1, so a single pair that slipped through would show.
    for (const auto& p : PrefieroController::pares()) prefs.setInt(p.clave, 0);
    prefs.setString("OtraPreferencia", "antes");
    // The refusal starts after "antes" is stored; set any sooner, it would block the test's own
    // preparation.
    engine::testing::refuseWritesOf("OtraPreferencia");
    for (int i : {0, 2, 4, 6, 8, 10}) elegir(i);
    escribir("Nadar");
    c->SeleccionarContinuar();
    h.advance(10);
    c->SelectTerminar();
    for (const auto& p : PrefieroController::pares()) EXPECT_EQ(prefs.getInt(p.clave, -1), 0) << p.clave;
    EXPECT_EQ(prefs.getString("OtraPreferencia"), "antes");
    EXPECT_FALSE(h.log().contains("Respuestas guardadas"));
    // A failed save does not hold the child on the page: the run still goes on to the results.
    h.advance(1.2);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
}

}  // namespace
}  // namespace ondrel
