/*
 * Drives the phase controller through the YoSoy fixture and checks what each operation leaves
 * behind: the animator's state, the sound, the phase, the stored gender and name, and the figure's
 * scale. A table covers the transitions, calling each operation by its name in a map. The other
 * tests follow one value through several calls, where the order matters because later steps rely
 * on what earlier ones stored.
 */
#include "profile/crear_personaje_script.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/scrollbar.h"
#include "profile/yo_soy_fixture.h"

namespace ondrel {
namespace {

using testing::YoSoy;

// One row of the transition table: the phase set beforehand, the operation called, and what it
// must leave.
struct Step {
    int fase;
    const char* operation;
    const char* state;  // played on the orchestrator; "Inicio" when none
    const char* clip;   // one-shot played; "" when none
    int nueva;
};

TEST(CrearPersonajeScript, EachOperationPlaysItsTransitionAndSoundAndSetsThePhase) {
    YoSoy y;
    CrearPersonajeScript& c = y.controller();
    engine::Object& nino = y.h.obj("BotonHombre");
    // Matches neither gender button, yet must still lead to phase 2.
    engine::Object& otro = y.h.app().createObject("BotonRaro");
    auto& campo = y.any("InputNombre").getComponent<engine::InputField>()->object();
    const std::map<std::string, std::function<void()>> ops{
        {"SetGenero BotonHombre", [&] { c.SetGenero(nino); }},
        {"SetGenero BotonRaro", [&] { c.SetGenero(otro); }},
        {"SetNombre", [&] { c.SetNombre(*campo.getComponent<engine::InputField>()); }},
        {"SetAltura", [&] { c.SetAltura(); }},
        {"SetColorPelo", [&] { c.SetColorPelo(); }},
        {"SetColorPiel", [&] { c.SetColorPiel(); }},
        {"SetColorOjos", [&] { c.SetColorOjos(); }},
        {"SetColorFavorito", [&] { c.SetColorFavorito(); }},
        {"Regresar", [&] { c.Regresar(); }},
    };
    // Covers the seven steps forward and the seven back. Two rows are special: a colour step taken
    // out of turn from phase 2, and going back from phase 1, which must do nothing.
    const Step steps[] = {
        {1, "SetGenero BotonHombre", "TransicionFase1a2", "", 2},
        {1, "SetGenero BotonRaro", "TransicionFase1a2", "", 2},
        {2, "SetNombre", "TransicionFase2a3", "", 3},
        {3, "SetAltura", "TransicionFase3a4", "", 4},
        {4, "SetColorPelo", "TransicionFase4a5", "continuar", 5},
        {5, "SetColorPiel", "TransicionFase5a6", "continuar", 6},
        {6, "SetColorOjos", "TransicionFase6a7", "continuar", 7},
        {7, "SetColorFavorito", "TransicionFase7a8", "continuar", 8},
        {2, "SetColorPelo", "TransicionFase4a5", "continuar", 5},  // forward steps ignore the phase
        {1, "Regresar", "Inicio", "", 1},
        {2, "Regresar", "TransicionFase2a1", "regresar", 1},
        {3, "Regresar", "TransicionFase3a2", "regresar", 2},
        {4, "Regresar", "TransicionFase4a3", "regresar", 3},
        {5, "Regresar", "TransicionFase5a4", "regresar", 4},
        {6, "Regresar", "TransicionFase6a5", "regresar", 5},
        {7, "Regresar", "TransicionFase7a6", "regresar", 6},
        {8, "Regresar", "TransicionFase8a7", "regresar", 7},
    };
    auto* orquestador = y.h.obj("AnimacionYoSoy").getComponent<engine::Animator>();
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.fase) + " " + s.operation);
        // Resets the state so that an operation that plays nothing is seen as "Inicio" and not as
        // the previous row's transition.
        orquestador->play("Inicio");
        c.fase = s.fase;
        // Sounds pile up over the rows, so only those added after this count belong to the
        // operation.
        const size_t before = y.h.sounds().size();
        // A misspelt operation in the table makes at() throw instead of being skipped.
        ops.at(s.operation)();
        EXPECT_EQ(orquestador->current(), s.state);
        const std::string played = y.h.sounds().size() > before ? y.h.sounds().back().clip : "";
        EXPECT_EQ(played, s.clip);
        // The last clip alone would not reveal a sound played twice, so the number added is
        // checked too.
        EXPECT_EQ(y.h.sounds().size() - before, played.empty() ? 0u : 1u);
        EXPECT_EQ(c.fase, s.nueva);
    }
}

TEST(CrearPersonajeScript, AGenderButtonShowsItsFigureAndHoldsItsGenderAnOtherNameChangesNothing) {
    YoSoy y;
    CrearPersonajeScript& c = y.controller();
    c.SetGenero(y.any("botonMujer"));
    EXPECT_EQ(y.siNo().genero, "Mujer");
    EXPECT_TRUE(y.any("PersonajeMujer").activeSelf());
    EXPECT_FALSE(y.any("PersonajeHombre").activeSelf());
    // Differs from "botonMujer" only in the case of one letter, so it must leave the woman's
    // figure and gender in place.
    c.SetGenero(y.h.app().createObject("botonmujer"));
    EXPECT_EQ(y.siNo().genero, "Mujer");
    EXPECT_TRUE(y.any("PersonajeMujer").activeSelf());
    EXPECT_TRUE(y.h.log().contains("Ir a fase 2"));
}

TEST(CrearPersonajeScript, AnEmptyNameKeepsTheOneHeldBeforeAndTheLabelKeepsIt) {
    YoSoy y;
    CrearPersonajeScript& c = y.controller();
    auto& campo = *y.any("InputNombre").getComponent<engine::InputField>();
    // Three calls in turn: empty with nothing held, a typed name, then empty again. Only the
    // second may store or log anything, hence the count of 1 below.
    c.SetNombre(campo);
    EXPECT_EQ(y.siNo().nombre, "");
    campo.setText("<b>Ana</b>");
    c.SetNombre(campo);
    campo.setText("");
    c.SetNombre(campo);
    EXPECT_EQ(y.siNo().nombre, "<b>Ana</b>");
    EXPECT_EQ(y.h.label("NombrePersonaje"), "<b>Ana</b>") << "a plain label shows the typed text";
    EXPECT_EQ(y.h.log().count("Nombre escrito"), 1) << "the name was set once";
    EXPECT_FALSE(y.h.log().contains("Ana")) << "the child's name stays out of the log";
}

TEST(CrearPersonajeScript, TheHeightBarScalesTheFigureFrom90To100PercentWhileItShows) {
    YoSoy y;
    CrearPersonajeScript& c = y.controller();
    // Walks through phases 1 and 2 to reach the height phase, giving each transition time to run,
    // because the bar scales the figure only while it is active.
    c.SetGenero(y.h.obj("BotonHombre"));
    y.h.advance(1);
    c.SetNombre(*y.any("InputNombre").getComponent<engine::InputField>());
    y.h.advance(1);
    auto& bar = *y.h.obj("ScrollAltura").getComponent<engine::Scrollbar>();
    // A reference to the live transform, so each check reads the scale after the latest step.
    const engine::Vec3& scale = y.h.obj("Personaje").transform.localScale;
    // The order matters: 0.5 comes last, leaving the scale at 0.95 for the check after the bar
    // hides.
    for (auto [v, s] : {std::pair{1.f, 1.f}, {0.f, 0.9f}, {0.5f, 0.95f}}) {
        bar.setValue(v);
        y.h.step();
        EXPECT_FLOAT_EQ(scale.x, s);
        EXPECT_FLOAT_EQ(scale.y, s);
        EXPECT_EQ(scale.z, 1);
    }
    c.SetAltura();
    y.h.advance(1);
    // A visible bar would now give a scale of 1, so a figure still at 0.95 shows that the hidden
    // bar is ignored.
    bar.setValue(1);
    y.h.step();
    EXPECT_FLOAT_EQ(scale.x, 0.95f) << "the hidden bar leaves the last scale";
}

}  // namespace
}  // namespace ondrel
