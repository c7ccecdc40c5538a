// The area's scripts, each run from its first screen on a fresh data folder through
// the same runner as `ondrel --headless --seed N --script FILE`.
#include "activities/literal/literal_fixture.h"

namespace ondrel {
namespace {

// Joins the harness that has the area's scenes registered with one script case as parameter.
// GoogleTest constructs a new fixture for each case, so no script starts from the state another
// left in the harness.
class LiteralScript : public LiteralFixture, public ::testing::WithParamInterface<Guion> {};

// The script paths in the table below are relative to this folder.
TEST_P(LiteralScript, RunsToItsEnd) { correrGuion(GetParam(), "activities/literal"); }

// Each activity has three cases: one entered from the submenu and one started in its own scene,
// both ending at the results, and one that leaves for the submenu. A new script needs a row here
// to be run. The name generator must give each row a different name, since GoogleTest rejects
// duplicates within a suite.
INSTANTIATE_TEST_SUITE_P(Scripts, LiteralScript,
                         ::testing::Values(Guion{3, "SubmenuLiteralidad", "encuentra_el_ejemplo/scripts/encuentra_todo.txt", "Resultados"},
                                           Guion{4, "Literalidad_EncuentraElEjemplo", "encuentra_el_ejemplo/scripts/encuentra_diez.txt", "Resultados"},
                                           Guion{3, "Literalidad_EncuentraElEjemplo", "encuentra_el_ejemplo/scripts/encuentra_salir.txt",
                                                 "SubmenuLiteralidad"},
                                           Guion{3, "SubmenuLiteralidad", "entendiendo_refranes/scripts/refranes_todo.txt", "Resultados"},
                                           Guion{5, "Literalidad_EntendiendoRefranes", "entendiendo_refranes/scripts/refranes_tres.txt", "Resultados"},
                                           Guion{3, "Literalidad_EntendiendoRefranes", "entendiendo_refranes/scripts/refranes_salir.txt",
                                                 "SubmenuLiteralidad"},
                                           Guion{3, "SubmenuLiteralidad", "completa_las_expresiones/scripts/completa_todo.txt", "Resultados"},
                                           Guion{4, "Literalidad_CompletaLasExpresiones", "completa_las_expresiones/scripts/completa_nueve.txt", "Resultados"},
                                           Guion{3, "Literalidad_CompletaLasExpresiones", "completa_las_expresiones/scripts/completa_salir.txt",
                                                 "SubmenuLiteralidad"}),
                         nombreDeGuion);

}  // namespace
}  // namespace ondrel
