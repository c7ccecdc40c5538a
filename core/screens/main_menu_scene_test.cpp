/*
 * Runs the main menu scene, and in one test two submenu scenes, inside a test harness with a set
 * clock and simulated taps, and checks what a player would see. A fixture registers the menu with
 * stub submenus; its helpers load the menu, tap an icon and move time to offsets from that tap, so
 * the tests can pin down the order of hiding, gliding, opening and leaving. Two further fixtures
 * build on it, one for clouds and one for frames drawn offscreen and read back as pixels. Tests
 * that need other scenes, hours, seeds, assets or window sizes make their own harness. Clock,
 * seed, asset paths and renderer are put in place before the scene loads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data/lost_rows.h"
#include "core/screens/fondo_script.h"
#include "core/screens/icono_script.h"
#include "core/screens/main_menu_scenes.h"
#include "core/screens/movimiento_estrellas.h"
#include "core/screens/nube_script.h"
#include "core/screens/submenu_controller.h"
#include "core/screens/submenu_scenes.h"
#include "engine/anim/animator.h"
#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "engine/testing/temp_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {
namespace {

using engine::Object;

constexpr const char* kSubmenus[] = {"SubmenuAutoestima",   "SubmenuReconocimiento", "SubmenuLiteralidad",
                                     "SubmenuComunicacion", "SubmenuHabilidades",    "SubmenuDiarioDeEmociones",
                                     "SubmenuResultados"};

// Active or not, the first object of that name.
Object* findAny(engine::App& app, const std::string& name) {
    // The walk has no early exit, so the null test is what keeps the first match when several
    // objects share the name. The result is null when no object has it.
    Object* found = nullptr;
    app.forEachObject([&](Object& o) {
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

int liveMenuMusic(engine::App& app) {
    int n = 0;
    app.forEachObject([&](Object& o) {
        // A copy already marked for destruction still exists until it is removed, so it is left
        // out; otherwise a short-lived duplicate would be counted as a second player.
        if (o.name() == "BackgroundMusicMenus" && o.activeInHierarchy() && !o.pendingDestroy()) ++n;
    });
    return n;
}

// Shared ground for the menu tests. GoogleTest builds a new fixture object for each test, so the
// harness, its clock and its scenes never carry over from one test to the next.
class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerMainMenuScenes(h.app());
        // One-object stubs stand in for the submenus, so Continue has a scene to load without
        // building the real cards.
        for (const char* s : kSubmenus) h.app().registerScene(s, [](engine::App& a) { a.createObject("Submenu"); });
        // Ten in the morning lies well inside the day hours (7:00 to 13:59), so tests on this
        // fixture get the same sky whenever they are run.
        h.clock().time = {2024, 5, 10, 10, 0, 0};
    }

    void load() {
        h.load("MenuDeOpciones");
        h.advance(0.6);  // the fader's fade-in ends
        // The content is complete: no missing text, destination or link.
        EXPECT_FALSE(h.log().contains("Falta")) << h.logs().front();
        EXPECT_FALSE(h.log().contains("MenuDeOpciones:"));
        EXPECT_FALSE(h.log().contains("no encontrado"));
    }
    Object& icon(const char* name) { return h.obj(name); }
    iconoScript& script(const char* name) { return *icon(name).getComponent<iconoScript>(); }
    // Taps the middle of the button on the screen instead of calling the script, so whatever lies
    // over the icon can take the touch, as it would for a player.
    void choose(const char* name) { h.tapAt(engine::rectOf(*icon(name).childByName("BotonIcono")).screenCenter()); }
    engine::Vec3 camera() { return h.obj("Main Camera").transform.localPosition; }
    double now() { return h.app().time().time; }
    // Steps only the time still missing: with t0 = 2.0 and the time now at 2.28, advanceTo(t0,
    // 0.42) advances 0.14. Offsets therefore count from the same tap and do not add up. The moment
    // asked for must still lie ahead.
    void advanceTo(double t0, double seconds) { h.advance(t0 + seconds - now()); }
    std::string titulo() { return h.obj("TituloApartado").getComponent<engine::Text>()->text; }

    engine::Harness h;
};

// What a repair of a damaged store could not keep is told once, on the
// menu; the next visit shows nothing more.
TEST_F(MainMenuTest, WhatARepairCouldNotKeepIsToldOnce) {
    load();
    EXPECT_FALSE(findAny(h.app(), "AvisoPerdidos")->activeSelf()) << "nothing to tell";
    // The counts must be noted before the next load, since that load shows the notice. Here 2
    // becomes the plural "puntajes", 1 the singular "registro", and the zero leaves no words in
    // the sentence.
    noteLost({2, 1, 0, false});
    load();
    Object* aviso = findAny(h.app(), "AvisoPerdidos");
    ASSERT_TRUE(aviso->activeInHierarchy());
    EXPECT_EQ(aviso->getComponent<engine::Text>()->text, "Se perdieron 2 puntajes y 1 registro del diario.");
    // Showing the notice has used up the record, which is why the third load finds nothing to
    // tell.
    EXPECT_FALSE(lostToTell());
    load();
    EXPECT_FALSE(findAny(h.app(), "AvisoPerdidos")->activeSelf());
}

TEST_F(MainMenuTest, ChoosingAnIconHidesTheOthersGlidesAndOpensThePanel) {
    load();
    choose("Comunicacion");
    // Taken straight after the tap, so the offsets below are the delays of the opening: the camera
    // is still at home at 0.28 s, on its way at 0.42 and at the icon by 0.6; the panel's title is
    // empty at 0.86 and filled at 0.95.
    const double t0 = now();
    EXPECT_TRUE(script("Comunicacion").iconoExpandido);
    for (const char* other : {"Autoestima", "LiteralidadySarcasmo", "MisResultados"}) {
        // The other buttons are gone with no time advanced since the tap, so a second icon cannot
        // be chosen during the glide. Their labels fade through an animation instead.
        EXPECT_FALSE(icon(other).childByName("BotonIcono")->activeSelf()) << other;
        EXPECT_EQ(icon(other).childByName("Texto")->getComponent<engine::Animator>()->current(), "Desvanecer");
    }
    const engine::Vec3 home = iconoScript::kCamaraInicio;
    advanceTo(t0, 0.28);
    EXPECT_EQ(camera(), home);
    advanceTo(t0, 0.42);  // half way
    EXPECT_GT(camera().x, home.x);
    advanceTo(t0, 0.6);
    const engine::Vec3 target{480, 110, -20};  // the icon's place on the world canvas
    EXPECT_EQ(camera(), target);

    advanceTo(t0, 0.86);
    EXPECT_EQ(titulo(), "");
    EXPECT_FALSE(findAny(h.app(), "BotonContinuar")->activeSelf());
    advanceTo(t0, 0.95);
    EXPECT_EQ(titulo(), "Comunicación");
    EXPECT_TRUE(h.obj("BotonContinuar").activeInHierarchy());
    EXPECT_TRUE(h.obj("Cruz").activeInHierarchy());
    EXPECT_EQ(h.animState("TituloApartado"), "Reaparecer");
    // The panel follows the glide: the title sits over the centre of the view.
    const engine::Vec2 at = engine::rectOf(h.obj("TituloApartado")).screenCenter();
    EXPECT_NEAR(at.x, 640, 1);
}

TEST_F(MainMenuTest, ContinueLoadsTheSubmenuOnlyWhenExpanded) {
    load();
    // Called directly because the button is hidden while no icon is expanded. The wait of 1.2 s is
    // longer than the delay a real Continue takes, so a load started by mistake would show up.
    script("Autoestima").BotonContinuar();  // not expanded: nothing
    h.advance(1.2);
    EXPECT_EQ(h.app().activeSceneName(), "MenuDeOpciones");

    choose("Autoestima");
    h.advance(1.0);
    h.tap("BotonContinuar");
    const double t0 = now();
    // The flag drops at the tap, though the scene changes only between 0.85 and 0.95 s later. A
    // second press in that gap meets the same "not expanded" rule as the call above.
    EXPECT_FALSE(script("Autoestima").iconoExpandido);
    advanceTo(t0, 0.85);
    EXPECT_EQ(h.app().activeSceneName(), "MenuDeOpciones");
    advanceTo(t0, 0.95);
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuAutoestima");
}

// Uses a plain harness because the fixture would register stubs for the submenus, and this case
// needs the destination to be absent. The name must be logged exactly once, and the menu must stay
// the active scene with its cross working.
TEST(MainMenuUnbuilt, ADestinationNotBuiltYetLogsAndKeepsThePanelOpen) {
    engine::Harness h;
    registerMainMenuScenes(h.app());
    h.clock().time = {2024, 5, 10, 10, 0, 0};
    h.load("MenuDeOpciones");
    h.advance(0.6);
    h.tapAt(engine::rectOf(*h.obj("MisResultados").childByName("BotonIcono")).screenCenter());
    h.advance(1.0);
    h.tap("BotonContinuar");
    h.advance(1.0);
    EXPECT_EQ(h.app().activeSceneName(), "MenuDeOpciones");
    EXPECT_EQ(h.log().count("SubmenuResultados"), 1);
    h.tap("Cruz");  // the way back still works
    h.advance(0.7);
    EXPECT_FALSE(h.obj("MisResultados").getComponent<iconoScript>()->iconoExpandido);
    EXPECT_TRUE(h.obj("Autoestima").childByName("BotonIcono")->activeSelf());
}

TEST_F(MainMenuTest, TheCrossClosesThePanelAndTheCameraReturnsHome) {
    load();
    choose("MisResultados");
    h.advance(1.0);
    // Proves the camera really left home; without this the check for its return would pass even if
    // it had never moved.
    ASSERT_NE(camera(), iconoScript::kCamaraInicio);
    h.tap("Cruz");
    const double t0 = now();
    EXPECT_FALSE(findAny(h.app(), "Cruz")->activeSelf());
    EXPECT_FALSE(findAny(h.app(), "BotonContinuar")->activeSelf());
    advanceTo(t0, 0.5);
    EXPECT_TRUE(icon("MisResultados").childByName("BotonIcono")->activeSelf());
    // The hidden icons come back once the camera is home.
    EXPECT_FALSE(icon("Autoestima").childByName("BotonIcono")->activeSelf());
    advanceTo(t0, 0.6);
    EXPECT_EQ(camera(), iconoScript::kCamaraInicio);
    EXPECT_TRUE(icon("Autoestima").childByName("BotonIcono")->activeSelf());
    EXPECT_FALSE(script("MisResultados").iconoExpandido);
    EXPECT_EQ(h.animState("BotonSettings"), "Aparecer");
}

TEST_F(MainMenuTest, AQuickReTapAfterTheCrossLeavesOnlyTheChosenIconOpen) {
    load();
    // Writes the commands to a file and plays them in this same harness, so each run goes on from
    // the state the last one left. The file is truncated, so the second script replaces the first.
    auto run = [this](const std::string& text) {
        const auto file = h.paths().data / "retap.txt";
        std::ofstream(file, std::ios::trunc) << text;
        const engine::script::Result r = h.runScript(file);
        EXPECT_TRUE(r.ok()) << engine::script::summaryLine(r);
    };
    // Autoestima, the cross, Autoestima again within 0.35 s.
    run("wait 0.5\ntap Autoestima/BotonIcono\nwait 1.2\ntap Cruz\nwait 0.25\ntap Autoestima/BotonIcono\nwait 1.2\n"
        "expect inactive ReconocimientoDeEmociones/BotonIcono\nexpect text TituloApartado \"Autoestima\"\n");
    // Where the hidden icon lies, the open panel takes the touch.
    h.tapAt(engine::rectOf(*icon("ReconocimientoDeEmociones").childByName("BotonIcono")).screenCenter());
    h.advance(1.2);
    EXPECT_EQ(titulo(), "Autoestima");
    for (const char* other : {"ReconocimientoDeEmociones", "LiteralidadySarcasmo", "MisResultados"})
        EXPECT_FALSE(script(other).iconoExpandido) << other;
    // Back, then the other area: its continue leads there.
    run("tap Cruz\nwait 0.7\ntap ReconocimientoDeEmociones/BotonIcono\nwait 1.2\n"
        "expect text TituloApartado \"Reconocimiento de emociones\"\ntap BotonContinuar\n"
        "wait-scene SubmenuReconocimiento 2\n");
}

// A content value of the wrong type, a folder or a missing file: the entry
// takes its default, one line names the file, and the menu keeps its
// destinations or cards and its ways out.
TEST(MenuContent, ABadContentFileStillBuildsAUsableMenu) {
    namespace fs = std::filesystem;
    // One way of spoiling a scene's content, with what must survive it: the number of entries
    // built, the buttons that lead out, and the logged line that names the file.
    struct Case {
        const char* name;
        const char* scene;
        std::function<void(const fs::path&)> spoil;  // the scene's content file
        size_t entries;                              // destinations or cards built
        std::vector<const char*> waysOut;
        const char* logged;
    };
    // Changes the first match only, which is why the expected messages speak of entry [0]. The
    // assert makes a case fail with the searched text if the content no longer holds it, instead
    // of testing an unspoiled file. The input is closed before the same file is opened for
    // writing.
    auto replace = [](const fs::path& f, const std::string& from, const std::string& to) {
        std::ifstream in(f);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        in.close();
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        std::ofstream(f, std::ios::trunc) << text.replace(at, from.size(), to);
    };
    const Case cases[] = {
        {"a text for the area number",
         "MenuDeOpciones",
         [&](const fs::path& f) { replace(f, "\"apartado\": 0", "\"apartado\": \"0\""); },
         7,
         {"BotonContinuar", "Cruz", "BotonSettings", "BotonCerrarApp"},
         "Contenido MenuDeOpciones.json destinos[0]: \"apartado\" debe ser un número entero"},
        {"a number for a card picture",
         "SubmenuAutoestima",
         [&](const fs::path& f) { replace(f, "\"submenus/autoestima/yo_soy\"", "5"); },
         11,
         {"BotonRegresar"},
         "Contenido SubmenuAutoestima.json tarjetas[0]: \"imagen\" debe ser un texto"},
        {"a folder for the content",
         "SubmenuAutoestima",
         [](const fs::path& f) {
             // The file has to go first, as a folder cannot be created under a name a file already
             // holds.
             fs::remove(f);
             fs::create_directories(f);
         },
         11,
         {"BotonRegresar"},
         "Contenido de SubmenuAutoestima no es un archivo"},
        {"no content file",
         "SubmenuReconocimiento",
         [](const fs::path& f) { fs::remove(f); },
         5,
         {"BotonRegresar"},
         "Contenido de SubmenuReconocimiento no encontrado"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Harness h;
        // The assets are copied to a temporary folder and only the copy is spoiled, so the real
        // content stays as it was for other tests. The paths must point at the copy before the
        // scene is loaded; data and gallery keep the harness's own folders.
        engine::TempFolder assets("assets");
        fs::copy(ONDREL_ASSETS_DIR, assets.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        c.spoil(assets.path() / "content" / (std::string(c.scene) + ".json"));
        engine::Paths::set({h.paths().data, assets.path(), h.paths().gallery});
        registerMainMenuScenes(h.app());
        registerSubmenuScenes(h.app());
        h.clock().time = {2024, 5, 10, 10, 0, 0};
        h.load(c.scene);
        EXPECT_EQ(h.app().activeSceneName(), c.scene);
        EXPECT_TRUE(h.log().contains(c.logged)) << h.logs().front();
        size_t entries = 0;
        // One sum serves both kinds of scene: the menu adds one for each object with an icon
        // script, while a submenu adds the length of its controller's card list.
        h.app().forEachObject([&](Object& o) {
            entries += o.getComponent<iconoScript>() != nullptr;
            if (auto* s = o.getComponent<SubmenuController>()) entries += s->actividadDatos.size();
        });
        EXPECT_EQ(entries, c.entries);
        for (const char* way : c.waysOut) EXPECT_NE(findAny(h.app(), way), nullptr) << way;
    }
}

// The cases sit on both sides of each change of sky: day runs from 7:00 to 13:59, afternoon from
// 14:00 to 18:59, and night covers the rest across midnight. The flare belongs to the day and the
// stars to the night; the greeting and the icon discs take the colours of the same period.
TEST(MainMenuSky, TheHourChoosesTheSky) {
    struct Case {
        int hour, minute;
        const char* sky;
    } cases[] = {{6, 59, "CieloNoche"}, {7, 0, "CieloDia"},     {13, 59, "CieloDia"},
                 {14, 0, "CieloTarde"}, {18, 59, "CieloTarde"}, {19, 0, "CieloNoche"}};
    for (const Case& c : cases) {
        engine::Harness h;
        registerMainMenuScenes(h.app());
        h.clock().time = {2024, 5, 10, c.hour, c.minute, 0};
        h.load("MenuDeOpciones");
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        for (const char* sky : {"CieloDia", "CieloTarde", "CieloNoche"})
            EXPECT_EQ(findAny(h.app(), sky)->activeSelf(), std::string(sky) == c.sky) << sky;
        const bool day = std::string(c.sky) == "CieloDia", night = std::string(c.sky) == "CieloNoche";
        EXPECT_EQ(findAny(h.app(), "LensFlare")->activeSelf(), day);
        EXPECT_EQ(findAny(h.app(), "Estrellas")->activeSelf(), night);
        const auto& f = *h.obj("Fondo").getComponent<fondoScript>();
        const engine::Color texto = day ? f.colorTextoDia : night ? f.colorTextoNoche : f.colorTextoTarde;
        EXPECT_EQ(h.obj("Saludo").getComponent<engine::Text>()->color, texto);
        const engine::Color circulo = day ? f.colorCirculoDia : night ? f.colorCirculoNoche : f.colorCirculoTarde;
        EXPECT_EQ(h.obj("Autoestima").childByName("Circulo")->getComponent<engine::Image>()->color, circulo);
    }
}

// A star's box over its whole float, in world units.
engine::Rect starReach(Object& star) {
    const auto& s = *star.getComponent<engine::SpriteRenderer>();
    const auto& m = *star.getComponent<movimientoEstrellas>();
    const float x = star.transform.localPosition.x;
    return {x - s.size.x / 2, m.miny - s.size.y / 2, s.size.x, m.maxy - m.miny + s.size.y};
}

// The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x =
// 10 and one starting at 10 give false.
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The climb starts at the parent, so the canvas object itself does not count as being on the
// canvas.
bool onMenuCanvas(const Object& o) {
    for (const Object* p = o.parent(); p; p = p->parent())
        if (p->name() == "CanvasMenu") return true;
    return false;
}

TEST(MainMenuSky, NoNightStarFloatsOverALabel) {
    for (std::uint64_t seed : {1u, 7u, 42u, 1234u}) {
        engine::Harness h;
        // The seed is set before the load, because the stars are placed while the menu is built.
        // Several seeds are tried, as a single layout could miss the labels by luck.
        engine::Random::setGlobalSeed(seed);
        registerMainMenuScenes(h.app());
        h.clock().time = {2024, 5, 10, 21, 0, 0};
        h.load("MenuDeOpciones");
        h.advance(0.6);
        std::vector<engine::Rect> labels;
        h.app().forEachObject([&](Object& o) {
            const auto* t = o.getComponent<engine::Text>();
            // Only text that can be seen matters: empty, inactive and off-canvas labels are passed
            // over.
            if (!t || t->text.empty() || !o.activeInHierarchy() || !onMenuCanvas(o)) return;
            const engine::Rect r = engine::rectOf(o).rect();
            // The rectangle is relative to the label's own origin, so that origin is mapped to the
            // canvas root and added. An origin at (100, 50) with a rectangle at (-40, -10) gives a
            // box starting at (60, 40). Size is taken over unchanged, which holds while the labels
            // are not scaled or rotated.
            const engine::Vec2 c = engine::rectOf(o).localToCanvasRoot().apply({0, 0});
            labels.push_back({c.x + r.x, c.y + r.y, r.w, r.h});
        });
        // Without enough labels the loop below would pass with nothing compared; the lower limit
        // on the stars serves the same end.
        ASSERT_GE(labels.size(), 8u);  // the greeting and the seven names
        int stars = 0;
        for (const auto& star : h.obj("Estrellas").children()) {
            ++stars;
            for (const engine::Rect& l : labels)
                EXPECT_FALSE(overlaps(starReach(*star), l))
                    << "seed " << seed << ": " << star->name() << " over the label at " << l.x << "," << l.y;
        }
        EXPECT_GE(stars, 30) << "seed " << seed;
    }
    // The seed is global to the process, so it is released here to keep later tests from running
    // on the last one.
    engine::Random::setGlobalSeed(std::nullopt);
}

// At a tall phone window the sky reaches the top and bottom rows of the
// frame, at the camera's home and at the lowest icon it glides to.
TEST(MainMenuSky, TheSkyFillsATallWindow) {
    engine::Harness h;
    auto renderer = engine::Renderer::openOffscreen(1080, 2340);
    ASSERT_TRUE(renderer);
    engine::installRenderSystem(h.app(), *renderer);
    registerMainMenuScenes(h.app());
    h.clock().time = {2024, 5, 10, 21, 0, 0};
    h.load("MenuDeOpciones");
    h.advance(0.6);
    const engine::Color sky = findAny(h.app(), "CieloNoche")->getComponent<engine::SpriteRenderer>()->color;
    engine::TempFolder dir("menu-tall");
    // Saves the frame and reads it back, then samples the left, middle and right pixel of the
    // first and last rows. A gap between sky and window edge would show there first. Only blue is
    // compared, with a small tolerance for rounding to image bytes.
    auto rowsAreSky = [&](const char* when) {
        // Draws a frame with the camera where it now stands, so the picture is not one from before
        // the glide.
        h.step();
        const std::string file = (dir.path() / "menu.png").string();
        ASSERT_TRUE(renderer->saveScreenshot(file));
        auto frame = engine::Texture::loadFile(file);
        ASSERT_TRUE(frame);
        for (int y : {0, frame->height() - 1})
            for (int x : {0, frame->width() / 2, frame->width() - 1}) {
                const engine::Color c = frame->getPixel(x, y);
                EXPECT_NEAR(c.b, sky.b, 0.02f) << when << " at " << x << "," << y;
            }
    };
    rowsAreSky("home");
    h.tapAt(engine::rectOf(*h.obj("HabilidadesSociales").childByName("BotonIcono")).screenCenter());
    h.advance(1.0);
    rowsAreSky("glided");
}

class CloudTest : public MainMenuTest {
protected:
    // Looks the clouds up afresh on each call, because the supply replaces them and a kept list
    // could point at a destroyed one.
    std::vector<Object*> clouds() { return h.app().findAllWithTag("Nube"); }
};

// Destruction takes effect at the end of a frame and the supply refills in the next, so the count
// goes 5, 4, 5 over two single steps.
TEST_F(CloudTest, TheSupplyKeepsTheCountAndReplacesAMissingCloudWithinAFrame) {
    load();
    ASSERT_EQ(clouds().size(), 5u);
    h.step(30);
    EXPECT_EQ(clouds().size(), 5u);
    clouds().front()->destroy();
    h.step();  // destroyed at the end of this frame
    EXPECT_EQ(clouds().size(), 4u);
    h.step();
    EXPECT_EQ(clouds().size(), 5u);
}

TEST_F(CloudTest, ACloudAtTheRightEdgeJumpsToARespawnPointKeepingItsSpeed) {
    load();
    Object* cloud = clouds().front();
    auto* nube = cloud->getComponent<nubeScript>();
    const float speed = nube->speed;
    EXPECT_GT(speed, 0);
    const engine::Vec3 before = cloud->worldPosition();
    h.step(10);
    // Ten steps at 60 per second last a sixth of a second, so a speed of 30 should move the cloud
    // 5 units. The margin of 0.5 is one step's travel at that speed.
    EXPECT_NEAR(cloud->worldPosition().x - before.x, speed * 10 / 60.f, 0.5f);  // drifts right

    // Puts the cloud on the edge marker instead of waiting for it to drift across the whole sky.
    cloud->setWorldPosition(h.obj("DestruirNube").worldPosition());
    h.step(2);  // the next fixed step sees the contact
    std::vector<engine::Vec3> respawns;
    for (auto& p : h.obj("ReposicionadorDeNubes").children()) respawns.push_back(p->worldPosition());
    const engine::Vec3 at = cloud->worldPosition();
    bool onRespawn = false;
    // Height must match a respawn point almost exactly, since clouds drift sideways. In x up to 5
    // units are allowed, because the cloud may already have moved on within the two steps.
    for (auto& r : respawns) onRespawn = onRespawn || (std::abs(at.y - r.y) < 0.01f && std::abs(at.x - r.x) < 5);
    EXPECT_TRUE(onRespawn) << at.x << "," << at.y;
    EXPECT_EQ(nube->speed, speed);
}

TEST_F(MainMenuTest, TheGreetingHidesWhileAPanelIsOpen) {
    load();
    EXPECT_EQ(h.animState("Saludo"), "");
    choose("Autoestima");
    EXPECT_EQ(h.animState("Saludo"), "Desvanecer");
    h.advance(1.5);
    h.tap("Cruz");
    EXPECT_EQ(h.animState("Saludo"), "Reaparecer");
}

TEST_F(MainMenuTest, TheMenuMusicIsCreatedOnceAcrossVisits) {
    load();
    ASSERT_EQ(liveMenuMusic(h.app()), 1);
    // The handle is taken on the first visit and checked after each change of scene. The count
    // alone could not tell a surviving player from one destroyed and made again; the last
    // comparison shows it is still the first object.
    engine::Handle<Object> music(h.app().find("BackgroundMusicMenus"));
    h.app().loadScene("SubmenuAutoestima");
    h.step();
    EXPECT_TRUE(music);
    h.app().loadScene("MenuDeOpciones");
    h.step(3);
    EXPECT_EQ(liveMenuMusic(h.app()), 1);
    EXPECT_TRUE(music);
    EXPECT_EQ(h.app().find("BackgroundMusicMenus"), music.get());
}

// Along rays out of a disc across its edge: a pixel strictly between the
// colour just inside and just outside shows the edge is anti-aliased.
int raysWithBlendedEdge(const engine::Texture& frame, engine::Vec2 centre, float radius, int rays) {
    auto at = [&](float angle, float r) {
        return frame.getPixel(static_cast<int>(std::floor(centre.x + r * std::cos(angle))),
                              static_cast<int>(std::floor(centre.y + r * std::sin(angle))));
    };
    // The margin of 0.03 keeps noise near either colour from counting as a blend. Between 0.2 and
    // 0.8 a value must lie above 0.23 and below 0.77; two colours less than 0.06 apart can never
    // give a hit in that channel.
    auto between = [](float v, float a, float b) { return v > std::min(a, b) + 0.03f && v < std::max(a, b) - 0.03f; };
    int blended = 0;
    for (int i = 0; i < rays; ++i) {
        // The half step turns the rays off the axes, where a circle's edge runs along the pixel
        // grid. With 72 rays they lie 5 degrees apart and start at 2.5, so none falls on an axis
        // or a 45 degree diagonal.
        const float a = 6.2831853f * (i + 0.5f) / rays;
        // The reference colours are read 4 pixels to either side, clear of the 2 pixels each way
        // that are searched. For a radius of 100 they come from 96 and 104, and the search runs
        // from 98 to 102.
        const engine::Color in = at(a, radius - 4), out = at(a, radius + 4);
        bool found = false;
        for (float r = radius - 2; r <= radius + 2 && !found; r += 0.5f) {
            const engine::Color c = at(a, r);
            found = between(c.r, in.r, out.r) || between(c.g, in.g, out.g) || between(c.b, in.b, out.b);
        }
        blended += found;
    }
    return blended;
}

// The menu drawn by an offscreen renderer, and its frames as pictures.
class MenuFrameTest : public MainMenuTest {
protected:
    // The scenes are registered by the base first, the renderer joins the app next, and the menu
    // loads last. A failed assert here makes GoogleTest skip the test body, so no test runs
    // without a renderer.
    void SetUp() override {
        MainMenuTest::SetUp();
        renderer = engine::Renderer::openOffscreen(1280, 720);
        ASSERT_TRUE(renderer);
        engine::installRenderSystem(h.app(), *renderer);
        load();
    }
    // Null when the picture could not be saved or loaded, so callers must check it before reading
    // pixels.
    std::shared_ptr<engine::Texture> frame(const std::string& name) {
        const std::string file = (dir.path() / (name + ".png")).string();
        return renderer->saveScreenshot(file) ? engine::Texture::loadFile(file) : nullptr;
    }
    engine::TempFolder dir{"menu-frame"};
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(MenuFrameTest, TheIconDiscsHaveSmoothEdgesInTheOffscreenFrame) {
    h.step();
    // The "this->" is needed: the new local variable has the same name and already hides the
    // method inside its own initialiser.
    auto frame = this->frame("menu");
    ASSERT_TRUE(frame);
    for (const char* name : {"Autoestima", "MisResultados"}) {
        Object* circulo = icon(name).childByName("Circulo");
        const engine::Vec2 centre = engine::rectOf(*circulo).screenCenter();
        // The white disc on the sky, and the coloured disc inside it.
        EXPECT_GT(raysWithBlendedEdge(*frame, centre, 100, 72), 54) << name;
        EXPECT_GT(raysWithBlendedEdge(*frame, centre, 85, 72), 54) << name;
    }
}

// Out of each rounded corner of the white panel, along the diagonal from
// the corner's centre: the frame's colour comes right at the panel's
// edge, and none of it further out (no square corner round the round one).
TEST_F(MenuFrameTest, EveryPanelsFrameFollowsItsRoundCorners) {
    for (const char* name : {"Autoestima", "ReconocimientoDeEmociones", "LiteralidadySarcasmo", "Comunicacion",
                             "HabilidadesSociales", "DiarioDeEmociones", "MisResultados"}) {
        SCOPED_TRACE(name);
        choose(name);
        h.advance(1.5);
        auto frame = this->frame(name);
        ASSERT_TRUE(frame);
        // The expected colour is read from the chosen icon's own line, so the check follows
        // whatever colour that area uses.
        const engine::Color marco = icon(name).childByName("Linea1")->getComponent<engine::Image>()->color;
        auto esMarco = [&](engine::Color c) {
            return std::abs(c.r - marco.r) < 0.08f && std::abs(c.g - marco.g) < 0.08f &&
                   std::abs(c.b - marco.b) < 0.08f;
        };
        Object& fondo = h.obj("FondoApartado");
        engine::Vec2 e[4];
        engine::rectOf(fondo).screenCorners(e);
        const engine::Vec2 centro = engine::rectOf(fondo).screenCenter();
        // Pixels per canvas unit, from the panel's width on screen over its own width. A panel 600
        // wide drawn 900 wide gives 1.5, and a corner radius of 40 becomes 60 pixels.
        const float escala = std::abs(e[2].x - e[0].x) / engine::rectOf(fondo).rect().w;
        const float radio = fondo.getComponent<engine::Image>()->cornerRadius * escala;
        // The corner circles' centres lie one radius in from both sides. For the panel 900 pixels
        // wide with radius 60, hw is 450 - 60 = 390 from the middle.
        const float hw = std::abs(e[2].x - e[0].x) / 2 - radio, hh = std::abs(e[2].y - e[0].y) / 2 - radio;
        for (const auto& [sx, sy] : {std::pair{-1.f, -1.f}, {-1.f, 1.f}, {1.f, -1.f}, {1.f, 1.f}}) {
            float primero = -1, ultimo = -1;
            // t is the distance from the corner's centre along the diagonal, and d its share on
            // each axis: t = 60 gives about 42.4. A square corner would lie at 1.41 radii, about
            // 85 here, so scanning to 1.6 radii (96) goes far enough to meet one.
            for (float t = 0; t < radio * 1.6f; t += 0.5f) {
                const float d = t / std::sqrt(2.f);
                const engine::Color c = frame->getPixel(static_cast<int>(std::floor(centro.x + sx * (hw + d))),
                                                        static_cast<int>(std::floor(centro.y + sy * (hh + d))));
                if (!esMarco(c)) continue;
                if (primero < 0) primero = t;
                ultimo = t;
            }
            // With radius 60 and scale 1.5 the frame colour must first appear between 54 and 63
            // and be gone after 69. If no pixel matches, the first hit stays at -1 and fails the
            // lower limit.
            EXPECT_GE(primero, radio - 4 * escala) << sx << " " << sy;
            EXPECT_LE(primero, radio + 2 * escala) << sx << " " << sy;
            EXPECT_LE(ultimo, radio + 6 * escala) << sx << " " << sy;
        }
        // The panel must be closed and the icons back before the next choice, since an open panel
        // takes the touches over them.
        h.tap("Cruz");
        h.advance(1.5);
    }
}

}  // namespace
}  // namespace ondrel
