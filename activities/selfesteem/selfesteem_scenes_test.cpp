#include "activities/selfesteem/selfesteem_scenes.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "activities/selfesteem/selfesteem_fixture.h"
#include "engine/script/script_runner.h"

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
        SubmenuController::ultimaActividad = carta;
        h.load("SubmenuAutoestima");
        const auto guion = h.paths().data / "jugar.txt";
        std::ofstream(guion) << "wait 2\ntap-text \"¡Jugar!\"\nwait-scene " << escena << " 5\n";
        const engine::script::Result r = h.runScript(guion);
        EXPECT_TRUE(r.ok()) << carta << ": " << engine::script::summaryLine(r);
    }
}

}  // namespace
}  // namespace ondrel
