// The diary: a frame of the diary page, the load of each diary scene, the
// line chart's fill of a month with entries on every day among 400 rows,
// and the line-chart page opened over histories of 400 to 20,000 rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/bench_util.h"
#include "charts/series_data.h"
#include "core/data/diario_data_service.h"
#include "diary/diario_grafica_lineas_script.h"
#include "diary/diary_scenes.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/db/sqlite.h"
#include "engine/device/clock.h"
#include "engine/engine_systems.h"
#include "engine/storage/paths.h"
#include "engine/time/datetime.h"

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

// `rows` entries, one a day backwards from 31 March 2020 over ten years
// (3,650 days), then again from the start, in one transaction.
void fillDiaryYears(int rows) {
    ondrel::Diario_DataService("OndrelDB.db");  // copies the packaged file out
    engine::db::Database db((engine::Paths::current().data / "OndrelDB.db").string());
    const char* emociones[] = {"Alegre", "Triste", "Enojado", "Miedoso"};
    engine::db::Transaction t(db);
    engine::db::Statement insert = db.prepare(
        "insert into preguntas_diarias (Emocion, Pregunta1, Pregunta2, Pregunta3, Fecha, Imagen) "
        "values (?, 'Uno~', 'Dos~', 'Tres~', ?, ?)");
    const engine::DateTime last{2020, 3, 31, 9, 30, 0};
    for (int i = 0; i < rows; ++i) {
        engine::DateTime d = engine::addDays(last, -(i % 3650));
        d.hour += i / 3650 % 12;
        insert.bind({std::string(emociones[(i * 7 + i / 3650) % 4]), engine::formatFechaHora(d), int64_t{i % 4}}).run();
    }
    t.commit();
}

// The line-chart page opened on the current month (every day has entries)
// and its first frame, with `rows` diary rows in the database.
void BM_DiaryLinesPageOpen(benchmark::State& state) {
    bench::freshDataDir("diary-lines-open");
    fillDiaryYears(static_cast<int>(state.range(0)));
    DiaryApp d;
    engine::ScopedLogSink quiet([](std::string_view) {});
    d.app.loadSceneNow("DiarioDeEmociones_Lineas");
    d.app.step(1.0 / 60);
    for (auto _ : state) {
        d.app.loadSceneNow("DiarioDeEmociones_Lineas");
        d.app.step(1.0 / 60);
    }
    auto* s = d.app.find("DiarioGraficaLineas")->getComponent<ondrel::DiarioGraficaLineasScript>();
    state.counters["days"] = static_cast<double>(s->graficaData->categories.size());
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_DiaryLinesPageOpen)->Arg(400)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
