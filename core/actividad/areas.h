#pragma once
// The five areas as their activity screens see them: the area number
// (apartado), its submenu scene, its colour, and how its screens name the
// page counter and size the title. The area's activities and their scenes
// are the catalogue's entries under the same number
// (core/data/activity_catalogue.h).
//
//   actividad::pantallaActividad(app, Area::kReconocimiento, 2, "Yo siento");
#include <array>

#include "core/widgets/ui_kit.h"

namespace ondrel {

struct Area {
    int apartado;
    const char* submenu;
    engine::Color color;
    const char* contador = "TextoFase";  // the counter label's name
    float anchoTitulo = 840;

    static const Area kAutoestima, kReconocimiento, kLiteralidad, kComunicacion, kHabilidades;
    static const std::array<Area, 5> kTodas;  // by apartado
};

inline constexpr Area Area::kAutoestima{0, "SubmenuAutoestima", kit::color::autoestima};
inline constexpr Area Area::kReconocimiento{1, "SubmenuReconocimiento", kit::color::reconocimiento};
inline constexpr Area Area::kLiteralidad{2, "SubmenuLiteralidad", kit::color::literalidad, "NumeroIteracion"};
inline constexpr Area Area::kComunicacion{3, "SubmenuComunicacion", kit::color::comunicacion, "TextoFase", 900};
inline constexpr Area Area::kHabilidades{4, "SubmenuHabilidades", kit::color::habilidades, "TextoFase", 760};
inline constexpr std::array<Area, 5> Area::kTodas{kAutoestima, kReconocimiento, kLiteralidad, kComunicacion,
                                                  kHabilidades};

}  // namespace ondrel
