// The area's scripts, each run from its first screen on a fresh data folder through
// the same runner as `ondrel --headless --seed N --script FILE`.
#include "activities/recognition/recognition_fixture.h"

namespace ondrel {
namespace {

class RecognitionScript : public RecognitionFixture, public ::testing::WithParamInterface<Guion> {};

TEST_P(RecognitionScript, RunsToItsEnd) { correrGuion(GetParam(), "activities/recognition/scripts"); }

INSTANTIATE_TEST_SUITE_P(Scripts, RecognitionScript,
                         ::testing::Values(Guion{7, "SubmenuReconocimiento", "yo_siento.txt", "Resultados"},
                                           Guion{7, "Reconocimiento_YoSiento", "yo_siento_salir.txt",
                                                 "SubmenuReconocimiento"},
                                           Guion{5, "SubmenuReconocimiento", "intro_expresiones.txt",
                                                 "Reconocimiento_Expresiones"},
                                           Guion{3, "SubmenuReconocimiento", "reconozco_todo.txt",
                                                 "Resultados"},
                                           Guion{4, "Reconocimiento_ReconozcoTusEmociones", "reconozco_diez.txt",
                                                 "Resultados"},
                                           Guion{3, "SubmenuReconocimiento", "expresiones_todo.txt", "Resultados"},
                                           Guion{4, "Reconocimiento_Expresiones", "expresiones_seis.txt", "Resultados"},
                                           Guion{2, "SubmenuReconocimiento", "torre.txt", "Resultados"},
                                           Guion{3, "SubmenuReconocimiento", "posturas_todo.txt", "Resultados"},
                                           Guion{4, "Reconocimiento_PosturaCorporal", "posturas_dieciocho.txt",
                                                 "Resultados"}),
                         nombreDeGuion);

}  // namespace
}  // namespace ondrel
