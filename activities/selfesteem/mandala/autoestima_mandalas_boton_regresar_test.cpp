/*
 * Plays both answers of the leave dialog through real taps on the loaded scenes. Yes must end in
 * the results screen with one stored row, and no must leave the player where they were.
 */
#include "activities/selfesteem/mandala/autoestima_mandalas_boton_regresar.h"

#include "activities/selfesteem/mandala/mandala_fixture.h"
#include "activities/selfesteem/mandala/menu_colorea_scroll_controler.h"
#include "core/data/calificacion_data_service.h"

namespace ondrel {
namespace {

class Leaving : public MandalaFixture {};

TEST_F(Leaving, YesGradesAThousandOnceWhateverIsPainted) {
    h.load(kMandalas);
    h.advance(0.6);
    h.tap("BotonTerminar");
    h.advance(0.5);
    h.tap("BotonSiModalSalir");
    h.tap("BotonSiModalSalir");
    // Calling Terminar directly goes past the interface, so the component's own latch is what gets
    // tested.
    component<AutoestimaMandalasBotonRegresar>("BotonTerminar").Terminar();  // a second yes that got through
    // The two waits bracket the one-second delay: at 0.9 the mandala is still loaded, and at 1.2
    // the results screen has replaced it.
    h.advance(0.9);
    EXPECT_EQ(h.app().activeSceneName(), kMandalas);
    h.advance(0.3);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    EXPECT_EQ(ResultadosController::apartado, 0);
    EXPECT_EQ(ResultadosController::actividad, 10);
    EXPECT_EQ(ResultadosController::puntos, 1000);
    EXPECT_EQ(SubmenuController::ultimaActividad, 10);
    h.advance(3);
    Calificacion_DataService db("OndrelDB.db");
    const auto rows = db.GetTabla();
    // This one is an ASSERT because the lines below index rows[0]; a size of 1 also proves that
    // the repeated yes stored nothing more.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Apartado, 0);
    EXPECT_EQ(rows[0].Actividad, 10);
    EXPECT_EQ(rows[0].Puntaje, 1000);
}

TEST_F(Leaving, NoClosesTheDialogAndStays) {
    h.load(kMandalas43);
    h.advance(0.6);
    h.tap("BotonTerminar");
    h.advance(0.5);
    h.tap("BotonNoModalSalir");
    h.advance(2);
    EXPECT_EQ(h.app().activeSceneName(), kMandalas43);
    EXPECT_EQ(h.animState("ModalSalir"), "CerrarModal");
}

}  // namespace
}  // namespace ondrel
