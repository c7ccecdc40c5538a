// The area's scripts, each run from its scene on a fresh data folder through
// the same runner as `ondrel --headless --seed N --script FILE`.
#include "activities/social/social_fixture.h"

namespace ondrel {
namespace {

// SocialFixture supplies the app and scenes, and the Guion parameter says what to run in them.
class SocialScript : public SocialFixture, public ::testing::WithParamInterface<Guion> {};

// The second argument is the folder that the script paths in the table start from.
TEST_P(SocialScript, RunsToItsEnd) { correrGuion(GetParam(), "activities/social"); }

// Each row names the scene to start in, the script and the scene expected at the end. The last row
// replays the activity and so ends at its intro instead of the results. GoogleTest demands unique
// names within a suite, so the names nombreDeGuion makes for the rows must differ. The rows that
// start at "SubmenuHabilidades" rely on a scene registerSocialScenes does not add.
INSTANTIATE_TEST_SUITE_P(
    Scripts, SocialScript,
    ::testing::Values(Guion{3, "HabilidadesSociales_BuenosDias", "buenos_dias/scripts/buenos_dias_todo.txt", "Resultados"},
                      Guion{3, "HabilidadesSociales_BuenosDias", "buenos_dias/scripts/buenos_dias_cinco.txt", "Resultados"},
                      Guion{3, "HabilidadesSociales_PautasSociales", "buenos_dias/scripts/pautas_todo.txt", "Resultados"},
                      Guion{3, "HabilidadesSociales_PautasSociales", "buenos_dias/scripts/pautas_siete.txt", "Resultados"},
                      Guion{3, "HabilidadesSociales_Distancia", "distancia/scripts/distancia_todo.txt", "Resultados"},
                      Guion{3, "HabilidadesSociales_Distancia", "distancia/scripts/distancia_una.txt", "Resultados"},
                      Guion{3, "SubmenuHabilidades", "contacto_visual/scripts/contacto_visual_todo.txt", "Resultados"},
                      Guion{3, "HabilidadesSociales_ContactoVisual", "contacto_visual/scripts/contacto_visual_siete.txt", "Resultados"},
                      Guion{3, "SubmenuHabilidades", "contacto_visual/scripts/contacto_visual_otra_vez.txt",
                            "HabilidadesSociales_IntroContactoVisual"}),
    nombreDeGuion);

}  // namespace
}  // namespace ondrel
