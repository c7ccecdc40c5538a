// The earlier paged my-skills screen: how a marked picture looks and
// sounds, the summary on the content view's second page, one typing chain
// whatever the taps on back and continue, the counter and page buttons,
// and the tap blocker while the pictures turn.
#include "activities/selfesteem/dev/autoestima_mis_habilidades_son_scroll.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "activities/selfesteem/dev/dev_habilidades_fixture.h"
#include "core/actividad/actividad.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

// Opens the paged screen and drives its controller, mostly by direct calls. Each abrir() loads the
// scene again, so a table row starts with nothing marked and must use the reference it has just
// been given.
class DevHabilidadesPaginasTest : public DevHabilidadesFixture {
protected:
    AutoestimaMisHabilidadesSonScroll& abrir() {
        h.load("Dev_HabilidadesPaginas");
        return component<AutoestimaMisHabilidadesSonScroll>("Paginas");
    }
    // A set holds no repeats, which matters because Seleccionar() toggles: the same number twice
    // would leave the picture unmarked. It also marks in rising order.
    void elegir(AutoestimaMisHabilidadesSonScroll& c, const std::set<int>& imagenes) {
        for (int k : imagenes) c.Seleccionar(h.obj("Imagen" + std::to_string(k)));
    }
    // Steps until the content view has stopped turning.
    void esperarGiro(AutoestimaMisHabilidadesSonScroll& c) {
        // The limit of 300 steps keeps a view that never settles from hanging the test.
        for (int i = 0; i < 300 && c.ScrollContenido->isScrolling; ++i) h.step();
    }
};

TEST_F(DevHabilidadesPaginasTest, MarkingGrowsTheCardLightsTheFrameAndBoldsTheCaptionAndUnmarkingUndoesIt) {
    // The feedback level is stored before the scene loads and differs from 1, so the two volumes
    // in the table show which sound follows it.
    engine::PrefsStore::current().setFloat("VolumenRetroalimentacion", 0.2f);
    auto& c = abrir();
    engine::Object& imagen = h.obj("Imagen3");
    struct Paso {
        bool elegida;
        float escala;
        engine::Color marco;
        const char* clip;
        float volumen;  // sel keeps its own level, des follows the channel
    };
    // Both steps act on the same picture in one scene, so the second call must undo exactly what
    // the first did.
    const Paso pasos[] = {{true, 1.05f, engine::Color::bytes(0, 200, 250), "positivo1", 1},
                          {false, 1, engine::Color::bytes(100, 100, 100), "tick", 0.2f}};
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.elegida);
        const size_t antes = h.sounds().size();
        c.Seleccionar(imagen);
        EXPECT_EQ(c.seleccionado[3], p.elegida);
        // The count next to the check of index 3 shows that no other picture was marked along with
        // it.
        EXPECT_EQ(std::count(c.seleccionado.begin(), c.seleccionado.end(), true), p.elegida ? 1 : 0);
        const engine::Vec3 s = imagen.parent()->parent()->transform.localScale;
        EXPECT_FLOAT_EQ(s.x, p.escala);
        EXPECT_FLOAT_EQ(s.y, p.escala);
        EXPECT_FLOAT_EQ(s.z, p.escala);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(imagen.child(i)->getComponent<engine::Image>()->color, p.marco) << i;
        EXPECT_EQ(imagen.childByName("Texto")->getComponent<engine::Text>()->bold, p.elegida);
        ASSERT_EQ(h.sounds().size(), antes + 1);
        EXPECT_EQ(h.sounds().back().clip, p.clip);
        EXPECT_FLOAT_EQ(h.sounds().back().volumeScale, p.volumen);
    }
    // A name that is not Imagen plus a number in range must leave the marks untouched.
    c.Seleccionar(h.obj("Tarjeta"));  // not a picture
    EXPECT_EQ(std::count(c.seleccionado.begin(), c.seleccionado.end(), true), 0);
    c.CambiarIteracion();
    EXPECT_EQ(h.sounds().back().clip, "pagina");
    EXPECT_FLOAT_EQ(h.sounds().back().volumeScale, 0.6f);
}

TEST_F(DevHabilidadesPaginasTest, ContinueTurnsToTheSummaryWithTheChosenSkillsInOrderAndTheTextLastInCyan) {
    // A copy of the 19 skill texts; with the typed line added below it is the fullest summary, 20
    // lines.
    std::vector<std::string> todas(AutoestimaMisHabilidadesSonScroll::lineas().begin(),
                                   AutoestimaMisHabilidadesSonScroll::lineas().end());
    std::set<int> cadaUna;
    for (int k = 0; k < 19; ++k) cadaUna.insert(k);
    todas.push_back("Otra habilidad: ñ");
    struct Caso {
        std::set<int> imagenes;
        std::string texto;
        std::vector<std::string> resumen;
    };
    // The rows cover text with tag characters, which must appear as typed, a text of three spaces,
    // which still counts as text, and every picture at once with a letter of more than one byte.
    const Caso casos[] = {
        {{0, 7, 11},
         "Piñata <b>",
         {"Leer libros", "Resolver problemas mátematicos", "Construir con bloques", "Otra habilidad: Piñata <b>"}},
        {{}, "   ", {"Otra habilidad:    "}},
        {cadaUna, "ñ", todas},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto);
        auto& c = abrir();
        elegir(c, k.imagenes);
        escribir(k.texto);
        c.SeleccionarContinuar();
        // The selected index is already 1 right after the call, before any frame has run.
        EXPECT_EQ(c.ScrollContenido->CurrentSelectedIndex(), 1);
        // One wait serves all rows, so it has to outlast the 20-line summary with its pauses.
        h.advance(40);
        EXPECT_EQ(lineasResumen(), k.resumen);
        const size_t n = k.resumen.size();
        for (size_t i = 1; i <= n; ++i)
            EXPECT_EQ(h.obj("Linea" + std::to_string(i)).getComponent<engine::Text>()->color,
                      i == n ? engine::Color::bytes(0, 255, 255) : engine::Color::white())
                << i;
    }
}

TEST_F(DevHabilidadesPaginasTest, ATapOnTheSummaryCompletesTheLineSilentlyAndTheNextStartsAFrameLater) {
    auto& c = abrir();
    elegir(c, {0, 1});
    escribir("Nadar");
    c.SeleccionarContinuar();
    // Typing can begin while the view still turns, so the turn is waited out before the summary is
    // tapped.
    esperarGiro(c);
    while (h.label("Linea1").size() < 3) h.step();
    // Taken with the first line part-way through. The count must be the same at the end, so
    // neither the skip nor the first letter of the next line may add a sound.
    const size_t sonidos = h.sounds().size();
    h.tap("ToqueResumen");  // down, then up and click in the next frame
    EXPECT_EQ(h.label("Linea1"), "Leer libros");
    EXPECT_EQ(h.label("Linea2"), "");
    h.step();
    EXPECT_EQ(h.label("Linea2"), "");  // the next line's first frame shows it empty
    h.step();
    EXPECT_EQ(h.label("Linea2"), "P");
    EXPECT_EQ(h.sounds().size(), sonidos);
}

// Each row presses continue and back in a different rhythm, then expects the same three lines,
// written by a single chain.
TEST_F(DevHabilidadesPaginasTest, BackAndContinueOrTwoContinuesTypeOneChain) {
    struct Caso {
        const char* donde;
        void (*taps)(AutoestimaMisHabilidadesSonScroll&, engine::Harness&);
    };
    const Caso casos[] = {
        {"continue twice",
         [](AutoestimaMisHabilidadesSonScroll& c, engine::Harness&) {
             // No frame passes between the two calls, so the second meets a summary that is still
             // waiting for its half-second start.
             c.SeleccionarContinuar();
             c.SeleccionarContinuar();
         }},
        {"back while the view still turns: ignored",
         [](AutoestimaMisHabilidadesSonScroll& c, engine::Harness& h) {
             c.SeleccionarContinuar();
             // After two frames the view is still turning, so back is refused and the summary goes
             // on as if it had not been pressed.
             h.step(2);
             c.OcultarResultados();
         }},
        {"back while a line types, then continue",
         [](AutoestimaMisHabilidadesSonScroll& c, engine::Harness& h) {
             c.SeleccionarContinuar();
             // 0.7 s lies past the 0.5 s start delay, so back interrupts a line being typed and
             // not just a pending start.
             h.advance(0.7);
             c.OcultarResultados();
             // Continue would be refused during the turn back. The wait is written out here
             // because a lambda turned into a plain function pointer cannot capture the fixture to
             // call esperarGiro().
             for (int i = 0; i < 300 && c.ScrollContenido->isScrolling; ++i) h.step();
             h.advance(0.2);
             c.SeleccionarContinuar();
         }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.donde);
        auto& c = abrir();
        elegir(c, {1, 5});
        escribir("Leer");
        k.taps(c, h);
        const std::vector<std::string> final{"Pintar arte", "Ser ordenado", "Otra habilidad: Leer"};
        EXPECT_EQ(masEscribiendo(final, 200), 1);
        EXPECT_EQ(lineasResumen(), final);
        // Two pictures moved the counter to 2, and the text's line leaves it there; a second chain
        // running alongside would push it further.
        EXPECT_EQ(c.c, 2);
        EXPECT_EQ(c.ScrollContenido->CurrentSelectedIndex(), 1);
    }
}

TEST_F(DevHabilidadesPaginasTest, CounterAndPageButtonsFollowThePageIndicator) {
    auto& c = abrir();
    struct Paso {
        int pagina;
        const char* contador;
        bool atras, adelante;
    };
    // The steps run in order on one view: both ends are reached and left again, so each button is
    // seen going off and coming back on.
    const Paso pasos[] = {{0, "1/20", false, true},   {1, "2/20", true, true},   {18, "19/20", true, true},
                          {19, "20/20", true, false}, {18, "19/20", true, true}, {0, "1/20", false, true}};
    auto& vista = component<actividad::PagedScrollRect>("Paginas");
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.pagina);
        vista.ScrollTo(p.pagina);
        for (int i = 0; i < 300 && vista.isScrolling; ++i) h.step();
        // The counter and buttons are refreshed in fixedUpdate(), so a little time has to pass
        // after the view stops before they are read.
        h.step(2);
        EXPECT_EQ(c.fase, p.pagina);
        EXPECT_EQ(h.label("TextoFase"), p.contador);
        EXPECT_EQ(c.botonAtras->interactable(), p.atras);
        EXPECT_EQ(c.botonAdelante->interactable(), p.adelante);
    }
}

TEST_F(DevHabilidadesPaginasTest, TheBlockerTakesTapsOnlyWhileThePicturesTurn) {
    auto& c = abrir();
    EXPECT_EQ(h.app().targetFrameRate(), 30);
    EXPECT_FALSE(c.bloquearInputs->raycastTarget);
    h.tap("BotonAdelante");
    // The tap starts the turn, but the blocker changes only when update() next copies the view's
    // state.
    h.step();
    EXPECT_TRUE(c.scrolling);
    EXPECT_TRUE(c.bloquearInputs->raycastTarget);
    // Two seconds are enough for the turn to end; the blocker must then let taps through and the
    // counter show the second page.
    h.advance(2);
    EXPECT_FALSE(c.bloquearInputs->raycastTarget);
    EXPECT_EQ(h.label("TextoFase"), "2/20");
}

}  // namespace
}  // namespace ondrel
