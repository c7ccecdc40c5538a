/*
 * Replays score rows onto the best-score and star keys of their activities. repairScoreKeys opens
 * the database and, inside one batch, calls catchUpScoreKeys, which folds the rows through
 * attemptWrites in memory and then writes the keys that changed. The marker moves in that same
 * batch, so a failure cannot leave it ahead of the keys.
 */
#include "core/data/score_keys.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/data/activity_catalogue.h"
#include "core/data/calificacion_data_service.h"
#include "engine/core/log.h"
#include "engine/storage/prefs_store.h"

namespace ondrel {
namespace {

constexpr int kMaxPuntos = 1000;
constexpr int kMaxEstrellas = 5;

}  // namespace

KeyWrites catchUpScoreKeys(Calificacion_DataService& scores, engine::PrefsStore& prefs, std::optional<int> beforeId) {
    const bool marked = prefs.hasKey(kCalificacionesAplicadas);
    const int after = marked ? prefs.getInt(kCalificacionesAplicadas) : 0;
    std::map<const ActivityInfo*, ScoreKeys> state;
    std::map<const ActivityInfo*, ScoreKeys> stored;
    int read = after;
    const std::vector<calificacion_actividades> rows = scores.ConseguirDespuesDe(after, &read);
    // The marker passes the skipped rows too, so they are not read again at every start.
    int last = beforeId ? std::min(read, *beforeId - 1) : read;
    // Keeps a low beforeId from pulling the marker back: with after 7 and beforeId 5, the line
    // above gives 4 and this restores 7.
    last = std::max(last, after);
    for (const calificacion_actividades& row : rows) {
        if (beforeId && row.ID >= *beforeId) break;
        const ActivityInfo* a = findActivity(row.Apartado, row.Actividad);
        if (!a) continue;
        if (!state.contains(a)) {
            // `stored` keeps what the store holds, for the comparison at the end; `state` starts
            // from zero without a marker, since the rows are then replayed from the first.
            const ScoreKeys now{prefs.getInt(maxScoreKey(a->keyStem)), prefs.getInt(estrellasKey(a->keyStem))};
            stored[a] = now;
            state[a] = marked ? now : ScoreKeys{};
        }
        ScoreKeys& k = state[a];
        const AttemptWrites w = attemptWrites(k, std::min(row.Puntaje, kMaxPuntos));
        k.best = w.best.value_or(k.best);
        k.stars = w.stars.value_or(k.stars);
    }
    KeyWrites written;
    auto put = [&](const std::string& key, int value) {
        prefs.setInt(key, value);
        written.emplace_back(key, value);
    };
    for (const auto& [a, k] : state) {
        if (k.best != stored[a].best) put(maxScoreKey(a->keyStem), k.best);
        if (k.stars != stored[a].stars) put(estrellasKey(a->keyStem), k.stars);
    }
    if (last != after || !marked) prefs.setInt(kCalificacionesAplicadas, last);
    return written;
}

AttemptWrites attemptWrites(ScoreKeys before, int puntos) {
    AttemptWrites w;
    // From best 0 and no stars, runs of 1000, 1000 and 640 give best 0, 0, 640 and stars 1, 2, 2.
    // With five stars a 1000 is kept as the best.
    if (puntos > before.best) w.best = before.stars < kMaxEstrellas && puntos == kMaxPuntos ? 0 : puntos;
    if (puntos == kMaxPuntos && before.stars < kMaxEstrellas) w.stars = std::max(before.stars, 0) + 1;
    return w;
}

void repairScoreKeys() {
    auto& prefs = engine::PrefsStore::current();
    KeyWrites written;
    try {
        Calificacion_DataService scores("OndrelDB.db");
        prefs.batch([&] {
            // A database made again holds fewer rows than the keys saw: its
            // new rows start after its own last one. Only the largest ID is
            // read, so a start costs the same at any table size.
            const int maxId = scores.MayorID();
            // With a marker of 9 and a largest ID of 2 the marker becomes 2; left at 9, new rows 3
            // to 9 would be passed over.
            if (prefs.getInt(kCalificacionesAplicadas) > maxId) prefs.setInt(kCalificacionesAplicadas, maxId);
            written = catchUpScoreKeys(scores, prefs);
        });
    } catch (const std::exception& e) {
        engine::Log::write(std::string("No se pudieron revisar las estrellas: ") + e.what());
        return;
    }
    // Reached after the batch has committed, so no line names a value that was rolled back.
    for (const auto& [key, value] : written) engine::Log::write(key + " = " + std::to_string(value));
}

}  // namespace ondrel
