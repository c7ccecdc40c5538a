#pragma once
// Month navigation of the diary pages: the first day of the month shown,
// its label and chart title, the LIKE patterns over the stored date text,
// and the arrow bounds (August 2019 up to the current month).
#include <string>

#include "engine/time/datetime.h"

namespace ondrel {
class botonFlecha2Script;
}

namespace ondrel::diario {

engine::DateTime primerDiaDelMes(const engine::DateTime& d);
// "Marzo - 2020".
std::string etiquetaMes(const engine::DateTime& d);
// "Registros en el mes de enero" ... "Registros en el mes de diciembre".
std::string tituloMes(int month);
// "%03/2020%" and "%05/03/2020%".
std::string patronMes(const engine::DateTime& d);
std::string patronDia(int day, const engine::DateTime& d);

bool esPrimerMes(const engine::DateTime& d);
bool esMesActual(const engine::DateTime& d, const engine::DateTime& now);
// Previous arrow off in August 2019, next arrow off in the current month.
void actualizarFlechas(botonFlecha2Script* izquierda, botonFlecha2Script* derecha, const engine::DateTime& d);

}  // namespace ondrel::diario
