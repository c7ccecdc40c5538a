#pragma once
// The child's profile as the character builder saves it: six text
// preferences, read by the self-talk activity (the gender) and the profile
// sheet of the reports.
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace ondrel::profile_keys {

inline constexpr std::string_view kGenero = "Genero";
inline constexpr std::string_view kNombre = "Nombre";
inline constexpr std::string_view kHexColorPelo = "HexColorPelo";
inline constexpr std::string_view kHexColorPiel = "HexColorPiel";
inline constexpr std::string_view kHexColorOjos = "HexColorOjos";
inline constexpr std::string_view kHexColorCamisa = "HexColorCamisa";

// The two values `Genero` takes; "Hombre" until the first save.
inline constexpr std::string_view kHombre = "Hombre";
inline constexpr std::string_view kMujer = "Mujer";

// A colour as it is stored: "RGBA(r, g, b, a)", each channel as a float
// with three decimals and a point, whatever the process locale.
std::string colorText(const engine::Color& c);

}  // namespace ondrel::profile_keys
