#pragma once
// The five areas as their activity screens see them: the area number
// (apartado), its submenu scene and its colour, read from the area table
// (core/data/activity_catalogue.h), and how its screens name the page
// counter and size the title. The area's activities and their scenes are the
// catalogue's entries under the same number.
//
//   actividad::pantallaActividad(app, Area::kReconocimiento, 2, "Yo siento");
#include <array>

#include "core/data/activity_catalogue.h"
#include "core/widgets/ui_kit.h"

namespace ondrel {

struct Area {
    int apartado;
    const char* submenu;
    engine::Color color;
    const char* contador = "TextoFase";  // the counter label's name
    float anchoTitulo = 840;

    // The area table's row `apartado`, with the screens' own details.
    static constexpr Area of(int apartado, const char* contador = "TextoFase", float anchoTitulo = 840) {
        const AreaInfo& a = kAreaTable[static_cast<size_t>(apartado)];
        return {a.apartado, a.submenuScene.data(), a.color, contador, anchoTitulo};
    }

    static const Area kAutoestima, kReconocimiento, kLiteralidad, kComunicacion, kHabilidades;
    static const std::array<Area, 5> kTodas;  // by apartado
};

inline constexpr Area Area::kAutoestima = Area::of(0);
inline constexpr Area Area::kReconocimiento = Area::of(1);
inline constexpr Area Area::kLiteralidad = Area::of(2, "NumeroIteracion");
inline constexpr Area Area::kComunicacion = Area::of(3, "TextoFase", 900);
inline constexpr Area Area::kHabilidades = Area::of(4, "TextoFase", 760);
inline constexpr std::array<Area, 5> Area::kTodas{kAutoestima, kReconocimiento, kLiteralidad, kComunicacion,
                                                  kHabilidades};

}  // namespace ondrel
