/*
 * Turns a date into what the month pages need: its first day, label, title, search patterns and
 * arrow states. patronDia extends patronMes, and actualizarFlechas combines the two bound tests
 * with the device clock.
 */
#include "diary/diario_mes.h"

#include <array>
#include <cstdio>

#include "core/widgets/boton_flecha2_script.h"
#include "engine/device/clock.h"

namespace ondrel::diario {
namespace {

constexpr std::array<const char*, 12> kMeses = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                                "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

// Pads to two digits, so 3 gives "03", the form the date patterns need.
std::string dosCifras(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

void activar(botonFlecha2Script* f, bool on) {
    // A missing arrow is skipped, so callers may pass null.
    if (!f) return;
    if (on)
        f->Enable();
    else
        f->Disable();
}

}  // namespace

// On the 17th this adds -16 days; on the 1st it adds none.
engine::DateTime primerDiaDelMes(const engine::DateTime& d) { return engine::addDays(d, 1 - d.day); }

std::string etiquetaMes(const engine::DateTime& d) {
    const bool valido = d.month >= 1 && d.month <= 12;
    // A month outside 1 to 12 gives an empty name instead of an index outside the table.
    return std::string(valido ? kMeses[static_cast<size_t>(d.month - 1)] : "") + " - " + std::to_string(d.year);
}

std::string tituloMes(int month) { return "Registros en el mes de " + std::string(engine::nombreMes(month)); }

std::string patronMes(const engine::DateTime& d) {
    std::string p = "%";
    p += dosCifras(d.month);
    p += "/";
    p += std::to_string(d.year);
    p += "%";
    return p;
}

std::string patronDia(int day, const engine::DateTime& d) {
    std::string p = "%";
    p += dosCifras(day);
    p += "/";
    // Drops the leading "%" of the month pattern so the day joins it directly: "%05/" and
    // "03/2020%".
    p += patronMes(d).substr(1);
    return p;
}

bool esPrimerMes(const engine::DateTime& d) { return d.year == 2019 && d.month == 8; }

bool esMesActual(const engine::DateTime& d, const engine::DateTime& now) {
    return d.year == now.year && d.month == now.month;
}

void actualizarFlechas(botonFlecha2Script* izquierda, botonFlecha2Script* derecha, const engine::DateTime& d) {
    activar(izquierda, !esPrimerMes(d));
    activar(derecha, !esMesActual(d, engine::Clock::current().now()));
}

}  // namespace ondrel::diario
