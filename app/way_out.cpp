// How a child leaves any screen, for `expect way-out`: the controls that
// lead out, by the texts they show, and the menus a child arrives at.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/data/activity_catalogue.h"
#include "core/screens/core_scenes.h"
#include "engine/core/app.h"
#include "engine/script/script_runner.h"

namespace ondrel {
namespace {

// The main menu and the places it leads to.
bool atMenu(const engine::App& app) {
    const std::string& scene = app.activeSceneName();
    if (scene == "MenuDeOpciones" || scene == "SubmenuDiarioDeEmociones" || scene == "SubmenuResultados") return true;
    const auto all = areas();
    return std::any_of(all.begin(), all.end(), [&](const AreaInfo& a) { return a.submenuScene == scene; });
}

// The exit buttons, the results' way on and the start screen's; a dialog's
// yes to leaving first, then the answers that close it.
engine::script::WayOut wayOut() {
    return {atMenu,
            {"Salir", "Regresar", "Atrás", "Continuar", "Comenzar"},
            {"Sí", "Terminar", "Cerrar", "No", "Regresar"}};
}

[[maybe_unused]] const bool kHandedOver = (engine::script::setWayOut(wayOut()), true);

}  // namespace
}  // namespace ondrel
