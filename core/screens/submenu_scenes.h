#pragma once
// The five area submenus ("SubmenuAutoestima", "SubmenuReconocimiento",
// "SubmenuLiteralidad", "SubmenuComunicacion", "SubmenuHabilidades") and
// the intro skip question "ModalSaltarVideo".
namespace engine {
class App;
}

namespace ondrel {

void registerSubmenuScenes(engine::App& app);

// The submenu of one area (0..4), with its content file read by scene name.
void buildSubmenu(engine::App& app, int apartado);
void buildModalSaltarVideo(engine::App& app);

}  // namespace ondrel
