#pragma once
// The main menu "MenuDeOpciones" and the settings screen "MenuSettings".
namespace engine {
class App;
}

namespace ondrel {

void registerMainMenuScenes(engine::App& app);

void buildMenuDeOpciones(engine::App& app);
void buildMenuSettings(engine::App& app);

}  // namespace ondrel
