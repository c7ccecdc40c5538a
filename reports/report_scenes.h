#pragma once
// The progress report scenes: the results menus, the area results
// submenus and the history pages.
namespace engine {
class App;
}

namespace ondrel {

void registerReportScenes(engine::App& app);

}  // namespace ondrel
