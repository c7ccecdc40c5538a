// Every activity's scripts, each run from its scene on a fresh data folder
// through the same runner as `ondrel --headless --seed N --script FILE`, on
// an app with every scene registered. A script lives in its activity's
// folder; the table names it from `activities/`.
#include <ostream>
#include <utility>
#include <vector>

#include "app/scenes.h"
#include "core/actividad/activity_fixture.h"
#include "engine/device/screen.h"

namespace ondrel {
namespace {

// Each test gets its own fixture and with it a new app, so nothing a script leaves in the app's
// scenes carries over to the next row.
class ActivityScript : public ActivityFixture, public ::testing::WithParamInterface<Guion> {
protected:
    // All scenes are registered, not one area's, because a script may start at a submenu, pass
    // through an activity and end on the results.
    ActivityScript() : ActivityFixture(11) { registerAllScenes(h.app()); }
};

// Paths in the table begin below "activities", so they carry the area's folder, as in
// "social/distancia/scripts/distancia_todo.txt".
TEST_P(ActivityScript, RunsToItsEnd) { correrGuion(GetParam(), "activities"); }

// One row per script: a number, the starting scene, the script and the scene it must end in, with
// one optional text after them that only the "Mujer" row sets. Most rows finish at "Resultados";
// the ones that leave early finish at their submenu, and the intros finish at the activity they
// lead to. Both suites below read this table, so a new row adds three tests: one plain run and one
// for each of the two screen sizes.
const Guion kGuiones[] = {
    {7, "SubmenuReconocimiento", "recognition/yo_siento/scripts/yo_siento.txt", "Resultados"},
    {7, "Reconocimiento_YoSiento", "recognition/yo_siento/scripts/yo_siento_salir.txt", "SubmenuReconocimiento"},
    {5, "SubmenuReconocimiento", "recognition/intro_expresiones/scripts/intro_expresiones.txt",
     "Reconocimiento_Expresiones"},
    {3, "SubmenuReconocimiento", "recognition/reconozco/scripts/reconozco_todo.txt", "Resultados"},
    {4, "Reconocimiento_ReconozcoTusEmociones", "recognition/reconozco/scripts/reconozco_diez.txt", "Resultados"},
    {3, "SubmenuReconocimiento", "recognition/expresiones/scripts/expresiones_todo.txt", "Resultados"},
    {4, "Reconocimiento_Expresiones", "recognition/expresiones/scripts/expresiones_seis.txt", "Resultados"},
    {2, "SubmenuReconocimiento", "recognition/torre/scripts/torre.txt", "Resultados"},
    {3, "SubmenuReconocimiento", "recognition/postura_corporal/scripts/posturas_todo.txt", "Resultados"},
    {4, "Reconocimiento_PosturaCorporal", "recognition/postura_corporal/scripts/posturas_dieciocho.txt", "Resultados"},
    {3, "SubmenuAutoestima", "selfesteem/quiz/scripts/palabras_todo.txt", "Resultados"},
    {3, "Autoestima_Palabras", "selfesteem/quiz/scripts/palabras_una_mal.txt", "Resultados"},
    {3, "SubmenuAutoestima", "selfesteem/quiz/scripts/conociendo_todo.txt", "Resultados"},
    {3, "Autoestima_Conociendo", "selfesteem/quiz/scripts/conociendo_dos_mal.txt", "Resultados"},
    {3, "SubmenuAutoestima", "selfesteem/como_esta/scripts/como_esta_todo.txt", "Resultados"},
    {3, "Autoestima_YComoEstaTuAutoestima", "selfesteem/como_esta/scripts/como_esta_siete.txt", "Resultados"},
    {3, "SubmenuAutoestima", "selfesteem/detective/scripts/detective_todo.txt", "Resultados"},
    {3, "Autoestima_Detective", "selfesteem/detective/scripts/detective_segundo_intento.txt", "Resultados"},
    {3, "SubmenuAutoestima", "selfesteem/habla_contigo/scripts/habla_contigo_mujer.txt", "Resultados", "Mujer"},
    {3, "SubmenuLiteralidad", "literal/encuentra_el_ejemplo/scripts/encuentra_todo.txt", "Resultados"},
    {4, "Literalidad_EncuentraElEjemplo", "literal/encuentra_el_ejemplo/scripts/encuentra_diez.txt", "Resultados"},
    {3, "Literalidad_EncuentraElEjemplo", "literal/encuentra_el_ejemplo/scripts/encuentra_salir.txt",
     "SubmenuLiteralidad"},
    {3, "SubmenuLiteralidad", "literal/entendiendo_refranes/scripts/refranes_todo.txt", "Resultados"},
    {5, "Literalidad_EntendiendoRefranes", "literal/entendiendo_refranes/scripts/refranes_tres.txt", "Resultados"},
    {3, "Literalidad_EntendiendoRefranes", "literal/entendiendo_refranes/scripts/refranes_salir.txt",
     "SubmenuLiteralidad"},
    {3, "SubmenuLiteralidad", "literal/completa_las_expresiones/scripts/completa_todo.txt", "Resultados"},
    {4, "Literalidad_CompletaLasExpresiones", "literal/completa_las_expresiones/scripts/completa_nueve.txt",
     "Resultados"},
    {3, "Literalidad_CompletaLasExpresiones", "literal/completa_las_expresiones/scripts/completa_salir.txt",
     "SubmenuLiteralidad"},
    {4, "SubmenuComunicacion", "communication/entrevista/scripts/entrevista.txt", "Resultados"},
    {6, "SubmenuComunicacion", "communication/desarrollando_fluidez/scripts/desarrollando_fluidez.txt", "Resultados"},
    {5, "SubmenuComunicacion", "communication/uso_de_preguntas/scripts/uso_de_preguntas.txt", "Resultados"},
    {3, "SubmenuComunicacion", "communication/escuchar/scripts/escuchar_todo.txt", "Resultados"},
    {3, "Comunicacion_EscucharInformacionPersonal", "communication/escuchar/scripts/escuchar_tres_mal.txt",
     "Resultados"},
    {2, "SubmenuComunicacion", "communication/consejos/scripts/consejos_todo.txt", "Resultados"},
    {2, "Comunicacion_ConsejosParaResponderInfoPersonal", "communication/consejos/scripts/consejos_uno_mal.txt",
     "Resultados"},
    {3, "Comunicacion_ConsejosParaResponderInfoPersonal", "communication/consejos/scripts/consejos_dos_mal.txt",
     "Resultados"},
    {5, "SubmenuComunicacion", "communication/intro_uso_de_preguntas/scripts/intro_uso_de_preguntas.txt",
     "Comunicacion_UsoDePreguntas"},
    {3, "HabilidadesSociales_BuenosDias", "social/buenos_dias/scripts/buenos_dias_todo.txt", "Resultados"},
    {3, "HabilidadesSociales_BuenosDias", "social/buenos_dias/scripts/buenos_dias_cinco.txt", "Resultados"},
    {3, "HabilidadesSociales_PautasSociales", "social/buenos_dias/scripts/pautas_todo.txt", "Resultados"},
    {3, "HabilidadesSociales_PautasSociales", "social/buenos_dias/scripts/pautas_siete.txt", "Resultados"},
    {3, "HabilidadesSociales_Distancia", "social/distancia/scripts/distancia_todo.txt", "Resultados"},
    {3, "HabilidadesSociales_Distancia", "social/distancia/scripts/distancia_una.txt", "Resultados"},
    {3, "SubmenuHabilidades", "social/contacto_visual/scripts/contacto_visual_todo.txt", "Resultados"},
    {3, "HabilidadesSociales_ContactoVisual", "social/contacto_visual/scripts/contacto_visual_siete.txt", "Resultados"},
    {3, "SubmenuHabilidades", "social/contacto_visual/scripts/contacto_visual_otra_vez.txt",
     "HabilidadesSociales_IntroContactoVisual"},
};

// Runs the table as it stands, at whatever screen size the fixture provides; the sizes are varied
// only in the suite further down.
INSTANTIATE_TEST_SUITE_P(Scripts, ActivityScript, ::testing::ValuesIn(kGuiones), nombreDeGuion);

// Each script again at a wide and a near-square screen, with the layout
// check after every step: each page, answer, dialog and summary it reaches.
// One CTest entry each, so they run in parallel.
struct EnForma {
    // Held by value, so each parameter owns its copy of the row and does not refer back to the
    // table.
    Guion guion;
    int ancho, alto;
};
// GoogleTest finds this overload by argument lookup, which is why it sits in the same namespace as
// EnForma. Without it a failing parameter would be printed as raw bytes instead of its script and
// size.
void PrintTo(const EnForma& e, std::ostream* os) { *os << e.guion.archivo << " at " << e.ancho << "x" << e.alto; }

// Crosses every row with both sizes. The two entries of a script are neighbours: first 1280x720, a
// ratio of 1.78, then 2048x1536, a ratio of 1.33. The result always has twice as many entries as
// the table.
std::vector<EnForma> enFormas() {
    std::vector<EnForma> out;
    for (const Guion& g : kGuiones)
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{2048, 1536}}) out.push_back({g, w, h});
    return out;
}

class ActivityScriptLayout : public ActivityFixture, public ::testing::WithParamInterface<EnForma> {
protected:
    ActivityScriptLayout() : ActivityFixture(11) {
        // GetParam() is already valid in a fixture's constructor. The size is set here, before the
        // test body has the script load its first scene, so that scene is built for the size under
        // test. The base fixture is constructed earlier and does not see this size.
        engine::Screen::setSize(GetParam().ancho, GetParam().alto);
        registerAllScenes(h.app());
    }
};

// The last argument turns on the layout check after each step, which the plain suite leaves at its
// default. The expected final scene is still checked by the same runner, so a row has to hold in
// both suites.
TEST_P(ActivityScriptLayout, EveryStateIsLaidOut) { correrGuion(GetParam().guion, "activities", true); }

// nombreDeGuion takes the parameter info of a plain Guion, so the row is taken out of EnForma and
// wrapped again with the same index.
INSTANTIATE_TEST_SUITE_P(EveryStep, ActivityScriptLayout, ::testing::ValuesIn(enFormas()), [](const auto& info) {
    ::testing::TestParamInfo<Guion> g(info.param.guion, info.index);
    // The size is appended to tell a script's two runs apart, for example "_2048x1536". Test names
    // may hold only letters, digits and underscores, so the size is joined with a plain x.
    return nombreDeGuion(g) + "_" + std::to_string(info.param.ancho) + "x" + std::to_string(info.param.alto);
});

}  // namespace
}  // namespace ondrel
