/*
 * Passes the area's own section and submenu constants to the shared activity functions, so its
 * activities supply only their number, title or points, and gives them one form of log line.
 */
#include "activities/literal/pantalla_literal.h"

#include "engine/core/log.h"

namespace ondrel::literal {

actividad::Pantalla pantallaLiteral(engine::App& app, int actividad, const std::string& titulo) {
    return actividad::pantallaActividad(app, kApartado, actividad, titulo, kSubmenu, "NumeroIteracion");
}

void entregarResultados(engine::App& app, int actividad, int puntos) {
    actividad::entregarResultados(app, kApartado, actividad, puntos);
}

void avisar(const std::string& escena, const std::string& que) { engine::Log::write(escena + ": " + que); }

}  // namespace ondrel::literal
