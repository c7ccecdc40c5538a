// The preference store and the scores database.
#include <benchmark/benchmark.h>

#include <algorithm>
#include "bench/bench_util.h"

#include "core/data/calificacion_data_service.h"
#include "core/data/score_keys.h"
#include "engine/core/log.h"
#include "engine/db/sqlite.h"
#include "engine/storage/prefs_store.h"

namespace {

void BM_PrefWrite(benchmark::State& state) {
    auto dir = bench::freshDataDir("prefs");
    engine::PrefsStore::openAt(dir / "prefs.db");
    auto& prefs = engine::PrefsStore::current();
    int i = 0;
    for (auto _ : state) {
        prefs.setInt("clave/" + std::to_string(i % 10000), i);
        ++i;
    }
    engine::PrefsStore::close();
}
BENCHMARK(BM_PrefWrite)->Iterations(10000)->Unit(benchmark::kMicrosecond);

void BM_ScoreInsert(benchmark::State& state) {
    bench::freshDataDir("insert");
    ondrel::Calificacion_DataService service("OndrelDB.db");
    int i = 0;
    for (auto _ : state) {
        service.Insertar(i % 5, i % 5, i % 1001, "05/03/2020 04:07:09 p. m.");
        ++i;
    }
}
BENCHMARK(BM_ScoreInsert)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// 100,000 rows spread over the 28 activities.
struct BigTable {
    BigTable() {
        auto dir = bench::freshDataDir("big");
        service = std::make_unique<ondrel::Calificacion_DataService>("OndrelDB.db");
        engine::db::Database db((dir / "OndrelDB.db").string());
        auto insert = db.prepare(
            "insert into calificacion_actividades (Actividad, Apartado, Puntaje, Fecha) values (?, ?, ?, ?)");
        db.exec("BEGIN");
        for (int i = 0; i < 100000; ++i)
            insert
                .bind({int64_t(i % 11), int64_t(i % 5), int64_t(i % 1001),
                       std::string(i % 2 ? "05/03/2020 04:07:09 p. m." : "17/11/2021 10:00:00 a. m.")})
                .run();
        db.exec("COMMIT");
    }
    std::unique_ptr<ondrel::Calificacion_DataService> service;
};

BigTable& bigTable() {
    static BigTable t;
    return t;
}

void BM_GetPuntajeMaximo(benchmark::State& state) {
    auto& t = bigTable();
    engine::Log::setSink([](std::string_view) {});
    for (auto _ : state) benchmark::DoNotOptimize(t.service->GetPuntajeMaximo(0, 0));
    engine::Log::setSink({});
}
BENCHMARK(BM_GetPuntajeMaximo)->Unit(benchmark::kMillisecond);

void BM_ConseguirCalificaciones(benchmark::State& state) {
    auto& t = bigTable();
    for (auto _ : state) benchmark::DoNotOptimize(t.service->ConseguirCalificaciones(0, 0, "%/03/2020%"));
}
BENCHMARK(BM_ConseguirCalificaciones)->Unit(benchmark::kMillisecond);

// The start's repair of the star and best-score keys over a table of 0,
// 20,000 (ten years of use) and 100,000 score rows with nothing left to
// apply, beside what it cost when it read every row to find the largest ID.
// Side by side in one run (release build, a shared 15-core machine under
// load; wall time of one start's repair):
//   rows       repair (max(ID) only)   reading every row
//   0          0.51 ms                 0.45 ms
//   20,000     0.40 ms                 14.1 ms
//   100,000    0.41 ms                 73.9 ms
// Run `scripts/bench --benchmark_filter=StartRepair` for this machine's figures.
void fillScores(int rows) {
    auto dir = bench::freshDataDir("repair-" + std::to_string(rows));
    ondrel::Calificacion_DataService service("OndrelDB.db");
    engine::db::Database db((dir / "OndrelDB.db").string());
    auto insert = db.prepare(
        "insert into calificacion_actividades (Actividad, Apartado, Puntaje, Fecha) values (?, ?, ?, ?)");
    db.exec("BEGIN");
    for (int i = 0; i < rows; ++i)
        insert.bind({int64_t(i % 11), int64_t(i % 5), int64_t(i % 1001), std::string("05/03/2020 04:07:09 p. m.")})
            .run();
    db.exec("COMMIT");
    engine::PrefsStore::openAt(dir / "prefs.db");
    engine::Log::setSink([](std::string_view) {});
    ondrel::repairScoreKeys();  // the marker now names the last row
}

void BM_StartRepair(benchmark::State& state) {
    fillScores(static_cast<int>(state.range(0)));
    for (auto _ : state) ondrel::repairScoreKeys();
    engine::Log::setSink({});
    engine::PrefsStore::close();
}
BENCHMARK(BM_StartRepair)->Arg(0)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// What the repair did before, for the side-by-side figure: every row read to
// find the largest ID, then the same catch-up.
void BM_StartRepairReadingEveryRow(benchmark::State& state) {
    fillScores(static_cast<int>(state.range(0)));
    auto& prefs = engine::PrefsStore::current();
    for (auto _ : state) {
        ondrel::Calificacion_DataService scores("OndrelDB.db");
        prefs.batch([&] {
            int maxId = 0;
            for (const auto& r : scores.GetTabla()) maxId = std::max(maxId, r.ID);
            if (prefs.getInt(ondrel::kCalificacionesAplicadas) > maxId)
                prefs.setInt(ondrel::kCalificacionesAplicadas, maxId);
            benchmark::DoNotOptimize(ondrel::catchUpScoreKeys(scores, prefs));
        });
    }
    engine::Log::setSink({});
    engine::PrefsStore::close();
}
BENCHMARK(BM_StartRepairReadingEveryRow)->Arg(0)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
