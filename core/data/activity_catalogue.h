#pragma once
// The five areas and 28 activities of the app: numbers, names, scenes and
// the key stems of their progress keys. The area table is the one every
// screen reads: the menu, the submenus, the activity kit's `Area`, the
// results screen and the reports.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace ondrel {

struct AreaInfo {
    int apartado;
    std::string_view name;
    std::string_view keyPrefix;  // e.g. "autoestima_"
    std::string_view submenuScene;
    int activityCount;
    engine::Color color;  // on the menu, the submenus, the activity screens and the reports
};

inline constexpr std::array<AreaInfo, 5> kAreaTable{{
    {0, "Autoestima", "autoestima_", "SubmenuAutoestima", 11, engine::Color::bytes(233, 30, 99)},  // raspberry
    {1, "Reconocimiento de emociones", "reconocimiento_", "SubmenuReconocimiento", 5,
     engine::Color::bytes(214, 112, 0)},  // amber, deep enough for white text
    {2, "Literalidad y sarcasmo", "literalidad_", "SubmenuLiteralidad", 3, engine::Color::bytes(67, 160, 71)},  // green
    {3, "Comunicacion", "comunicacion_", "SubmenuComunicacion", 5, engine::Color::bytes(30, 136, 229)},         // blue
    {4, "Habilidades sociales", "habilidades_", "SubmenuHabilidades", 4, engine::Color::bytes(142, 36, 170)},  // purple
}};

struct ActivityInfo {
    int apartado;
    int actividad;                 // card order within the area
    std::string_view name;         // as the progress reports show it
    std::string_view replayScene;  // loaded by the results screen's play-again
    std::string_view keyStem;      // e.g. "autoestima_detective"
    bool setsLast;                 // the activity's own exit writes ultimaActividad
    bool fixedPoints;              // hands over a fixed 1000 (else graded)
};

struct IntroInfo {
    int apartado;
    int actividad;
    std::string_view scene;
};

std::span<const AreaInfo> areas();           // kAreaTable
std::span<const ActivityInfo> activities();  // area by area, in card order
std::span<const IntroInfo> introScenes();

// Nothing when out of range.
const AreaInfo* findArea(int apartado);
const ActivityInfo* findActivity(int apartado, int actividad);
const IntroInfo* findIntro(int apartado, int actividad);

std::string maxScoreKey(std::string_view stem);
std::string estrellasKey(std::string_view stem);
// The boolean that records that an activity's intro was shown once.
std::string introShownKey(std::string_view stem);

}  // namespace ondrel
