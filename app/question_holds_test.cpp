// A question over a screen stops the screen's time. Every screen with a
// leave question (the activities', the intros', the diary's, the
// questionnaires' "Salir", the main menu's quit) is asked it at several
// moments: while it is up, the frame behind the dialog and every sound of
// the screen stand still; after "No" the screen goes on, its sounds from
// where they stood.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/held_scene.h"
#include "app/scenes.h"
#include "core/actividad/activity_fixture.h"
#include "core/widgets/modal_cerrar_app_script.h"
#include "core/widgets/modal_salir_script.h"
#include "engine/audio/audio_source.h"

namespace ondrel {
namespace {

using engine::Object;

// The screens with a leave question, and the moments after their load at
// which it is asked; the intros also through their later sections.
const std::vector<double> kMomentos = {0.3, 4, 11};
const std::vector<double> kMomentosIntro = {0.3, 4, 11, 26, 40, 55};

struct Pantalla {
    const char* escena;
    bool intro = false;
};

// clang-format off
const Pantalla kPantallas[] = {
    {"Autoestima_Conociendo"},
    {"Autoestima_Detective"},
    {"Autoestima_Habilidades"},
    {"Autoestima_HablaContigo"},
    {"Autoestima_MeGusta"},
    {"Autoestima_MeResultaDificil"},
    {"Autoestima_Palabras"},
    {"Autoestima_Prefiero"},
    {"Autoestima_YComoEstaTuAutoestima"},
    {"Autoestima_YoSoy"},
    {"Comunicacion_ConsejosParaResponderInfoPersonal"},
    {"Comunicacion_DesarrollandoFluidez"},
    {"Comunicacion_Entrevista"},
    {"Comunicacion_EscucharInformacionPersonal"},
    {"Comunicacion_IntroUsoDePreguntas", true},
    {"Comunicacion_UsoDePreguntas"},
    {"Dev_HabilidadesCamara"},
    {"Dev_HabilidadesPaginas"},
    {"Dev_HabilidadesVeinte"},
    {"Dev_MeGustaHabilidades"},
    {"Dev_MeGustaPrevio"},
    {"Dev_MeResultaDificilPrevio"},
    {"Dev_PrefieroPares"},
    {"Dev_PrefieroResultados"},
    {"Dev_ReconozcoScroll"},
    {"DiarioDeEmociones"},
    {"HabilidadesSociales_BuenosDias"},
    {"HabilidadesSociales_ContactoVisual"},
    {"HabilidadesSociales_Distancia"},
    {"HabilidadesSociales_IntroContactoVisual", true},
    {"HabilidadesSociales_PautasSociales"},
    {"Literalidad_CompletaLasExpresiones"},
    {"Literalidad_EncuentraElEjemplo"},
    {"Literalidad_EntendiendoRefranes"},
    {"MenuDeOpciones"},
    {"Reconocimiento_Expresiones"},
    {"Reconocimiento_IntroExpresiones", true},
    {"Reconocimiento_PosturaCorporal"},
    {"Reconocimiento_ReconozcoTusEmociones"},
    {"Reconocimiento_Torre_de_emociones"},
    {"Reconocimiento_YoSiento"},
};
// clang-format on

void PrintTo(const Pantalla& p, std::ostream* os) { *os << p.escena; }

// The question of the scene and the control that opens it.
struct Pregunta {
    ModalBase* dialogo = nullptr;
    Object* abre = nullptr;
};

Pregunta preguntaDe(engine::App& app) {
    Pregunta p;
    app.forEachObject([&p](Object& o) {
        if (p.dialogo) return;
        if (auto* s = o.getComponent<ModalSalirScript>()) p = {s, s->botonSalir.get()};
        if (auto* s = o.getComponent<ModalCerrarAppScript>()) p = {s, s->botonSalir.get()};
    });
    return p;
}

class QuestionHolds : public ActivityFixture, public ::testing::WithParamInterface<Pantalla> {
protected:
    QuestionHolds() : ActivityFixture(11) { registerAllScenes(h.app()); }

    // Taps the opener until the question is up (the opener takes no tap
    // while the screen fades); false when it never is. `corrido`: the
    // seconds of the screen's own time that passed meanwhile.
    bool preguntar(const Pregunta& p, double& corrido) {
        for (int i = 0; i < 30 && !p.dialogo->preguntando(); ++i) {
            if (p.abre->activeInHierarchy()) tap(*p.abre);
            if (p.dialogo->preguntando()) break;
            h.advance(0.1);
            corrido += 0.1;
        }
        return p.dialogo->preguntando();
    }
};

TEST_P(QuestionHolds, NothingBehindItMovesAndAfterNoTheScreenGoesOnFromThere) {
    const Pantalla& pantalla = GetParam();
    h.clock().time = {2026, 3, 9, 10, 0, 0};
    h.load(pantalla.escena);
    double ahora = 0;  // the screen's own time: not while it is held
    int preguntas = 0;
    for (double momento : pantalla.intro ? kMomentosIntro : kMomentos) {
        if (momento <= ahora) continue;
        h.advance(momento - ahora);
        ahora = momento;
        if (h.app().activeSceneName() != pantalla.escena) break;  // an intro may have ended
        const Pregunta p = preguntaDe(h.app());
        ASSERT_TRUE(p.dialogo && p.abre) << "no leave question on " << pantalla.escena;
        if (!preguntar(p, ahora)) continue;
        SCOPED_TRACE(::testing::Message() << pantalla.escena << ", asked at " << momento << " s");
        ++preguntas;
        EXPECT_TRUE(h.app().sceneHeld());
        const Object& dialogo = p.dialogo->object();
        const HeldScene quieto = heldScene(h.app(), dialogo);
        const std::string escena = h.app().activeSceneName();
        h.advance(4);
        ASSERT_EQ(h.app().activeSceneName(), escena) << "the screen ended behind the question";
        const HeldScene luego = heldScene(h.app(), dialogo);
        EXPECT_TRUE(luego.standsAs(quieto))
            << "it moved behind the question:\n  then " << quieto.text() << "\n  now  " << luego.text();

        tap(*p.dialogo->botonNo);
        h.advance(1);
        ahora += 1;
        EXPECT_FALSE(h.app().sceneHeld());
        EXPECT_FALSE(p.dialogo->preguntando());
        // Each sound that stood goes on: it has moved, or ended.
        h.app().forEachObject([&quieto](Object& o) {
            const auto antes = quieto.sounds.find(&o);
            if (antes == quieto.sounds.end() || antes->second.second.empty()) return;
            const std::vector<double> despues = o.getComponent<engine::AudioSource>()->positions();
            if (despues.size() < antes->second.second.size()) return;  // it ended
            EXPECT_NE(despues.front(), antes->second.second.front()) << antes->second.first << " stands after No";
        });
    }
    EXPECT_GE(preguntas, 2) << "the question opened at too few moments";
}

// The table holds every screen that asks a leave question.
TEST(QuestionHoldsTable, NamesEveryScreenWithALeaveQuestion) {
    engine::App nombres;
    registerAllScenes(nombres);
    std::set<std::string> conPregunta, enLaTabla;
    for (const Pantalla& p : kPantallas) enLaTabla.insert(p.escena);
    for (const std::string& escena : nombres.sceneNames()) {
        engine::Harness h;
        registerAllScenes(h.app());
        h.load(escena);
        if (h.app().activeSceneName() == escena && preguntaDe(h.app()).dialogo) conPregunta.insert(escena);
    }
    EXPECT_EQ(conPregunta, enLaTabla);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, QuestionHolds, ::testing::ValuesIn(kPantallas),
                         [](const ::testing::TestParamInfo<Pantalla>& i) { return std::string(i.param.escena); });

}  // namespace
}  // namespace ondrel
