#pragma once
// The way back of a screen that more than one menu opens (the diary's
// charts and records): the menu that opens it writes its own scene here,
// and the screen's back button goes there.
#include <string>

namespace ondrel::handoff {

inline std::string menuDeRegreso;

// The menu that opened the screen, or `porOmision` when none wrote it; read
// once, when the screen starts, so a screen opened some other way keeps its own.
inline std::string tomarRegreso(const std::string& porOmision) {
    std::string menu = menuDeRegreso.empty() ? porOmision : menuDeRegreso;
    menuDeRegreso.clear();
    return menu;
}

}  // namespace ondrel::handoff
