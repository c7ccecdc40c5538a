/*
 * Loads a builder scene in a test harness and gives tests short ways to reach its objects and read
 * what it shows. The constructor registers the core and profile scenes before it loads the
 * requested one and then advances it by 1, so a test starts on a scene that has already run.
 */
#pragma once
// Tests of the character builder on its real scene.
#include <stdexcept>
#include <string>

#include "core/screens/core_scenes.h"
#include "engine/anim/animator.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas_group.h"
#include "profile/boton_si_no_script.h"
#include "profile/crear_personaje_script.h"
#include "profile/profile_scenes.h"

namespace ondrel::testing {

struct YoSoy {
    engine::Harness h;
    explicit YoSoy(std::string_view scene = kYoSoyScene) {
        registerCoreScenes(h.app());
        registerProfileScenes(h.app());
        h.load(scene);
        h.advance(1);
    }
    // By name, inactive ones too.
    engine::Object& any(std::string_view name) {
        engine::Object* found = nullptr;
        // The walk goes on after a match, so the check on found keeps the first object when a name
        // repeats.
        h.app().forEachObject([&](engine::Object& o) {
            if (!found && o.name() == name) found = &o;
        });
        if (!found) throw std::runtime_error("no object " + std::string(name));
        return *found;
    }
    CrearPersonajeScript& controller() {
        return *h.obj("CrearPersonajeController").getComponent<CrearPersonajeScript>();
    }
    BotonSiNoScript& siNo() { return *h.obj("OpcionesSiNo").getComponent<BotonSiNoScript>(); }
    std::string transition() { return h.animState("AnimacionYoSoy"); }
    // The panels whose prompt is showing (alpha above zero), as "1", "15", ...
    std::string shownPanels() {
        std::string out;
        // Going up by number makes the result independent of which panel showed first.
        for (int n = 1; n <= 8; ++n)
            if (engine::CanvasGroup::alphaOf(h.obj("Fase" + std::to_string(n))) > 0) out += std::to_string(n);
        return out;
    }
    std::string prompt(int n) { return h.label("Fase" + std::to_string(n)); }
};

}  // namespace ondrel::testing
