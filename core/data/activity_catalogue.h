#pragma once
// The five areas and 28 activities of the app: numbers, names, scenes and
// the key stems of their progress keys.
#include <span>
#include <string>
#include <string_view>

namespace ondrel {

struct AreaInfo {
    int apartado;
    std::string_view name;
    std::string_view keyPrefix;  // e.g. "autoestima_"
    std::string_view submenuScene;
    int activityCount;
};

struct ActivityInfo {
    int apartado;
    int actividad;  // card order within the area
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

std::span<const AreaInfo> areas();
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
