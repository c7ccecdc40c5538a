#pragma once
#include <string>

// The five area submenus ("SubmenuAutoestima", "SubmenuReconocimiento",
// "SubmenuLiteralidad", "SubmenuComunicacion", "SubmenuHabilidades") and
// the intro skip question "ModalSaltarVideo".
namespace engine {
class App;
}

namespace ondrel {

struct ActivityInfo;

void registerSubmenuScenes(engine::App& app);

// The submenu of one area (0..4), with its content file read by scene name.
void buildSubmenu(engine::App& app, int apartado);
void buildModalSaltarVideo(engine::App& app);

// The name the activity's card shows, from its submenu's content; the
// catalogue's name when the content lacks it.
std::string cardName(const ActivityInfo& a);

}  // namespace ondrel
