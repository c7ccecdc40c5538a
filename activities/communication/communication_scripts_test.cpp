// The area's scripts, each run from its first screen on a fresh data folder through
// the same runner as `ondrel --headless --seed N --script FILE`.
#include "activities/communication/communication_fixture.h"

namespace ondrel {
namespace {

// Scene names for the scripts that open an activity directly instead of going through the submenu.
constexpr const char* kEscuchar = "Comunicacion_EscucharInformacionPersonal";
constexpr const char* kConsejos = "Comunicacion_ConsejosParaResponderInfoPersonal";

// Joins the fixture, which registers the scenes, to Google Test's parameters, so the rows below
// share one test body.
class CommunicationScript : public CommunicationFixture, public ::testing::WithParamInterface<Guion> {};

// The folder is passed apart from the script, so the rows give paths relative to it.
TEST_P(CommunicationScript, RunsToItsEnd) { correrGuion(GetParam(), "activities/communication"); }

// A row gives a number, the first screen, the script and the screen it has to end on. Scripts
// starting at "SubmenuComunicacion" also cover the way into the activity. The last row is the one
// that ends in another activity instead of "Resultados". Google Test rejects duplicate names in a
// suite, so nombreDeGuion must give a different one for each row.
INSTANTIATE_TEST_SUITE_P(Scripts, CommunicationScript,
                         ::testing::Values(Guion{4, "SubmenuComunicacion", "entrevista/scripts/entrevista.txt", "Resultados"},
                                           Guion{6, "SubmenuComunicacion", "desarrollando_fluidez/scripts/desarrollando_fluidez.txt",
                                                 "Resultados"},
                                           Guion{5, "SubmenuComunicacion", "uso_de_preguntas/scripts/uso_de_preguntas.txt",
                                                 "Resultados"},
                                           Guion{3, "SubmenuComunicacion", "escuchar/scripts/escuchar_todo.txt", "Resultados"},
                                           Guion{3, kEscuchar, "escuchar/scripts/escuchar_tres_mal.txt", "Resultados"},
                                           Guion{2, "SubmenuComunicacion", "consejos/scripts/consejos_todo.txt", "Resultados"},
                                           Guion{2, kConsejos, "consejos/scripts/consejos_uno_mal.txt", "Resultados"},
                                           Guion{3, kConsejos, "consejos/scripts/consejos_dos_mal.txt", "Resultados"},
                                           Guion{5, "SubmenuComunicacion", "intro_uso_de_preguntas/scripts/intro_uso_de_preguntas.txt",
                                                 "Comunicacion_UsoDePreguntas"}),
                         nombreDeGuion);

}  // namespace
}  // namespace ondrel
