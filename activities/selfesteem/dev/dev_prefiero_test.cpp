// The earlier prefer screens: twelve picture flags of which the summary
// reads the first seven, and the summary-only screen with no flag set.
#include <string>

#include "activities/selfesteem/cuestionario_comun/cuestionario_fixture.h"
#include "activities/selfesteem/dev/prefiero_resultados_controller.h"
#include "activities/selfesteem/dev/scroll_controll_prefiero.h"

namespace ondrel {
namespace {

using DevPrefieroTest = CuestionarioFixture;

TEST_F(DevPrefieroTest, EveryPairTakesItsChoiceAndTheSummaryReadsTheFirstSevenPictures) {
    h.load("Dev_PrefieroPares");
    auto& c = component<ScrollControllPrefiero>("Cuestionario");
    // The taps cover both orders within a pair: 1 after 0, and 10 after 11. The later tap wins, so
    // 1, 6 and 10 remain chosen.
    for (int i : {0, 1, 6, 11, 10}) c.Seleccionar(h.obj("Imagen" + std::to_string(i)));
    EXPECT_FALSE(c.seleccionado[0]);
    EXPECT_TRUE(c.seleccionado[1]);
    EXPECT_TRUE(c.seleccionado[10]);
    EXPECT_FALSE(c.seleccionado[11]);
    EXPECT_EQ(h.animState("Imagen11"), "Deseleccionar");
    escribir("Leer");
    c.SeleccionarContinuar();
    h.advance(4);
    // Pictures 1 and 6 fill the first two lines without gaps and the typed text follows. Picture
    // 10 is chosen too but lies past the first seven, so Linea4 stays empty.
    EXPECT_EQ(h.label("Linea1"), "Hacer dibujos");
    EXPECT_EQ(h.label("Linea2"), "Caminar");
    EXPECT_EQ(h.label("Linea3"), "Tema favorito: Leer");
    EXPECT_EQ(h.label("Linea4"), "");
}

TEST_F(DevPrefieroTest, WithNoFlagSetTheSummaryIsThePrefieroLineAlone) {
    h.load("Dev_PrefieroResultados");
    auto& c = component<PrefieroResultadosController>("Cuestionario");
    // The scene builder sets flags 1, 2 and 9, so they must be cleared before the summary is
    // written.
    c.imagenesSel.fill(false);
    escribir("Nadar");
    c.MostrarResultados();
    h.advance(1);
    EXPECT_EQ(h.label("Linea1"), "Prefiero: Nadar");
    EXPECT_EQ(h.label("Linea2"), "");
    EXPECT_TRUE(c.detenerse);
}

}  // namespace
}  // namespace ondrel
