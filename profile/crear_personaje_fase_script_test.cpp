/*
 * Checks the phase panels on small scenes built here, and on the YoSoy fixture where the name
 * field decides the continue button. Panels sets up four prompt labels, and stepping frames by
 * hand shows how far each has typed. Row sets up one colour phase over swatches that record their
 * names, so a press of continue shows which swatch advanced. Both fill their members inside the
 * scene's build function, so the load in their constructors has to come before a test uses them.
 */
#include "profile/crear_personaje_fase_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/widgets/ui_kit.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "profile/boton_color.h"
#include "profile/yo_soy_fixture.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;

// Panels with only their prompt labels.
struct Panels {
    engine::Harness h;
    // In creation order: 0 to 2 are phases 1 to 3, but 3 is phase 8, although its label is named
    // "Fase4".
    std::vector<CrearPersonajeFaseScript*> fases;
    Panels() {
        h.app().registerScene("Prueba", [this](engine::App& app) {
            Object& canvas = kit::screenCanvas(app);
            add<CrearPersonajeFase1Script>(canvas);
            add<CrearPersonajeFase2Script>(canvas);
            add<CrearPersonajeFase3Script>(canvas);
            add<CrearPersonajeFase8Script>(canvas);
            // The panels must exist before they can be linked. Phase 3 needs its link to phase 2
            // for the test that interrupts phase 2; phases 2 and 8 get no links.
            fases[0]->fase2 = Handle<Object>(&fases[1]->object());
            fases[0]->fase3 = Handle<Object>(&fases[2]->object());
            fases[2]->fase2 = Handle<Object>(&fases[1]->object());
        });
        h.load("Prueba");
    }
    template <class T>
    void add(Object& canvas) {
        engine::Text& t = kit::label(canvas, "Fase" + std::to_string(fases.size() + 1), "", {0, 0, 600, 80});
        T& f = t.object().addComponent<T>();
        f.texto = Handle<engine::Text>(&t);
        fases.push_back(&f);
    }
    std::string text(size_t i) { return fases[i]->texto->text; }
    // Frames until the prompt shows whole.
    int framesToType(size_t i) {
        // The empty text shows at once, so the first step brings the first character and the count
        // equals the prompt's code points. The limit of 100 ends the loop if a prompt never
        // completes.
        fases[i]->EscribirTexto();
        int frames = 0;
        while (text(i) != fases[i]->prompt() && frames < 100) {
            h.step();
            ++frames;
        }
        return frames;
    }
};

TEST(CrearPersonajeFaseScript, APromptTypesOneCodePointAFrameFromTheEmptyText) {
    Panels p;
    p.fases[0]->texto->text = "viejo";
    p.fases[0]->EscribirTexto();
    EXPECT_EQ(p.text(0), "");
    p.h.step(3);
    EXPECT_EQ(p.text(0), "Yo ");
    // A restart begins again from nothing: 7 frames for the 7 characters of "Yo soy:", not the 4
    // that were left.
    EXPECT_EQ(p.framesToType(0), 7);
    // The opening question mark takes two bytes in UTF-8, so a count of bytes would give 22.
    EXPECT_EQ(p.framesToType(3), 21) << "¿Finalizar actividad? counted in code points";
    p.h.step(2);
    EXPECT_EQ(p.h.app().runningSequenceCount(), 0u) << "ends one frame after the last character";
}

TEST(CrearPersonajeFaseScript, AStartedPromptStopsTheOthersWhichKeepTheirPrefix) {
    Panels p;
    p.fases[1]->EscribirTexto();
    p.h.step(5);
    EXPECT_EQ(p.text(1), "Mi no");
    // Left running, phase 2 would reach "Mi nombr" in the three frames that follow; stopped, it
    // stays at five characters.
    p.fases[2]->EscribirTexto();
    p.h.step(3);
    EXPECT_EQ(p.text(1), "Mi no");
    EXPECT_EQ(p.text(2), "Mi ");
}

TEST(CrearPersonajeFaseScript, ClearingATypingPromptLastsUntilItsNextFrame) {
    Panels p;
    p.fases[0]->EscribirTexto();
    p.h.step(3);
    // Clearing empties the label but leaves the sequence running. The sequence keeps its own
    // position and writes a whole prefix each time, so the fourth frame shows four characters, not
    // one.
    p.fases[0]->BorrarTexto();
    EXPECT_EQ(p.text(0), "");
    p.h.step();
    EXPECT_EQ(p.text(0), "Yo s");
}

TEST(CrearPersonajeFase2Script, TheNameDecidesContinueUnlessThePanelIsShowing) {
    struct Case {
        const char* boton;  // continue's state before
        const char* panel;  // phase 2 panel's state
        const char* texto;
        const char* after;
    };
    // Typed text brings continue up with the panel in either state. Emptied text hides it, except
    // in the fourth row, where the panel's "Mostrar" keeps it up.
    const Case cases[] = {
        {"Idle", "Oculto", "A", "Aparecer"},          {"Desaparecer", "Mostrar", "A", "Aparecer"},
        {"Aparecer", "Ocultar", "", "Desaparecer"},   {"Aparecer", "Mostrar", "", "Aparecer"},
        {"Desaparecer", "Oculto", "", "Desaparecer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.boton) + " " + c.panel + " \"" + c.texto + "\"");
        testing::YoSoy y;
        y.h.obj("BotonContinuar").getComponent<engine::Animator>()->play(c.boton);
        y.h.obj("Fase2").getComponent<engine::Animator>()->play(c.panel);
        auto& campo = *y.any("InputNombre").getComponent<engine::InputField>();
        // Puts a different text in the field first, without notifying, so that setText makes a
        // real change even when the case's text is empty.
        campo.setTextWithoutNotify(std::string(c.texto) == "" ? "x" : "");
        campo.setText(c.texto);
        EXPECT_EQ(y.h.animState("BotonContinuar"), c.after);
    }
}

// A swatch that records the presses that advance.
struct Registro : BotonColor {
    // Points to the row's list and must be set before a swatch advances, since avanzar uses it
    // unchecked.
    std::vector<std::string>* avances = nullptr;
    std::vector<Object*> pintados() const override { return {}; }
    void guardar(BotonSiNoScript&, const std::string&) const override {}
    void avanzar(CrearPersonajeScript&) const override { avances->push_back(object().name()); }
};

// A colour phase over a row of count swatches named "S1" upwards; a count below 10 gives a short
// row.
struct Row {
    engine::Harness h;
    std::vector<std::string> avances;
    CrearPersonajeFase4Script* fase = nullptr;
    std::vector<Registro*> swatches;
    explicit Row(int count) {
        h.app().registerScene("Prueba", [this, count](engine::App& app) {
            Object& canvas = kit::screenCanvas(app);
            Object& ctrl = app.createObject("Controller");
            ctrl.addComponent<CrearPersonajeScript>();
            Object& fila = app.createObject("Fila", &canvas);
            for (int i = 0; i < count; ++i) {
                Object& s = app.createObject("S" + std::to_string(i + 1), &fila);
                kit::image(kit::image(s, "Color", {}, engine::Color::white()).object(), "marco", {},
                           engine::Color::clear());
                auto& r = s.addComponent<Registro>();
                r.avances = &avances;
                r.CrearPersonajeController = Handle<Object>(&ctrl);
                swatches.push_back(&r);
            }
            fase = &kit::label(canvas, "Fase4", "", {}).object().addComponent<CrearPersonajeFase4Script>();
            // Has to be set while the scene is being built, because the phase looks up the row's
            // children at start.
            fase->fila = Handle<Object>(&fila);
        });
        h.load("Prueba");
    }
};

TEST(CrearPersonajeFaseColorScript, ContinueAdvancesWithTheFirstSelectedSwatchOfTheRow) {
    Row r(10);
    r.fase->Continuar();
    EXPECT_TRUE(r.avances.empty()) << "no swatch selected";
    r.swatches[6]->Select();
    r.swatches[2]->Select();
    r.fase->Continuar();
    // Index 2 is "S3". The single entry also shows that the first press, with nothing selected,
    // added none.
    EXPECT_EQ(r.avances, (std::vector<std::string>{"S3"}));
}

TEST(CrearPersonajeFaseColorScript, AShortRowIsUsedAsItIsAndLogged) {
    Row r(4);
    // The list holds just the children found, with no empty places, and the last of them still
    // advances.
    EXPECT_EQ(r.fase->btn.size(), 4u);
    EXPECT_TRUE(r.h.log().contains("la fila de colores tiene 4 de 10 botones"));
    r.swatches[3]->Select();
    r.fase->Continuar();
    EXPECT_EQ(r.avances, (std::vector<std::string>{"S4"}));
}

}  // namespace
}  // namespace ondrel
