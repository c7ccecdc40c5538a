// The scripts of the earlier my-skills scenes, each from its scene on a
// fresh data folder through the same runner as `ondrel --headless --script
// FILE`. The skill keys hold other values before, and must still hold them
// after: these screens store nothing.
#include <filesystem>
#include <ostream>
#include <string>

#include "activities/selfesteem/cuestionario_scroll.h"
#include "activities/selfesteem/dev_habilidades_fixture.h"
#include "engine/script/script_runner.h"
#include "engine/storage/prefs_store.h"

#ifndef ONDREL_SOURCE_DIR
#define ONDREL_SOURCE_DIR "."
#endif

namespace ondrel {
namespace {

struct Guion {
    const char* escena;
    const char* archivo;
};

void PrintTo(const Guion& g, std::ostream* os) { *os << g.archivo; }

class DevHabilidadesScript : public DevHabilidadesFixture, public ::testing::WithParamInterface<Guion> {};

TEST_P(DevHabilidadesScript, RunsToTheSubmenuAndStoresNothing) {
    const Guion& g = GetParam();
    auto& prefs = engine::PrefsStore::current();
    for (const auto& img : Cuestionario::habilidades().imagenes) prefs.setInt(img.clave, 1);
    prefs.setString("OtraHabilidad", "antes");
    h.load(g.escena);
    const auto file = std::filesystem::path(ONDREL_SOURCE_DIR) / "activities/selfesteem/scripts" / g.archivo;
    const engine::script::Result r = h.runScript(file);
    EXPECT_TRUE(r.ok()) << engine::script::summaryLine(r);
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuAutoestima");
    for (const auto& img : Cuestionario::habilidades().imagenes) EXPECT_EQ(prefs.getInt(img.clave, -1), 1) << img.clave;
    EXPECT_EQ(prefs.getString("OtraHabilidad"), "antes");
}

INSTANTIATE_TEST_SUITE_P(Scripts, DevHabilidadesScript,
                         ::testing::Values(Guion{"Dev_HabilidadesPaginas", "dev_habilidades_paginas.txt"},
                                           Guion{"Dev_HabilidadesCamara", "dev_habilidades_camara.txt"},
                                           Guion{"Dev_HabilidadesVeinte", "dev_habilidades_veinte.txt"}),
                         [](const auto& info) {
                             std::string n = info.param.archivo;
                             n = n.substr(0, n.find('.'));
                             std::erase(n, '_');
                             return n;
                         });

}  // namespace
}  // namespace ondrel
