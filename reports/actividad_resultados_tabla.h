#pragma once
// What both history pages know of an activity: its displayed name, its
// progress keys through the catalogue, the labels of their log lines, the
// area's results submenu, and the dates of its stored scores.
#include <optional>
#include <string>
#include <vector>

#include "engine/time/datetime.h"

namespace ondrel {

struct calificacion_actividades;
class Calificacion_DataService;

namespace reportes {

// The displayed name; empty outside the table.
std::string nombreActividad(int apartado, int actividad);
// The area's results submenu; empty outside 0..4.
std::string submenuDeApartado(int apartado);
// The stars key, read and logged ("Autoestima - Detective - Estrellas= 3");
// 0 without a log line outside the table.
int estrellas(int apartado, int actividad);
// The stored best score, logged the same way; 9999 for the one drawing
// activity, which keeps none; 0 outside the table.
int puntajeMaximo(int apartado, int actividad);
// The date of a row, read from the part of Fecha before its first blank;
// an unreadable date is logged and gives nothing.
std::optional<engine::DateTime> fechaDe(const calificacion_actividades& row);
// The dates of the activity's rows in ID order, a row whose date cannot be
// read skipped (and logged), so a page's count and its first and last
// dates speak of the same rows.
std::vector<engine::DateTime> fechasRegistradas(Calificacion_DataService& scores, int apartado, int actividad);

}  // namespace reportes
}  // namespace ondrel
