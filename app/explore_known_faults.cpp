#include "app/explore_known_faults.h"

#include <algorithm>

namespace ondrel {
namespace {

// "new": found by the random player, in no open issue's list; reported.
constexpr KnownFault kTable[] = {
    {"", "", "@never@", "", "a row that matches nothing keeps the table's type"},
    {"Comunicacion_DesarrollandoFluidez", "layout", "InputField/", "new",
     "after \"Otra respuesta\" the answer field turns grey and its placeholder and counter are unreadable"},
    {"Comunicacion_UsoDePreguntas", "layout", "/Ayuda", "new",
     "\"Toca para escuchar la respuesta\" in blue on the light bubble is 2.97:1"},
    {"Dev_HabilidadesVeinte", "layout", "/Texto", "new", "a chosen picture's dimming leaves its caption at 2.7:1"},
    {"DiarioDeEmociones_Lineas", "layout", "TextoFecha", "new", "\"Septiembre - 2024\" wraps in its 500 x 60 box"},
    {"DiarioDeEmociones_Pastel", "layout", "TextoFecha", "new", "\"Septiembre - 2024\" wraps in its 500 x 60 box"},
    {"DiarioDeEmociones_Registros", "layout", "TextoFecha", "new", "\"Septiembre - 2024\" wraps in its 500 x 60 box"},
};

}  // namespace

std::span<const KnownFault> knownFaults() { return std::span(kTable).subspan(1); }

const KnownFault* knownFault(std::string_view scene, std::string_view check, std::string_view message) {
    const auto rows = knownFaults();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const KnownFault& k) {
        return (k.scene.empty() || k.scene == scene) && k.check == check &&
               message.find(k.detail) != std::string_view::npos;
    });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace ondrel
