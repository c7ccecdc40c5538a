// The earlier camera my-skills screens: marking a picture (also its outline
// and its picture button, all from one tap), the summary typed on every
// line at once, one summary whatever the taps on continue, Enter and back,
// and the twenty-picture screen's last picture.
#include "activities/selfesteem/dev/scroll_control_mhs.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "activities/selfesteem/dev/boton_mis_habilidades_son_script.h"
#include "activities/selfesteem/dev/dev_habilidades_fixture.h"
#include "activities/selfesteem/dev/mis_habilidades_son_resultados_script.h"
#include "engine/script/layout_check.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"

namespace ondrel {
namespace {

// Written out here rather than read from the component, so a changed colour in its start makes
// these tests fail.
const engine::Color kCeleste = engine::Color::bytes(0, 200, 255);
const engine::Color kGris = engine::Color::bytes(102, 102, 102);
const engine::Color kObscurecido = engine::Color::bytes(200, 200, 200);

class DevHabilidadesCamaraTest : public DevHabilidadesFixture {
protected:
    // Loads the scene afresh, so flags and lines start clean. Take the returned reference again
    // after each call, as it belongs to the scene just loaded.
    ScrollControlMHS& abrir(const char* escena = "Dev_HabilidadesCamara") {
        h.load(escena);
        return component<ScrollControlMHS>("ScrollController");
    }
    // Looked up at each call, so it stays right after another abrir.
    MisHabilidadesSonResultadosScript& resumen() {
        return component<MisHabilidadesSonResultadosScript>("ResumenHabilidades");
    }
    // Local, like the position the glide aims at; a world position might not compare with the
    // marks.
    float camaraY() { return h.obj("Main Camera").transform.localPosition.y; }
    float y(const char* marca) { return h.obj(marca).transform.localPosition.y; }
    // The picture looks marked or not: frame, tint and label.
    void pareceElegida(int k, bool elegida) {
        engine::Object& o = h.obj("Imagen" + std::to_string(k));
        // The frame must be the first four children. The label is checked apart, by its name.
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(o.child(i)->getComponent<engine::Image>()->color, elegida ? kCeleste : kGris) << i;
        EXPECT_EQ(o.getComponent<engine::Image>()->color, elegida ? engine::Color::white() : kObscurecido);
        EXPECT_EQ(o.childByName("Texto")->getComponent<engine::Text>()->bold, elegida);
    }
};

// Seleccionar is called directly, without a tap, so only the mapping from name to flag and the
// repainting are tested.
TEST_F(DevHabilidadesCamaraTest, MarkingSetsTheFlagAfterThePictureAndOtherNamesChangeNothing) {
    struct Caso {
        const char* escena;
        int imagen;
        size_t flags;
    };
    // 18 and 19 are the last pictures of their screens, where an index limit one too low would
    // show.
    for (Caso k : {Caso{"Dev_HabilidadesCamara", 4, 19}, Caso{"Dev_HabilidadesCamara", 18, 19},
                   Caso{"Dev_HabilidadesVeinte", 19, 20}}) {
        SCOPED_TRACE(k.imagen);
        ScrollControlMHS& c = abrir(k.escena);
        ASSERT_EQ(c.imagenSel.size(), k.flags);
        engine::Object& o = h.obj("Imagen" + std::to_string(k.imagen));
        // The second call must undo the first. The count shows that no other flag moved with it.
        for (bool elegida : {true, false}) {
            c.Seleccionar(o);
            EXPECT_EQ(std::count(c.imagenSel.begin(), c.imagenSel.end(), true), elegida ? 1 : 0);
            EXPECT_EQ(c.imagenSel[static_cast<size_t>(k.imagen)], elegida);
            pareceElegida(k.imagen, elegida);
        }
        // A name that matches no picture gives index -1 and must leave the flags alone.
        c.Seleccionar(h.obj("Carrusel"));
        EXPECT_EQ(std::count(c.imagenSel.begin(), c.imagenSel.end(), true), 0);
    }
}

// A marked picture's caption is bold, and wider: the longest, "Observar a
// los animales o naturaleza", takes three lines then, in the strip's
// middle, and each caption must fit its box, marked or not.
TEST_F(DevHabilidadesCamaraTest, EveryCaptionFitsItsBoxMarkedOrNot) {
    for (const char* escena : {"Dev_HabilidadesCamara", "Dev_HabilidadesVeinte"}) {
        ScrollControlMHS& c = abrir(escena);
        auto& tira = component<engine::ScrollRect>("Carrusel");
        const size_t n = c.imagenSel.size();
        // Unmarked comes first because a mark stays: picture k is measured plain, then bold, while
        // the earlier ones remain bold.
        for (size_t k = 0; k < n; ++k)
            for (bool elegida : {false, true}) {
                SCOPED_TRACE(std::string(escena) + " Imagen" + std::to_string(k) + (elegida ? " marked" : ""));
                // Brings picture k towards the view: with 19 pictures the position runs from 0 to
                // 18/19, about 0.95.
                tira.setHorizontalNormalizedPosition(static_cast<float>(k) / static_cast<float>(n));
                if (elegida) c.Seleccionar(h.obj("Imagen" + std::to_string(k)));
                // A frame must pass so that the new scroll position and the bold text are laid out
                // before the check.
                h.step();
                for (const engine::LayoutFault& f : engine::checkLayout(h.app(), {{}, {engine::LayoutRule::TextFit}}))
                    ADD_FAILURE() << engine::describe(f);
            }
    }
}

// Goes through a real tap, so the outline script and the marking must both answer the same click.
TEST_F(DevHabilidadesCamaraTest, OneTapMarksThePictureSwitchesItsOutlineAndLogsItsPositions) {
    abrir();
    auto& boton = component<BotonMisHabilidadesSonScript>("Imagen0");
    auto& imagen = component<engine::Image>("Imagen0");
    struct Paso {
        bool elegida;
        const char* registro;
    };
    for (Paso p : {Paso{true, "Esta activado"}, Paso{false, "Esta desactivado"}}) {
        SCOPED_TRACE(p.registro);
        // Without this the second round could match a message left by the first.
        h.log().clear();
        h.tap("Imagen0");
        EXPECT_EQ(imagen.outline, p.elegida);
        EXPECT_NE(std::find(h.logs().begin(), h.logs().end(), p.registro), h.logs().end());
        // The expected line holds the same x on both sides of the dash, in the six decimals of
        // std::to_string.
        const std::string x = std::to_string(h.obj("Imagen0").worldPosition().x);
        EXPECT_NE(std::find(h.logs().begin(), h.logs().end(), x + "   -   " + x), h.logs().end());
        EXPECT_EQ(boton.selected, p.elegida);
        EXPECT_EQ(component<ScrollControlMHS>("ScrollController").imagenSel[0], p.elegida);
        pareceElegida(0, p.elegida);  // the marking comes with the click, after the release
    }
    // Whatever the name suggests, both frame lines are expected white after this call.
    boton.PintarLineasGrises();
    EXPECT_EQ(boton.linea1->color, engine::Color::white());
    EXPECT_EQ(boton.linea4->color, engine::Color::white());
}

// A line of n characters is complete at frame 2n + 1: "Leer libros" has 11 and ends at 23, the two
// skills of 14 end at 29, and the closing line of 24 ends at 49. The Ñ takes two bytes in UTF-8,
// so typing by bytes would end that line two frames late.
TEST_F(DevHabilidadesCamaraTest, TheSummaryTypesEveryLineAtOnceOneCharacterEveryTwoFrames) {
    struct Caso {
        std::set<int> imagenes;
        std::vector<std::string> lineas;
        std::vector<int> completa;  // frame each line is complete, the start counted as 1
    };
    const Caso casos[] = {
        {{0, 6, 18}, {"Leer libros", "Hacer mecanica", "Jugar deportes", "Mi otra habilidad es: Ñu"}, {23, 29, 29, 49}},
        {{}, {"Mi otra habilidad es: Ñu"}, {49}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.lineas.size());
        ScrollControlMHS& c = abrir();
        for (int i : k.imagenes) c.Seleccionar(h.obj("Imagen" + std::to_string(i)));
        escribir("Ñu");
        // Called directly to skip the glide and the one-second wait; frame 1 is then the state
        // right after the call.
        resumen().MostrarResultados();
        std::vector<int> completa(k.lineas.size(), 0);
        // 60 frames leave some margin after the slowest line, which ends at 49.
        for (int frame = 1; frame <= 60; ++frame) {
            for (size_t i = 0; i < k.lineas.size(); ++i) {
                const std::string t = h.label("Linea" + std::to_string(i + 1));
                if (frame <= 2) {
                    EXPECT_EQ(t, "") << frame;
                }
                // Two steps have passed, enough for one character. Taking one byte is right
                // because each expected line begins with an ASCII letter.
                if (frame == 3) {
                    EXPECT_EQ(t, k.lineas[i].substr(0, 1));
                }
                // Keeps the first frame in which the line was whole; 0 means not yet.
                if (t == k.lineas[i] && completa[i] == 0) completa[i] = frame;
            }
            h.step();
        }
        EXPECT_EQ(completa, k.completa);
        EXPECT_EQ(lineasResumen(), k.lineas);
        // Lines are numbered from 1, so the count of lines names the last one, the typed text.
        EXPECT_EQ(h.obj("Linea" + std::to_string(k.lineas.size())).getComponent<engine::Text>()->color,
                  engine::Color::bytes(0, 255, 255));
    }
}

// Each case acts first and is then watched for 240 frames: a line must never get shorter, and the
// final text and camera place must match the case.
TEST_F(DevHabilidadesCamaraTest, ContinueEnterAndBackTypeOneSummaryAtATime) {
    struct Caso {
        const char* donde;
        std::function<void()> taps;
        bool escrito;  // the summary is typed in the end
        bool abajo;    // the camera ends over the summary
    };
    const Caso casos[] = {
        {"continue twice half a second apart",
         [this] {
             // The second call comes before the first one's second is over, so it has to cancel
             // that start and wait a full second of its own.
             resumen().TemaFavoritoContinuar();
             h.advance(0.5);
             resumen().TemaFavoritoContinuar();
         },
         true, true},
        {"Enter while the field is edited",
         [this] {
             // The step between focus and key is needed: lateUpdate must record the editing in a
             // frame before the one with Enter.
             component<engine::InputField>("InputText").activateInputField();
             h.step();
             h.key(engine::Key::Enter);
         },
         true, true},
        {"Enter with the field not edited", [this] { h.key(engine::Key::Return); }, false, false},
        {"back while the lines type",
         [this] {
             // After 1.2 s the wait is over and typing has begun, so back has live sequences to
             // stop and not just a pending start.
             resumen().TemaFavoritoContinuar();
             h.advance(1.2);
             resumen().AtrasResultados();
         },
         false, false},
    };
    // "Dibujar" is the text of picture 2, the one marked below.
    const std::vector<std::string> final{"Dibujar", "Mi otra habilidad es: Cantar"};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.donde);
        ScrollControlMHS& c = abrir();
        c.Seleccionar(h.obj("Imagen2"));
        escribir("Cantar");
        k.taps();
        // A second summary over the same lines would set a line back to a shorter prefix.
        std::vector<size_t> largo(final.size(), 0);
        bool retrocede = false;
        // The longest line has 28 characters and needs 57 frames, so the rest of the 240 covers
        // the wait and the glide.
        for (int f = 0; f < 240; ++f) {
            h.step();
            for (size_t i = 0; i < final.size(); ++i) {
                const size_t n = h.label("Linea" + std::to_string(i + 1)).size();
                // Sizes are in bytes, which is enough to notice a line shrinking. In the back case
                // the lines were emptied before the watch began, so any text would be a typer that
                // survived.
                retrocede = retrocede || n < largo[i];
                largo[i] = n;
            }
        }
        EXPECT_FALSE(retrocede);
        EXPECT_EQ(lineasResumen(), k.escrito ? final : std::vector<std::string>{});
        EXPECT_FLOAT_EQ(camaraY(), y(k.abajo ? "PosicionCamara2" : "PosicionCamara1"));
    }
}

// The field is still empty for the first call, which must neither move the camera nor schedule the
// typing.
TEST_F(DevHabilidadesCamaraTest, ContinueWaitsTheGlideAndASecondAndAnEmptyFieldOnlyBlinks) {
    abrir();
    resumen().TemaFavoritoContinuar();
    EXPECT_EQ(h.animState("InputText"), "Blink");
    // Longer than both the glide and the wait, so a start scheduled by mistake would show by now.
    h.advance(1.5);
    EXPECT_FLOAT_EQ(camaraY(), y("PosicionCamara1"));
    EXPECT_EQ(h.label("Linea1"), "");

    escribir("Cantar");
    resumen().TemaFavoritoContinuar();
    EXPECT_LT(camaraY(), y("PosicionCamara1"));  // the glide's first step is in the call
    // Just over the 0.7 s of the glide, so the camera has arrived.
    h.advance(0.75);
    EXPECT_FLOAT_EQ(camaraY(), y("PosicionCamara2"));
    // 0.95 s since continue: the camera is still and the lines must be empty.
    h.advance(0.2);
    EXPECT_EQ(h.label("Linea1"), "");
    // 1.15 s since continue: past the one-second wait, so the first characters are there.
    h.advance(0.2);
    EXPECT_NE(h.label("Linea1"), "");
}

// The component reports itself as resting, so this also shows that a key press reaches its update.
TEST_F(DevHabilidadesCamaraTest, SpaceAddsACopyOfTheTemplateLineToItsList) {
    abrir();
    const size_t antes = h.obj("Lista").childCount();
    // Two separate presses must give two copies, one for each.
    h.key(engine::Key::Space);
    h.key(engine::Key::Space);
    EXPECT_EQ(h.obj("Lista").childCount(), antes + 2);
}

}  // namespace
}  // namespace ondrel
