// The picture questionnaires: the answer keys and the summary for chosen
// pictures and typed text, one typing chain whatever the taps on back and
// continue, a finish that runs once, the page counter and arrows.
#include "activities/selfesteem/cuestionario/cuestionario_scroll.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "activities/selfesteem/cuestionario_comun/cuestionario_fixture.h"
#include "activities/selfesteem/cuestionario_comun/cuestionario_mundo.h"
#include "core/actividad/actividad.h"
#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/script/layout_check.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/refused_key.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {
namespace {

class CuestionarioScrollTest : public CuestionarioFixture {
protected:
    // Throws instead of using an EXPECT because a reference must be returned. That reference holds
    // only until the next scene load, so a test that opens a second questionnaire must take the
    // new one.
    CuestionarioScroll& abrir(const std::string& escena) {
        h.load(escena);
        auto* c = h.obj("Cuestionario").getComponent<CuestionarioScroll>();
        if (!c) throw std::runtime_error("no questionnaire in " + escena);
        return *c;
    }
    // The set hands the pictures over in ascending order, whatever order they were listed in.
    // Seleccionar toggles, so passing a picture that is already chosen clears it.
    void elegir(CuestionarioScroll& c, const std::set<int>& imagenes) {
        for (int k : imagenes) c.Seleccionar(h.obj("Imagen" + std::to_string(k)));
    }
    // The summary once every line is typed: the labels in order, up to the
    // first empty one.
    std::vector<std::string> resumen(int segundos = 12) {
        // The time must cover the camera's move and the typing of every line. Too short a wait
        // gives a missing or half-typed last line, which is why the test with twenty lines passes
        // 30.
        h.advance(segundos);
        return lineasResumen();
    }
};

TEST_F(CuestionarioScrollTest, FinishStoresEveryPictureKeyAsZeroOrOneAndTheTextAsTyped) {
    struct Caso {
        const char* escena;
        std::set<int> elegidas;
        std::string texto;
        std::vector<std::string> resumen;
    };
    // The numbers are picture indexes, so {1, 5} gives "Hacer dibujos" and then "Leer". Only the
    // first questionnaire puts a prefix before the typed text. The texts include markup, accented
    // letters and three spaces, which count as an answer because the field is not empty.
    const Caso casos[] = {
        {"Autoestima_MeGusta", {1, 5}, "Piñatas <b>", {"Hacer dibujos", "Leer", "Tema favorito: Piñatas <b>"}},
        {"Autoestima_MeGusta", {}, "Fútbol", {"Tema favorito: Fútbol"}},
        {"Autoestima_MeResultaDificil", {0, 7}, "Esperar", {"Escribir", "Comprender y entender chistes", "Esperar"}},
        {"Autoestima_MeResultaDificil", {3}, "x", {"Seguir reglas en la escuela", "x"}},
        {"Autoestima_Habilidades", {}, "   ", {"   "}},
        {"Autoestima_Habilidades",
         {0, 3, 18},
         "Cantar",
         {"Leer libros", "Tocar un instrumento musical", "Jugar deportes", "Cantar"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.escena) + " " + k.texto);
        CuestionarioScroll& c = abrir(k.escena);
        elegir(c, k.elegidas);
        escribir(k.texto);
        c.SeleccionarContinuar();
        EXPECT_EQ(resumen(), k.resumen);
        c.SelectTerminar();
        auto& prefs = engine::PrefsStore::current();
        // The default of -1 separates a key that was never written from a stored 0: pictures left
        // unchosen must be saved as 0, not skipped.
        for (size_t i = 0; i < c.datos->imagenes.size(); ++i)
            EXPECT_EQ(prefs.getInt(c.datos->imagenes[i].clave, -1), k.elegidas.count(static_cast<int>(i)) ? 1 : 0)
                << c.datos->imagenes[i].clave;
        EXPECT_EQ(prefs.getString(c.datos->claveTexto, "?"), k.texto);
        // The log says the save happened, never what the child typed.
        EXPECT_EQ(h.log().count(" claves: "), 1);
        // Short texts and texts with spaces are left out because they could turn up in a log line
        // by chance, as "x" might. "Fútbol", "Esperar" and "Cantar" are the ones checked.
        if (k.texto.size() > 3 && k.texto.find(' ') == std::string::npos) {
            EXPECT_FALSE(h.log().contains(k.texto)) << "the typed answer is in the log";
        }
        // Cleared so that the next case counts its own save and not this one's as well.
        h.log().clear();
        // Copied now because the scene change in the next step destroys the component that c
        // refers to.
        const int actividad = c.datos->actividad;
        h.advance(1.2);  // the questionnaire is gone
        EXPECT_EQ(h.app().activeSceneName(), "Resultados");
        EXPECT_EQ(ResultadosController::actividad, actividad);
        EXPECT_EQ(ResultadosController::apartado, 0);
        EXPECT_EQ(ResultadosController::puntos, 1000);
    }
}

// A questionnaire's answers are one save: when the last key cannot be
// written, every answer keeps its earlier value, and the results still open.
TEST_F(CuestionarioScrollTest, TheAnswersAreSavedAllOrNone) {
    for (const char* escena : {"Autoestima_MeGusta", "Autoestima_Habilidades"}) {
        SCOPED_TRACE(escena);
        CuestionarioScroll& c = abrir(escena);
        auto& prefs = engine::PrefsStore::current();
        // Known earlier values make a partial save visible: pictures 0 to 2 would read 1 instead
        // of 0 if their writes survived the refused text.
        for (const auto& img : c.datos->imagenes) prefs.setInt(img.clave, 0);
        prefs.setString(c.datos->claveTexto, "antes");
        // Refusing the text key lets the picture writes go ahead first, so the test covers undoing
        // them and not just a batch that fails at its start.
        engine::testing::refuseWritesOf(c.datos->claveTexto);
        elegir(c, {0, 1, 2});
        escribir("Nadar");
        c.SeleccionarContinuar();
        resumen();
        c.SelectTerminar();
        for (const auto& img : c.datos->imagenes) EXPECT_EQ(prefs.getInt(img.clave, -1), 0) << img.clave;
        EXPECT_EQ(prefs.getString(c.datos->claveTexto), "antes");
        EXPECT_FALSE(h.log().contains("Respuestas guardadas"));
        h.advance(1.2);
        EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    }
}

TEST_F(CuestionarioScrollTest, AllChosenFillTheLinesInPictureOrderWithTheTextLastInCyan) {
    CuestionarioScroll& c = abrir("Autoestima_Habilidades");
    std::set<int> todas;
    for (int k = 18; k >= 0; --k) todas.insert(k);
    elegir(c, todas);
    escribir("Cantar");
    c.SeleccionarContinuar();
    // Nineteen pictures and the typed text make twenty lines, which need more than the default
    // wait.
    const std::vector<std::string> r = resumen(30);
    ASSERT_EQ(r.size(), 20u);
    for (size_t i = 0; i < 19; ++i) EXPECT_EQ(r[i], c.datos->imagenes[i].linea);
    EXPECT_EQ(r[19], "Cantar");
    EXPECT_EQ(c.textoResultado[19]->color, engine::Color::bytes(0, 255, 255, 255));
    EXPECT_EQ(c.textoResultado[0]->color, engine::Color::bytes(255, 255, 255, 255));
}

// An answer typed to the field's limit as one word of wide letters, every
// picture chosen: each summary line shows its text whole in its box, at a
// size a child reads, no word broken; in two columns the answer takes the
// width of both, so the word stays whole on one line.
TEST_F(CuestionarioScrollTest, AnAnswerAtItsLimitInWideLettersShowsWholeInTheSummary) {
    const std::string anchas(autoestima::kLimiteRespuesta, 'W');
    for (const char* escena : {"Autoestima_MeGusta", "Autoestima_MeResultaDificil", "Autoestima_Habilidades"}) {
        SCOPED_TRACE(escena);
        CuestionarioScroll& c = abrir(escena);
        std::set<int> todas;
        for (int k = 0; k < static_cast<int>(c.datos->imagenes.size()); ++k) todas.insert(k);
        elegir(c, todas);
        escribir(anchas);
        c.SeleccionarContinuar();
        h.advance(30);
        const std::string prefijo = c.datos->prefijoTexto;
        const std::string respuesta = prefijo + anchas;
        // The answer's line is looked up by its text, so the check does not depend on which label
        // the summary gives it.
        const auto linea = std::find_if(c.textoResultado.begin(), c.textoResultado.end(),
                                        [&](const auto& l) { return l->text == respuesta; });
        ASSERT_NE(linea, c.textoResultado.end());
        // Without a prefix the answer is a single word and has to fit on one line. With one, the
        // space before the answer is a place where the line may wrap.
        if (prefijo.empty()) {
            EXPECT_EQ((*linea)->layout().lines.size(), 1u);
        }
        const engine::LayoutCheck check{{},
                                        {engine::LayoutRule::TextFit, engine::LayoutRule::WordBroken,
                                         engine::LayoutRule::TextTooSmall, engine::LayoutRule::TextOffScreen}};
        for (const engine::LayoutFault& f : engine::checkLayout(h.app(), check)) ADD_FAILURE() << engine::describe(f);
    }
}

TEST_F(CuestionarioScrollTest, BackAndContinueOrTwoContinuesTypeOneChain) {
    struct Caso {
        const char* donde;
        void (*taps)(CuestionarioScroll&, engine::Harness&);
    };
    // Each case ends with a continue, so the final summary is the same for all three. They differ
    // in when the back tap lands: not at all, 0.2 s after the first continue, or 0.7 s after it,
    // with a line part-typed.
    const Caso casos[] = {
        {"continue twice",
         [](CuestionarioScroll& c, engine::Harness&) {
             c.SeleccionarContinuar();
             c.SeleccionarContinuar();
         }},
        {"back within the start, then continue",
         [](CuestionarioScroll& c, engine::Harness& h) {
             c.SeleccionarContinuar();
             h.advance(0.2);
             c.OcultarResultados();
             c.SeleccionarContinuar();
         }},
        {"back while a line types, then continue",
         [](CuestionarioScroll& c, engine::Harness& h) {
             c.SeleccionarContinuar();
             h.advance(0.7);
             c.OcultarResultados();
             h.advance(0.1);
             c.SeleccionarContinuar();
         }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.donde);
        CuestionarioScroll& c = abrir("Autoestima_MeGusta");
        elegir(c, {1, 5});
        escribir("Leer");
        k.taps(c, h);
        const std::vector<std::string> final{"Hacer dibujos", "Leer", "Tema favorito: Leer"};
        // Two chains running together would leave two labels part-typed in the same frame and give
        // 2. A result of 0 would mean that no typing was seen, so the 300 frames have to be
        // stepped before resumen() lets the time pass.
        EXPECT_EQ(masEscribiendo(final, 300), 1);
        EXPECT_EQ(resumen(), final);
        EXPECT_EQ(c.c, 2);
        EXPECT_FLOAT_EQ(c.camara->transform.localPosition.y, CuestionarioScroll::kAlturaResumen);
    }
}

TEST_F(CuestionarioScrollTest, FinishRunsOnceAndLeavingEarlyStoresNothing) {
    CuestionarioScroll& c = abrir("Autoestima_MeGusta");
    elegir(c, {1});
    escribir("Leer");
    c.SeleccionarContinuar();
    h.advance(1);
    c.SelectTerminar();
    // Picture 2 is toggled between the two finishes so that a second save would show: its stored 0
    // would turn into 1.
    elegir(c, {2});
    c.SelectTerminar();
    auto& prefs = engine::PrefsStore::current();
    EXPECT_EQ(prefs.getInt("ComerMucho", -1), 0);
    EXPECT_EQ(prefs.getInt("HacerDibujos", -1), 1);

    CuestionarioScroll& otra = abrir("Autoestima_MeResultaDificil");
    elegir(otra, {0});
    escribir("Esperar");
    otra.SeleccionarContinuar();
    h.advance(2);
    // Leaves by loading another scene, without SelectTerminar. The defaults read back below, -1
    // and "?", show that the answers were never written, even though the summary was already on
    // its way.
    h.app().loadScene("SubmenuAutoestima");
    h.step(2);
    EXPECT_EQ(prefs.getInt("Escribir", -1), -1);
    EXPECT_EQ(prefs.getString("OtraDificultad", "?"), "?");
}

TEST_F(CuestionarioScrollTest, ContinueWithAnEmptyFieldOnlyBlinks) {
    CuestionarioScroll& c = abrir("Autoestima_MeGusta");
    EXPECT_FALSE(c.botonContinuar->interactable());
    // Typing and clearing go through the field's change event, so this covers the button following
    // the text in both directions.
    escribir("a");
    EXPECT_TRUE(c.botonContinuar->interactable());
    escribir("");
    EXPECT_FALSE(c.botonContinuar->interactable());
    // Called directly, since the disabled button would not pass on a tap. The method has to refuse
    // an empty field by itself: the camera stays at 0 and no line starts typing.
    c.SeleccionarContinuar();
    h.advance(1);
    EXPECT_EQ(h.animState("InputText"), "Blink");
    EXPECT_FLOAT_EQ(c.camara->transform.localPosition.y, 0);
    EXPECT_EQ(h.label("Linea1"), "");
}

TEST_F(CuestionarioScrollTest, CounterAndArrowsFollowTheStripAlsoWhileItMoves) {
    struct Caso {
        const char* escena;
        int paginas;
    };
    // The page counts are the pictures plus the text page: 7 + 1, 8 + 1 and 19 + 1.
    for (const Caso& k :
         {Caso{"Autoestima_MeGusta", 8}, Caso{"Autoestima_MeResultaDificil", 9}, Caso{"Autoestima_Habilidades", 20}}) {
        SCOPED_TRACE(k.escena);
        CuestionarioScroll& c = abrir(k.escena);
        // An arrow is switched off by turning off its image's raycastTarget, so this flag tells
        // whether it can be tapped.
        auto hit = [this](const char* f) { return h.obj(f).getComponent<engine::Image>()->raycastTarget; };
        auto pagina = [&k](int n) { return std::to_string(n) + "/" + std::to_string(k.paginas); };
        EXPECT_EQ(h.label("TextoFase"), pagina(1));
        EXPECT_FALSE(hit("FlechaAtras"));
        EXPECT_TRUE(hit("FlechaAdelante"));
        // After two frames the strip is still gliding, yet the counter must already read 2 and the
        // back arrow must be on: they follow the target page, not the end of the movement.
        c.strip->nextPanel();
        h.step(2);
        EXPECT_TRUE(c.strip->gliding());
        EXPECT_EQ(h.label("TextoFase"), pagina(2));
        EXPECT_TRUE(hit("FlechaAtras"));
        // Panels count from 0 and the label from 1, so panel 7 of the first questionnaire reads
        // "8/8".
        c.strip->goToPanel(k.paginas - 1);
        h.advance(0.5);
        EXPECT_EQ(h.label("TextoFase"), pagina(k.paginas));
        EXPECT_FALSE(hit("FlechaAdelante"));
    }
}

// "Toca las imágenes..." is the pictures' instruction: the last page, which
// asks for typed text, does not show it, and the pictures' pages show it again.
TEST_F(CuestionarioScrollTest, ThePicturesInstructionShowsOnTheirPagesOnly) {
    for (const char* escena : {"Autoestima_MeGusta", "Autoestima_MeResultaDificil", "Autoestima_Habilidades"}) {
        SCOPED_TRACE(escena);
        CuestionarioScroll& c = abrir(escena);
        h.step();
        const engine::Object& instruccion = h.obj("Instruccion");
        EXPECT_TRUE(instruccion.activeInHierarchy());
        // rfind with start position 0 can match only at the beginning, so this tests the prefix
        // and leaves the rest of the instruction free to change.
        EXPECT_EQ(h.label("Instruccion").rfind("Toca las imágenes", 0), 0u);
        // The last panel is the text page. Going back one panel lands on the last picture, where
        // the instruction has to return.
        c.strip->goToPanel(c.datos->paginas - 1);
        h.advance(0.5);
        EXPECT_FALSE(instruccion.activeInHierarchy());
        c.strip->previousPanel();
        h.advance(0.5);
        EXPECT_TRUE(instruccion.activeInHierarchy());
    }
}

// On an upright screen the title band keeps the height it has on a wide
// one: the area's colour fills no more rows of the painted frame than the
// band (60 px at 800 wide), not the third of the screen above it.
TEST_F(CuestionarioScrollTest, OnAnUprightScreenTheTitleBandStaysABand) {
    auto renderer = engine::Renderer::openOffscreen(800, 1280);
    ASSERT_TRUE(renderer);
    engine::installRenderSystem(h.app(), *renderer);
    abrir("Autoestima_Habilidades");
    h.advance(1);
    renderer->paintPending();
    const auto columna = renderer->readPixels({700, 0, 1, 1280});  // right of the leave button, left of the counter
    ASSERT_TRUE(columna);
    const engine::Color area = actividad::color::autoestima;
    int filas = 0;
    // Counts the rows of the one-pixel column that match the area's colour. The small tolerance on
    // each channel absorbs rounding in the painted frame.
    for (int y = 0; y < columna->height(); ++y) {
        const engine::Color c = columna->getPixel(0, y);
        filas += std::abs(c.r - area.r) < 0.02f && std::abs(c.g - area.g) < 0.02f && std::abs(c.b - area.b) < 0.02f;
    }
    // The lower bound catches a band that is missing or painted in another colour, which the upper
    // bound alone would let through.
    EXPECT_GT(filas, 40);
    EXPECT_LE(filas, 64);
    // The screen size is set through a static call and would carry over to later tests, so it is
    // put back to a wide one.
    engine::Screen::setSize(1280, 720);
}

TEST_F(CuestionarioScrollTest, PicturesToggleByNameAndOtherNamesAreIgnored) {
    CuestionarioScroll& c = abrir("Autoestima_MeGusta");
    c.Seleccionar(h.obj("Imagen3"));
    c.Seleccionar(h.obj("Imagen3"));
    // An arrow's name is not of the form "Imagen<k>", so this call must change no flag and play no
    // sound. The counts below stay at one for choosing and one for clearing.
    c.Seleccionar(h.obj("FlechaAtras"));
    EXPECT_EQ(c.seleccionado, std::vector<bool>(7, false));
    EXPECT_EQ(h.animState("Imagen3"), "Deseleccionar");
    EXPECT_EQ(played("positivo1"), 1);
    EXPECT_EQ(played("tick"), 1);
}

TEST_F(CuestionarioScrollTest, TooFewSummaryLinesAreLoggedAndTypeNothingPastTheEnd) {
    h.load("Autoestima_MeGusta");
    // The loaded scene only supplies "Imagen0" to tap. The component under test sits on a bare
    // object with no summary lines, while its seven pictures and the text call for eight.
    engine::Object& o = h.app().createObject("Suelto");
    auto& c = o.addComponent<AutoestimaMeGustaScroll>();
    h.step();
    EXPECT_TRUE(h.log().contains("textoResultado tiene 0 de 8"));
    c.Seleccionar(h.obj("Imagen0"));
    c.MostrarResultados();
    h.advance(2);
    EXPECT_EQ(c.c, 1);
}

}  // namespace
}  // namespace ondrel
