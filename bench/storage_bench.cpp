// The preference store and the scores database.
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"
#include "core/data/calificacion_data_service.h"
#include "engine/core/log.h"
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
        auto insert = db.prepare("insert into calificacion_actividades (Actividad, Apartado, Puntaje, Fecha) values (?, ?, ?, ?)");
        db.exec("BEGIN");
        for (int i = 0; i < 100000; ++i)
            insert.bind({int64_t(i % 11), int64_t(i % 5), int64_t(i % 1001),
                        std::string(i % 2 ? "05/03/2020 04:07:09 p. m." : "17/11/2021 10:00:00 a. m.")}).run();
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

}  // namespace
