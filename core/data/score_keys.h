#pragma once
// An activity's star and best-score keys follow from its score rows. The
// results screen applies each attempt; the rows are the record, so the rows
// a kill left without their keys are applied at the next start. The key
// `kCalificacionesAplicadas` holds the ID of the last row the keys hold.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class PrefsStore;
}

namespace ondrel {

class Calificacion_DataService;

inline constexpr const char* kCalificacionesAplicadas = "calificaciones_aplicadas";

struct ScoreKeys {
    int best = 0;
    int stars = 0;
};

// What an attempt of `puntos` (capped) writes; nothing for a key its rule
// leaves alone. Below five stars the best is the best run since the last
// star (a perfect run starts it again at 0); each perfect run adds a star, up
// to five.
struct AttemptWrites {
    std::optional<int> best, stars;
};
AttemptWrites attemptWrites(ScoreKeys before, int puntos);

// Applies to the keys every row after the one the marker names, up to (not
// including) `beforeId`, and moves the marker to the last one applied.
// Without a marker every row is applied to keys starting at zero. Writes
// through `prefs` (the caller holds a batch) and returns the activity keys
// it wrote with their values, for the caller to log once the batch commits.
using KeyWrites = std::vector<std::pair<std::string, int>>;
KeyWrites catchUpScoreKeys(Calificacion_DataService& scores, engine::PrefsStore& prefs,
                           std::optional<int> beforeId = std::nullopt);

// At start: the catch-up in one batch, each repaired key logged as
// "key = value". A database that lost rows (made again) moves the marker back.
void repairScoreKeys();

}  // namespace ondrel
