/*
 * Checks that the submenu's cards lead to the five activities and that these activities keep
 * running without their assets. The first test drives the harness with a small generated script.
 * The second loads the scenes directly while the global paths point to an empty folder, and puts
 * the paths back at the end.
 */
#include "activities/selfesteem/selfesteem_scenes.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "activities/selfesteem/selfesteem_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/script/script_runner.h"
#include "engine/storage/paths.h"

namespace ondrel {
namespace {

// The submenu opened on cards 5 to 9 plays each activity.
TEST_F(SelfEsteemFixture, SubmenuCardsOpenTheActivities) {
    const std::vector<std::pair<int, std::string>> cartas = {{5, "Autoestima_Conociendo"},
                                                             {6, "Autoestima_Palabras"},
                                                             {7, "Autoestima_Detective"},
                                                             {8, "Autoestima_HablaContigo"},
                                                             {9, "Autoestima_YComoEstaTuAutoestima"}};
    for (const auto& [carta, escena] : cartas) {
        // Must be set before the load, since the submenu opens on the card it finds here.
        handoff::ultimaActividad = carta;
        h.load("SubmenuAutoestima");
        const auto guion = h.paths().data / "jugar.txt";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // runScript reads it. For card 5 its last line is "wait-scene Autoestima_Conociendo 5".
        std::ofstream(guion) << "wait 2\ntap-text \"¡Jugar!\"\nwait-scene " << escena << " 5\n";
        const engine::script::Result r = h.runScript(guion);
        EXPECT_TRUE(r.ok()) << carta << ": " << engine::script::summaryLine(r);
    }
}

}  // namespace
}  // namespace ondrel

namespace ondrel {
namespace {

// With no content, clips or pictures, each screen logs what it lacks, and
// taps on it neither crash nor leave the screen.
TEST_F(SelfEsteemFixture, MissingContentIsLoggedAndPlaysOn) {
    engine::Paths p = engine::Paths::current();
    const engine::Paths antes = p;
    p.assets = h.paths().data / "sin_assets";
    std::filesystem::create_directories(p.assets);
    engine::Paths::set(p);
    // Clips cached by earlier tests would hide the missing files; the second clear, after the
    // paths are back, keeps the results of this test from later ones.
    engine::AudioClip::clearCache();
    for (const char* escena : {"Autoestima_Palabras", "Autoestima_Conociendo", "Autoestima_Detective",
                               "Autoestima_YComoEstaTuAutoestima", "Autoestima_HablaContigo"}) {
        const size_t lineas = h.logs().size();
        h.load(escena);
        h.step();
        EXPECT_GT(h.logs().size(), lineas) << escena;
        // Names without a slash work too: npos + 1 is 0, so "ButtonA" stays whole while
        // "Pagina1/Opcion1" is looked up as "Opcion1". Only what the scene has is tapped.
        for (const char* o : {"Pagina1/Opcion1", "Pagina1/BotonSi", "ButtonA", "Borrar", "Pagina1/nube1"})
            if (h.app().find(std::string(o).substr(std::string(o).find('/') + 1))) tap(o);
        h.advance(3);
        EXPECT_EQ(h.app().activeSceneName(), escena);
    }
    engine::Paths::set(antes);
    engine::AudioClip::clearCache();
}

}  // namespace
}  // namespace ondrel
