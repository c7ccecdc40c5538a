// The diary: a frame of the diary page, the load of each diary scene, and
// the line chart's fill of a month with entries on every day among 400 rows.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/bench_util.h"
#include "charts/series_data.h"
#include "core/data/diario_data_service.h"
#include "diary/diario_grafica_lineas_script.h"
#include "diary/diary_scenes.h"
#include "engine/core/app.h"
#include "engine/device/clock.h"
#include "engine/engine_systems.h"

namespace {

struct DiaryApp {
    engine::App app;
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    DiaryApp() {
        engine::installEngineSystems(app);
        ondrel::registerDiaryScenes(app);
        clock->time = {2020, 3, 31, 12, 0, 0};
        engine::Clock::install(clock);
    }
    ~DiaryApp() { engine::Clock::install(nullptr); }
};

void fillDiary() {
    ondrel::Diario_DataService s("OndrelDB.db");
    const char* emociones[] = {"Alegre", "Triste", "Enojado", "Miedoso"};
    for (int i = 0; i < 400; ++i) {
        char f[40];
        // 31 days of March 2020, then earlier months.
        const int month = i < 124 ? 3 : 1 + i % 2;
        std::snprintf(f, sizeof f, "%02d/%02d/2020 10:00:00 a. m.", 1 + i % (month == 3 ? 31 : 28), month);
        s.Insertar(emociones[i % 4], "Uno~", "Dos~", "Tres~", f, i % 4);
    }
}

void BM_DiaryPageFrame(benchmark::State& state) {
    bench::freshDataDir("diary-frame");
    DiaryApp d;
    d.app.loadSceneNow("DiarioDeEmociones");
    for (int i = 0; i < 10; ++i) d.app.step(1.0 / 60);
    for (auto _ : state) d.app.step(1.0 / 60);
}
BENCHMARK(BM_DiaryPageFrame)->Unit(benchmark::kMicrosecond);

void BM_DiarySceneLoad(benchmark::State& state) {
    static const char* scenes[] = {"SubmenuDiarioDeEmociones", "DiarioDeEmociones", "DiarioDeEmociones_Lineas",
                                   "DiarioDeEmociones_Pastel", "DiarioDeEmociones_Registros"};
    const char* scene = scenes[state.range(0)];
    state.SetLabel(scene);
    bench::freshDataDir("diary-load");
    DiaryApp d;
    for (auto _ : state) d.app.loadSceneNow(scene);
}
BENCHMARK(BM_DiarySceneLoad)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_LineChartFullMonth(benchmark::State& state) {
    bench::freshDataDir("diary-lines");
    fillDiary();
    DiaryApp d;
    d.app.loadSceneNow("DiarioDeEmociones_Lineas");
    d.app.step(1.0 / 60);
    auto* s = d.app.find("DiarioGraficaLineas")->getComponent<ondrel::DiarioGraficaLineasScript>();
    for (auto _ : state) s->LlenarGrafica();
    state.counters["days"] = static_cast<double>(s->graficaData->categories.size());
}
BENCHMARK(BM_LineChartFullMonth)->Unit(benchmark::kMillisecond);

}  // namespace
