// The earlier recognise-your-emotions screen: grading by the name of the
// tapped option's label, its sounds, the page move and the counter, and a
// last page that ends nothing.
#include "activities/recognition/dev/reconozco_scroll.h"

#include <string>

#include "activities/recognition/recognition_fixture.h"
#include "core/actividad/actividad.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

constexpr const char* kEscena = "Dev_ReconozcoScroll";

class DevReconozco : public RecognitionFixture {
protected:
    DevReconozco() {
        h.load(kEscena);
        // Lets start() run, so that the entries are shuffled and shown before a test reads them.
        h.advance(0.6);
    }
    // Looked up on each call, because a test that loads the scene again gets a new component.
    ReconozcoScroll& c() { return component<ReconozcoScroll>("ReconozcoScroll"); }
    // The entry of the page on screen, read after the shuffle, so the tests do not depend on its
    // order.
    const ReconozcoScroll::IteracionDatos& datos() { return c().iteracionDatos[static_cast<size_t>(c().fase)]; }
    // Option 1 or 2 of the page on screen.
    std::string opcion(int n) { return "Pagina" + std::to_string(c().fase + 1) + "/Opcion" + std::to_string(n); }
    std::string buscar(bool correcta) {
        const int k = datos().opcionCorrecta;
        // 3 - k is the other option: 1 gives 2 and 2 gives 1.
        return opcion(correcta ? k : 3 - k);
    }
    engine::Color color(const std::string& path) { return at(path).getComponent<engine::Image>()->color; }
    // Which of the two clips plays is random, so only their sum can be checked; errores does the
    // same.
    int elogios() { return played("correcto1") + played("correcto2"); }
    int errores() { return played("intentalo1") + played("intentalo2"); }
};

TEST_F(DevReconozco, EachPageShowsItsEntryAfterTheShuffle) {
    // The rate is set in start(), so this also shows that it has run.
    EXPECT_EQ(h.app().targetFrameRate(), 30);
    ASSERT_EQ(c().iteracionObjetos.size(), static_cast<size_t>(ReconozcoScroll::kPaginas));
    for (size_t i = 0; i < c().iteracionObjetos.size(); ++i) {
        const auto& d = c().iteracionDatos[i];
        const auto& o = c().iteracionObjetos[i];
        EXPECT_EQ(o.textoExpresion->text, d.expresion) << i;
        EXPECT_EQ(o.textoOpcion1->text, d.opcion1) << i;
        EXPECT_EQ(o.textoOpcion2->text, d.opcion2) << i;
        EXPECT_TRUE(d.opcionCorrecta == 1 || d.opcionCorrecta == 2) << i;
    }
}

TEST_F(DevReconozco, SeleccionarRightWrongAndAnotherName) {
    struct Caso {
        const char* nombre;
        bool correcta;
        const char* etiqueta;  // the label's name, when renamed
        bool cuenta;
    };
    const Caso casos[] = {
        {"right", true, nullptr, true},
        {"wrong", false, nullptr, true},
        {"another name", true, "Texto", false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // A fresh load puts every case on page 1 with uncoloured buttons.
        h.load(kEscena);
        h.advance(0.6);
        // Counts from before the tap; the checks compare differences, so sounds of earlier cases
        // do not matter.
        const int e0 = elogios(), r0 = errores();
        const std::string boton = buscar(k.correcta);
        // "Texto" matches neither option name, so the tap must leave colour, sounds and page
        // unchanged.
        if (k.etiqueta) at(boton).child(0)->setName(k.etiqueta);
        tap(boton);
        const engine::Color esperado = !k.cuenta ? engine::Color::white() : k.correcta ? c().verde : c().rojo;
        EXPECT_EQ(color(boton), esperado);
        EXPECT_EQ(elogios() - e0, k.cuenta && k.correcta ? 1 : 0);
        EXPECT_EQ(errores() - r0, k.cuenta && !k.correcta ? 1 : 0);
        // 1.4 s is just short of the 1.5 s delay; the further 0.4 s goes past it.
        h.advance(1.4);
        EXPECT_EQ(h.label("TextoFase"), "1/13");
        h.advance(0.4);
        EXPECT_EQ(h.label("TextoFase"), k.cuenta ? "2/13" : "1/13");  // the move 1.5 s after a graded tap
    }
}

TEST_F(DevReconozco, APageTakesOneTapAndTheOptionStaysHitTestable) {
    // Both paths are built before the taps, since they contain the number of the current page.
    const std::string bien = buscar(true), mal = buscar(false);
    tap(bien);
    // Neither this tap nor the repeated one may colour, sound or schedule anything, as the page is
    // already answered.
    tap(mal);
    tap(bien);
    EXPECT_EQ(color(mal), engine::Color::white());
    EXPECT_EQ(elogios() + errores(), 1);
    EXPECT_TRUE(ownImageHitTestable(at(bien)));
    h.advance(1.6);
    EXPECT_EQ(h.label("TextoFase"), "2/13");
    // Long enough for a second scheduled move to show up, had there been one.
    h.advance(2);
    EXPECT_EQ(h.label("TextoFase"), "2/13");  // one move, not two
}

TEST_F(DevReconozco, TheCounterFollowsThePagesAndTheLastPageEndsNothing) {
    for (int pagina = 1; pagina <= ReconozcoScroll::kPaginas; ++pagina) {
        ASSERT_EQ(h.label("TextoFase"), std::to_string(pagina) + "/13");
        // Even pages get the right option and odd pages the wrong one, so both kinds of answer are
        // seen to move on.
        tap(buscar(pagina % 2 == 0));
        // Covers the 1.5 s delay and the move, so the next round finds the new page on screen.
        h.advance(2);
    }
    h.advance(3);
    EXPECT_EQ(h.label("TextoFase"), "13/13");
    EXPECT_EQ(h.app().activeSceneName(), kEscena);
    // One sound per page, the last one included, shows that each tap was graded.
    EXPECT_EQ(elogios() + errores(), ReconozcoScroll::kPaginas);
}

}  // namespace
}  // namespace ondrel
