#pragma once
// The progress report scenes: the results menus, the area results
// submenus, the history pages, the general results and the profile sheet.
namespace engine {
class App;
}

namespace ondrel {

void registerReportScenes(engine::App& app);

}  // namespace ondrel
