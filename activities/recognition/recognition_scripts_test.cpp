// The area's scripts, each run from its first screen on a fresh data folder through
// the same runner as `ondrel --headless --seed N --script FILE`.
#include "activities/recognition/recognition_fixture.h"

namespace ondrel {
namespace {

// TEST_P needs a class that is both a gtest fixture and a WithParamInterface; the second base
// makes GetParam() return the Guion of the row being run.
class RecognitionScript : public RecognitionFixture, public ::testing::WithParamInterface<Guion> {};

// One body serves every row. The rows' script paths begin below the folder passed here, so
// reconozco/scripts/reconozco_todo.txt belongs under activities/recognition.
TEST_P(RecognitionScript, RunsToItsEnd) { correrGuion(GetParam(), "activities/recognition"); }

// Each row becomes a test of its own, so a failing script is reported separately. nombreDeGuion
// supplies the part of the test name that tells the rows apart; gtest requires these names to be
// unique and made of letters, digits and underscores, so a new row must yield a name that no other
// row yields.
INSTANTIATE_TEST_SUITE_P(Scripts, RecognitionScript,
                         ::testing::Values(Guion{7, "SubmenuReconocimiento", "yo_siento/scripts/yo_siento.txt", "Resultados"},
                                           Guion{7, "Reconocimiento_YoSiento", "yo_siento/scripts/yo_siento_salir.txt",
                                                 "SubmenuReconocimiento"},
                                           Guion{5, "SubmenuReconocimiento", "intro_expresiones/scripts/intro_expresiones.txt",
                                                 "Reconocimiento_Expresiones"},
                                           Guion{3, "SubmenuReconocimiento", "reconozco/scripts/reconozco_todo.txt",
                                                 "Resultados"},
                                           Guion{4, "Reconocimiento_ReconozcoTusEmociones", "reconozco/scripts/reconozco_diez.txt",
                                                 "Resultados"},
                                           Guion{3, "SubmenuReconocimiento", "expresiones/scripts/expresiones_todo.txt", "Resultados"},
                                           Guion{4, "Reconocimiento_Expresiones", "expresiones/scripts/expresiones_seis.txt", "Resultados"},
                                           Guion{2, "SubmenuReconocimiento", "torre/scripts/torre.txt", "Resultados"},
                                           Guion{3, "SubmenuReconocimiento", "postura_corporal/scripts/posturas_todo.txt", "Resultados"},
                                           Guion{4, "Reconocimiento_PosturaCorporal", "postura_corporal/scripts/posturas_dieciocho.txt",
                                                 "Resultados"}),
                         nombreDeGuion);

}  // namespace
}  // namespace ondrel
