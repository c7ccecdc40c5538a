// The earlier likes, skills and difficulties screens: their summaries typed
// all at once, the choice and its look, the stops of back and continue,
// the snapping of the strip, the outline toggles, the picture buttons and
// the lists checked at load.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "activities/selfesteem/cuestionario/cuestionario_scroll.h"
#include "activities/selfesteem/cuestionario_comun/cuestionario_comun.h"
#include "activities/selfesteem/cuestionario_comun/cuestionario_fixture.h"
#include "activities/selfesteem/dev/dev_megusta_scenes.h"
#include "activities/selfesteem/dev/megusta_previo_bordes.h"
#include "activities/selfesteem/dev/megusta_previo_boton.h"
#include "activities/selfesteem/dev/megusta_previo_iman.h"
#include "activities/selfesteem/dev/megusta_previo_pagina.h"
#include "activities/selfesteem/dev/megusta_previo_resultados.h"
#include "engine/core/app.h"
#include "engine/script/script_runner.h"
#include "engine/storage/prefs_store.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"

#ifndef ONDREL_SOURCE_DIR
// Without a path from the build, the scripts are looked up relative to the working directory,
// which then has to be the source root.
#define ONDREL_SOURCE_DIR "."
#endif

namespace ondrel {
namespace {

// The tests compare these pointers with ==, not the text. That works because the case tables store
// these very constants; a literal typed into a table might not compare equal.
constexpr const char* kGusta = "Dev_MeGustaPrevio";
constexpr const char* kHabilidades = "Dev_MeGustaHabilidades";
constexpr const char* kDificil = "Dev_MeResultaDificilPrevio";

// Registers the developer scenes in the harness's app before a test body runs. The accessors ask
// for the base classes `PaginaPrevia` and `ResumenPrevio`, so one test body can go through scenes
// of both script families. They look objects up anew on each call and so remain usable after
// another load.
class DevMeGustaTest : public CuestionarioFixture {
protected:
    DevMeGustaTest() { registerDevMeGustaScenes(h.app()); }

    PaginaPrevia& pagina() { return component<PaginaPrevia>("Controlador"); }
    ResumenPrevio& resumen() { return component<ResumenPrevio>("Controlador"); }
    engine::ScrollRect& tira() { return component<engine::ScrollRect>("Scroll"); }
    // The page's own toggle, as the scene binds it.
    void seleccionar(engine::Object& o) {
        // The two pages take different arguments, the picture object or its button. The reference
        // cast in the other branch throws std::bad_cast if the page is neither type.
        if (auto* p = dynamic_cast<ScrollControl*>(&pagina()))
            p->Seleccionar(o);
        else
            dynamic_cast<ScrollControlMRD&>(pagina()).Seleccionar(*o.getComponent<engine::Button>());
    }
    // A tap on the picture's button, as its click.
    void tocar(int k) { component<engine::Button>("Imagen" + std::to_string(k)).press(); }
    // Summary labels are numbered from 1, unlike the pictures, which start at 0.
    std::string linea(int i) { return h.label("Linea" + std::to_string(i)); }
    engine::Text& texto(const std::string& o) { return component<engine::Text>(o); }
    float camaraY() { return h.obj("Main Camera").transform.localPosition.y; }
    bool lineasVacias() {
        // Walks the labels until a number has no object, so it fits scenes with 8, 9 or 20 lines.
        // It would also return true if there were no labels at all.
        for (int i = 1; h.app().find("Linea" + std::to_string(i)); ++i)
            if (!linea(i).empty()) return false;
        return true;
    }
    // Calls the summary's method directly, so the result doesn't depend on the continue button or
    // on where the strip rests.
    void continuar(const std::string& t) {
        escribir(t);
        resumen().TemaFavoritoContinuar();
    }
};

// Chosen pictures fill the labels from the top without gaps, and the typed text takes the next
// one: pictures 0 and 2 give Linea1 and Linea2, and the text Linea3. With nothing chosen, the text
// is in Linea1.
TEST_F(DevMeGustaTest, TheSummaryTypesEveryChosenLineAtOnceAndTheTypedTextLastInCyan) {
    struct Caso {
        const char* escena;
        std::vector<int> elegidas;
        const char* texto;
        std::vector<std::string> lineas;
        // Text expected in the log, or null where the case checks none.
        const char* log;
    };
    const Caso casos[] = {
        {kGusta, {0, 2}, "Futbol", {"Hablar de tu tema favorito", "Comer mucho", "Tema favorito: Futbol"}, nullptr},
        {kGusta, {}, "Dinosaurios", {"Tema favorito: Dinosaurios"}, nullptr},
        {kHabilidades,
         {11, 18},
         "Cocinar",
         {"Costruir con bloques", "Jugar deportes", "Mi otra habilidad es: Cocinar\n"},
         "Habilidades elegidas: 2"},
        {kDificil,
         {0, 7},
         "Esperar mi turno",
         {"Escribir", "Comprender y entender chistes", "Se me dificulta: Esperar mi turno"},
         "hola"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.escena) + " " + c.texto);
        h.load(c.escena);
        // Drops what loading logged, so that a match below comes from this case's own taps and
        // summary.
        h.log().clear();
        for (int k : c.elegidas) tocar(k);
        continuar(c.texto);
        h.advance(0.95);
        EXPECT_TRUE(lineasVacias()) << "the fill starts a second after continue";
        // Steps up to the first letter instead of assuming its frame, with a limit of 120 frames
        // so that a fill that never starts fails the test and doesn't hang it.
        for (int i = 0; i < 120 && linea(1).empty(); ++i) h.step();
        h.step();
        // Counted in code points, as an accented letter takes more than one byte in UTF-8.
        const size_t n1 = engine::codePointCount(linea(1));
        EXPECT_GT(n1, 0u);
        if (c.lineas.size() > 1) {
            EXPECT_EQ(engine::codePointCount(linea(2)), n1) << "the lines type together";
        }
        h.advance(2);
        for (size_t i = 0; i < c.lineas.size(); ++i) {
            const std::string nombre = "Linea" + std::to_string(i + 1);
            EXPECT_EQ(h.label(nombre), c.lineas[i]);
            // The last expected line is the typed text and must be cyan; the ones above it are
            // white. In the case without pictures this makes Linea1 the cyan one.
            EXPECT_EQ(texto(nombre).color,
                      i + 1 == c.lineas.size() ? autoestima::kLineaCian : autoestima::kLineaBlanca);
        }
        // The label after the last expected one must stay empty, which catches a line written
        // twice or a gap left for an unchosen picture.
        EXPECT_EQ(linea(static_cast<int>(c.lineas.size()) + 1), "");
        if (c.log) {
            EXPECT_TRUE(h.log().contains(c.log));
        }
    }
}

// The cases sit on the edges of the valid indices: the likes have pictures 0 to 6, the skills end
// at 18 and the difficulties at 7. An index past the end must be left unchosen.
TEST_F(DevMeGustaTest, OnlyTheFormsPicturesToggleAndAChoiceBrightensItsPictureBordersAndCaption) {
    struct Caso {
        const char* escena;
        int k;
        bool tomada;
    };
    const Caso casos[] = {
        {kGusta, 6, true}, {kGusta, 7, false}, {kHabilidades, 18, true}, {kDificil, 7, true}, {kDificil, 8, false}};
    for (const Caso& c : casos) {
        const std::string nombre = "Imagen" + std::to_string(c.k);
        SCOPED_TRACE(std::string(c.escena) + " " + nombre);
        h.load(c.escena);
        h.log().clear();
        engine::Object* o = h.app().find(nombre);
        // An index past the end has no picture in the scene, so a bare object with that name and a
        // button is made. The page then receives a real object and has to refuse it itself.
        if (!o) {
            o = &h.app().createObject(nombre);
            o->addComponent<engine::Button>();
        }
        seleccionar(*o);
        EXPECT_EQ(pagina().elegida(c.k), c.tomada);
        if (c.escena == kGusta && c.k == 7) {
            EXPECT_TRUE(h.log().contains("id: 0"));
        }
        if (!c.tomada) continue;
        // Looked up under its picture, since every picture has a child named "Borde3". As a lambda
        // it reads the current colour at each call, before and after the second toggle.
        auto borde = [&] { return h.obj(nombre).childByName("Borde3")->getComponent<engine::Image>()->color; };
        EXPECT_TRUE(texto("Texto" + std::to_string(c.k)).bold);
        EXPECT_EQ(component<engine::Image>(nombre).color, engine::Color::bytes(255, 255, 255, 255));
        EXPECT_EQ(borde(), pagina().celeste);
        // The second toggle must undo every part of the look: the caption's weight, the picture's
        // colour and the borders.
        seleccionar(*o);
        EXPECT_FALSE(pagina().elegida(c.k));
        EXPECT_FALSE(texto("Texto" + std::to_string(c.k)).bold);
        EXPECT_EQ(component<engine::Image>(nombre).color, engine::Color::bytes(200, 200, 200, 255));
        EXPECT_EQ(borde(), pagina().gris);
    }
}

// A second press can come before the first one's start at 1 s or during its typing, so the times
// lie on both sides: 0.3 and 0.5 before, 1.05 after. In both situations the work of the first
// press has to end.
TEST_F(DevMeGustaTest, BackAndContinueStopEveryLineStillTypingAndAnyPendingStart) {
    struct Caso {
        const char* donde;
        double antes;  // seconds from the first continue to the second press
        bool atras;    // the second press is back (else continue)
    };
    const Caso casos[] = {
        {"back within the 1 s start", 0.3, true},
        {"back while the lines type", 1.05, true},
        {"continue again before the start", 0.5, false},
        {"continue again while the lines type", 1.05, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        h.load(kGusta);
        // All seven pictures, so that with the typed text all eight lines are in use.
        for (int k : {0, 1, 2, 3, 4, 5, 6}) tocar(k);
        continuar("Mis canciones favoritas");
        h.advance(c.antes);
        // What the first fill had typed by the second press. It is empty in the cases under 1 s,
        // and there the checks below show that no letter appears early.
        const std::string escrito = linea(1);
        if (c.atras)
            resumen().AtrasResultados();
        else
            resumen().TemaFavoritoContinuar();
        h.step(10);
        if (c.atras) {
            EXPECT_TRUE(lineasVacias());
        } else {
            // The second continue leaves the typed letters in place until its own fill starts,
            // whereas back clears them at once.
            EXPECT_EQ(linea(1), escrito) << "no line goes on typing";
        }
        // Past the first press's start, nothing has been typed since the second.
        h.advance(0.45);
        EXPECT_EQ(linea(1), c.atras ? "" : escrito);
        // Together with the ten frames, the two waits of 0.45 s come to about the 1 s start of the
        // second press, so the loop below watches its fill.
        h.advance(0.45);
        if (c.atras) {
            // Long enough for a start that was still pending to have typed something and moved the
            // camera.
            h.advance(2);
            EXPECT_TRUE(lineasVacias());
            EXPECT_FLOAT_EQ(camaraY(), 0);
            continue;
        }
        // The one fill: each line only grows until it is complete.
        size_t antes = 0;
        for (int f = 0; f < 60; ++f) {
            h.step();
            const size_t n = engine::codePointCount(linea(8));
            EXPECT_GE(n, antes) << "frame " << f;
            antes = n;
        }
        EXPECT_EQ(linea(1), "Hablar de tu tema favorito");
        EXPECT_EQ(linea(8), "Tema favorito: Mis canciones favoritas");
        // One full view below the start, the place of the second camera mark.
        EXPECT_FLOAT_EQ(camaraY(), -24);
    }
}

// In both cases the field already holds "Esperar", so what stops the second one is that the field
// isn't being edited, not that it lacks text. No picture is chosen, which puts the typed text in
// Linea1.
TEST_F(DevMeGustaTest, EnterWhileTheFieldIsEditedContinuesAndOtherwiseDoesNothing) {
    for (bool editando : {true, false}) {
        SCOPED_TRACE(editando ? "editing" : "not editing");
        h.load(kDificil);
        auto& campo = component<engine::InputField>("InputText");
        campo.activateInputField();
        h.type("Esperar");
        if (!editando) campo.deactivateInputField();
        h.key(engine::Key::Enter);
        // Covers the 1 s start, the typing and the move of the camera.
        h.advance(2.5);
        EXPECT_EQ(linea(1), editando ? "Se me dificulta: Esperar" : "");
        EXPECT_FLOAT_EQ(camaraY(), editando ? -24.f : 0.f);
    }
}

// The waits of 0.38 s and 0.6 s enclose the delay after a release. The offsets stay under 7 units,
// half a step, so the given item remains the nearest one; for the fields at the end of the strip
// they are negative, as nothing lies beyond position 1.
TEST_F(DevMeGustaTest, SnappingWaitsAfterAReleaseThenCentresTheTargetNearTheMarker) {
    // Items are 14 units apart; item i of n rests at i / (n - 1).
    struct Caso {
        const char* donde;
        const char* escena;
        int item, items;
        float desvio;  // units from the item
        bool pulsar;   // held for 0.3 s, then released
        double espera;
        bool mueve;
    };
    const Caso casos[] = {
        {"0.3 s after the screen starts", kGusta, 2, 8, 3, false, 0.3, false},
        {"0.38 s after a release", kGusta, 2, 8, 3, true, 0.38, false},
        {"0.6 s after a release", kGusta, 2, 8, 3, true, 0.6, true},
        {"0.6 s after a release, the other side", kGusta, 2, 8, -5, true, 0.6, true},
        {"an item within 0.1 rests", kGusta, 2, 8, 0.05f, true, 1.0, false},
        {"the skills form's field comes last", kHabilidades, 19, 20, -4, true, 0.6, true},
        {"the difficulties field", kDificil, 8, 9, -4, true, 0.6, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        h.load(c.escena);
        // The whole scroll range in units, used to convert an offset to a normalized position: 8
        // items span 98 units, so an offset of 3 is about 0.031 and item 2 is tried at 0.286 +
        // 0.031 = 0.316.
        const float unidad = 14.f * static_cast<float>(c.items - 1);
        const float objetivo = static_cast<float>(c.item) / static_cast<float>(c.items - 1);
        // Gets past the wait that also follows the start of the screen, so that the later times
        // count from the release alone.
        if (c.pulsar) h.advance(1);
        tira().setHorizontalNormalizedPosition(objetivo + c.desvio / unidad);
        // The point lies outside the strip's rectangle, so the press holds off the snapping
        // without dragging the strip or tapping a picture.
        if (c.pulsar) h.pressAt({640, 20});  // its frame's fixed steps come before the press
        // Read after the press, because the strip may already have moved a little in that frame.
        const float inicio = tira().horizontalNormalizedPosition();
        if (c.pulsar) {
            h.advance(0.3);
            EXPECT_FLOAT_EQ(tira().horizontalNormalizedPosition(), inicio) << "held";
            h.releaseAt({640, 20});
        }
        h.advance(c.espera);
        const float ahora = tira().horizontalNormalizedPosition();
        if (!c.mueve) {
            EXPECT_FLOAT_EQ(ahora, inicio);
            continue;
        }
        // At this moment it only has to be nearer than before; the check after two more seconds
        // asks for the final place, within 0.1 units.
        EXPECT_LT(std::abs(ahora - objetivo), std::abs(inicio - objetivo));
        h.advance(2);
        EXPECT_LT(std::abs(tira().horizontalNormalizedPosition() - objetivo) * unidad, 0.1f) << "it centres";
    }
}

// The limit belongs to the outline script and not to the scene: the skills form has 19 pictures,
// yet index 6 is the last to toggle there. The difficulties reach index 7.
TEST_F(DevMeGustaTest, OnlyTheFirstPicturesToggleTheirOutline) {
    struct Caso {
        const char* escena;
        int k;
        bool cambia;
    };
    const Caso casos[] = {{kGusta, 0, true}, {kHabilidades, 6, true}, {kHabilidades, 7, false}, {kDificil, 7, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.escena) + " " + std::to_string(c.k));
        h.load(c.escena);
        h.log().clear();
        auto& borde = component<engine::Image>("Imagen" + std::to_string(c.k));
        EXPECT_FALSE(borde.outline);
        tocar(c.k);
        EXPECT_EQ(borde.outline, c.cambia);
        EXPECT_EQ(h.log().contains("Esta activado"), c.cambia);
        // The second tap must switch the outline off again, and it logs the change only for a
        // picture that toggled in the first place.
        tocar(c.k);
        EXPECT_FALSE(borde.outline);
        EXPECT_EQ(h.log().contains("Esta desactivado"), c.cambia);
    }
}

// Calls the press and release methods directly and moves the strip in between, so the two recorded
// x positions differ. The later parts cover a real drag and the focus methods.
TEST_F(DevMeGustaTest, APictureButtonRecordsItsMoveAndToggles) {
    for (const char* escena : {kGusta, kDificil}) {
        SCOPED_TRACE(escena);
        h.load(escena);
        h.log().clear();
        auto& boton = component<BotonPrevio>("Imagen0");
        const float x0 = h.obj("Imagen0").worldPosition().x;
        boton.Click();
        // Moves the picture between press and release, so that `posicionOriginal` and
        // `posicionActual` can't pass by holding the same value.
        tira().setHorizontalNormalizedPosition(0.5f);
        const float x1 = h.obj("Imagen0").worldPosition().x;
        boton.Release();
        EXPECT_TRUE(h.log().contains("   -   "));
        EXPECT_FLOAT_EQ(boton.posicionOriginal, x0);
        EXPECT_FLOAT_EQ(boton.posicionActual, x1);
        EXPECT_TRUE(boton.selected);
        EXPECT_EQ(component<engine::Image>("Imagen0").color, engine::Color(255, 255, 255));
        const engine::Color borde = h.obj("Imagen0").childByName("Borde4")->getComponent<engine::Image>()->color;
        // Compares two booleans: the difficulties button must have coloured the line, and the
        // likes button must not have.
        EXPECT_EQ(borde == engine::Color(0, 200, 250), escena == kDificil) << "the difficulties lines on release";
        // Each release toggles, even without a new press before it, so the picture goes back to
        // not selected.
        boton.Release();
        EXPECT_FALSE(boton.selected);
        EXPECT_EQ(component<engine::Image>("Imagen0").color, engine::Color(220, 220, 220));
    }
    // A drag of the strip that starts on a picture marks nothing.
    h.load(kDificil);
    // The pointer goes up while still dragging, and the scene's release callback skips that event;
    // the picture keeps its state and the grey it was built with.
    h.drag("Imagen0", {-300, 0});
    EXPECT_FALSE(component<BotonPrevio>("Imagen0").selected);
    EXPECT_EQ(h.obj("Imagen0").childByName("Borde1")->getComponent<engine::Image>()->color,
              engine::Color(0.4f, 0.4f, 0.4f));

    h.load(kGusta);
    auto& boton = component<BotonMeGustaScript>("Imagen0");
    engine::Object& imagen = h.obj("Imagen0");
    // The scene's own caption sits beside the picture, so a text is added under it here for the
    // focus methods, which make a child text bold.
    engine::Text& t = h.app().createObject("Pie", &imagen).addComponent<engine::Text>();
    boton.EnfocarImagen(imagen);
    EXPECT_EQ(imagen.childByName("Borde3")->getComponent<engine::Image>()->color, boton.lineaCeleste);
    // Focus is expected to leave the fourth line in another colour, although the third one
    // changes.
    EXPECT_NE(imagen.childByName("Borde4")->getComponent<engine::Image>()->color, boton.lineaCeleste);
    EXPECT_TRUE(t.bold);
    boton.DesenfocarImagen(imagen);
    EXPECT_EQ(imagen.childByName("Borde1")->getComponent<engine::Image>()->color, boton.lineaGris);
    EXPECT_FALSE(t.bold);
}

// Builds a scene whose scripts have all their lists empty. Each must report what it has against
// what it needs, and showing the summary must do nothing worse than write no line.
TEST_F(DevMeGustaTest, ListsShorterThanTheIndicesUsedAreLoggedAtLoadAndASummaryWithoutLabelsIsHarmless) {
    h.app().registerScene("Corta", [](engine::App& app) {
        engine::Object& o = app.createObject("Corta");
        // The id is set after the component is added, and the expected 19 shows that the check
        // reads it later, during the load.
        o.addComponent<ScrollControl>().id = 1;
        o.addComponent<MeGustaResultadosScript>();
        o.addComponent<ActividadMeResultaDificilController>();
        o.addComponent<ButtonScrollController>();
    });
    h.load("Corta");
    for (const char* linea : {"0 imágenes y 0 textos de 19", "textoResultado tiene 0 de 8",
                              "0 imágenes y 0 posiciones de 8 y 9", "0 imágenes de 7"})
        EXPECT_TRUE(h.log().contains(linea)) << linea;
    // With no labels to write to, the test passes if this call and the second after it run without
    // a crash.
    component<MeGustaResultadosScript>("Corta").MostrarResultados();
    h.advance(1);
}

}  // namespace
}  // namespace ondrel

namespace ondrel {
namespace {

// Each developer scene's script from a fresh data folder: choose, continue,
// back, continue and exit to the submenu, with every answer key of the
// scored questionnaires set before and unchanged after, and no key added.
struct Guion {
    const char* escena;
    const char* archivo;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of `Guion`. Failures
// then name the script file and don't dump the struct's bytes.
void PrintTo(const Guion& g, std::ostream* os) { *os << g.archivo; }

class DevMeGustaScript : public DevMeGustaTest, public ::testing::WithParamInterface<Guion> {};

TEST_P(DevMeGustaScript, ChoosesGoesBackAndExitsStoringNothing) {
    // Deduced as an initializer_list of pointers; its backing array lives as long as this
    // variable, so both loops may use it.
    const auto cuestionarios = {&Cuestionario::meGusta(), &Cuestionario::meResultaDificil(),
                                &Cuestionario::habilidades()};
    auto& prefs = engine::PrefsStore::current();
    for (const Cuestionario* q : cuestionarios) {
        // Every key exists with a known value before the scene loads, so an overwrite and a
        // removal can both be noticed afterwards.
        for (const auto& i : q->imagenes) prefs.setInt(i.clave, 1);
        prefs.setString(q->claveTexto, "antes");
    }
    // Taken after the seeding and before the load, so a key that the scene or the script adds
    // makes the lists differ.
    const std::vector<std::string> claves = prefs.keys();
    h.load(GetParam().escena);
    const engine::script::Result r = h.runScript(std::filesystem::path(ONDREL_SOURCE_DIR) / "activities/selfesteem" /
                                                 GetParam().archivo);
    EXPECT_TRUE(r.ok()) << engine::script::summaryLine(r);
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuAutoestima");
    EXPECT_EQ(prefs.keys(), claves);
    for (const Cuestionario* q : cuestionarios) {
        // The fallback of -1 differs from the stored 1, so a deleted key fails as surely as a
        // changed one.
        for (const auto& i : q->imagenes) EXPECT_EQ(prefs.getInt(i.clave, -1), 1) << i.clave;
        EXPECT_EQ(prefs.getString(q->claveTexto), "antes") << q->claveTexto;
    }
}

// Runs the test once for each scene with its own script; the paths are relative to
// activities/selfesteem, which the test puts in front.
INSTANTIATE_TEST_SUITE_P(Scripts, DevMeGustaScript,
                         ::testing::Values(Guion{kGusta, "dev/scripts/dev_megusta_previo.txt"},
                                           Guion{kHabilidades, "dev/scripts/dev_megusta_habilidades.txt"},
                                           Guion{kDificil, "dev/scripts/dev_meresultadificil_previo.txt"}));

}  // namespace
}  // namespace ondrel
