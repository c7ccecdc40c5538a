#pragma once
// Tests only: a harness with the app's core scenes registered and the
// helpers the activity tests share; an area's fixture registers its own
// scenes in its constructor. Also the run of an area's scripts, each from
// its scene on a fresh data folder through the same runner as
// `ondrel --headless --seed N --script FILE`.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/data/profile_keys.h"
#include "core/screens/core_scenes.h"
#include "core/screens/resultados_controller.h"
#include "core/screens/submenu_controller.h"
#include "engine/core/random.h"
#include "engine/script/script_runner.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"

#ifndef ONDREL_SOURCE_DIR
#define ONDREL_SOURCE_DIR "."
#endif

namespace ondrel {

// One script of an area: its seed, the scene it starts on, its file from the
// area's folder ("room/scripts/name.txt"), the scene it must end on and,
// when set, the profile's Genero on the data folder.
struct Guion {
    int semilla;
    const char* escena;
    const char* archivo;
    const char* terminaEn;
    const char* genero = nullptr;
};

inline void PrintTo(const Guion& g, std::ostream* os) { *os << g.archivo; }

// The test name of a script: its file name without folder, extension and '_'.
inline std::string nombreDeGuion(const ::testing::TestParamInfo<Guion>& info) {
    std::string n = std::filesystem::path(info.param.archivo).stem().string();
    std::erase(n, '_');
    return n;
}

class ActivityFixture : public ::testing::Test {
protected:
    explicit ActivityFixture(uint64_t seed) {
        engine::Random::setGlobalSeed(seed);
        registerCoreScenes(h.app());
        handoff::ultimaActividad = 0;
        handoff::puntos = 1000;
        handoff::actividad = 2;
        handoff::apartado = 3;
    }
    ~ActivityFixture() override { engine::Random::setGlobalSeed(std::nullopt); }

    // Runs `g` from the area's folder `carpeta` (from the source root) and
    // checks it passes and ends on its scene.
    // With `cadaPaso`, the layout check runs after every step.
    void correrGuion(const Guion& g, const std::string& carpeta, bool cadaPaso = false) {
        engine::Random::setGlobalSeed(static_cast<uint64_t>(g.semilla));
        h.clock().time = {2026, 3, 9, 10, 0, 0};
        if (g.genero) engine::PrefsStore::current().setString(std::string(profile_keys::kGenero), g.genero);
        h.load(g.escena);
        const auto file = std::filesystem::path(ONDREL_SOURCE_DIR) / carpeta / g.archivo;
        const engine::script::Result r = h.runScript(file, nullptr, cadaPaso);
        EXPECT_TRUE(r.ok()) << engine::script::summaryLine(r);
        EXPECT_EQ(h.app().activeSceneName(), g.terminaEn);
    }

    // How many times a clip was played since the test began, and the frame
    // of its last start (0 when never).
    int played(const std::string& clip) const {
        int n = 0;
        for (const auto& s : h.sounds()) n += s.clip == clip;
        return n;
    }
    uint64_t lastFrameOf(const std::string& clip) const {
        uint64_t f = 0;
        for (const auto& s : h.sounds())
            if (s.clip == clip) f = s.frame;
        return f;
    }
    // Plays of the praise clips "correcto1".."correcto6".
    int praised() const {
        int n = 0;
        for (int i = 1; i <= 6; ++i) n += played("correcto" + std::to_string(i));
        return n;
    }
    // The object at a path of names "a/b/c", each a child of the one before.
    engine::Object& at(const std::string& path) {
        const size_t slash = path.find('/');
        engine::Object* o = &h.obj(path.substr(0, slash));
        for (size_t from = slash; o && from != std::string::npos;) {
            const size_t next = path.find('/', from + 1);
            o = o->childByName(path.substr(from + 1, next == std::string::npos ? next : next - from - 1));
            from = next;
        }
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    void tap(engine::Object& o) { h.tapAt(engine::rectOf(o).screenCenter()); }
    void tap(const std::string& path) { tap(at(path)); }

    template <class C>
    C& component(const std::string& object) {
        C* c = h.obj(object).getComponent<C>();
        if (!c) throw std::runtime_error("no component on " + object);
        return *c;
    }

    engine::Harness h;
};

}  // namespace ondrel
