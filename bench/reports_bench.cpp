// The report pages: each page's load with its first frame (where it reads
// the database and the preferences), over 2,000 score rows and 400 diary
// rows and, for the results menu and the general results, over 20,000
// score rows; and a frame of each page (logic and the draw list, no
// pixels).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/bench_util.h"
#include "core/data/activity_catalogue.h"
#include "core/data/calificacion_data_service.h"
#include "core/data/profile_keys.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/db/sqlite.h"
#include "engine/device/clock.h"
#include "engine/device/screen.h"
#include "engine/engine_systems.h"
#include "engine/frame/frame_builder.h"
#include "engine/storage/prefs_store.h"
#include "reports/actividades_resultados_script.h"
#include "reports/report_scenes.h"

namespace {

const char* const kPages[] = {
    "SubmenuResultados",   "SubmenuResultadosDiarioDeEmociones", "SubmenuResultadosAutoestima",
    "ResultadosActividad", "ResultadosActividadNoCalificada",    "ResultadosGenerales",
    "PerfilResultados"};

struct ReportsApp {
    engine::App app;
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    ReportsApp() {
        engine::Screen::setSize(1280, 720);
        engine::installEngineSystems(app);
        ondrel::registerReportScenes(app);
        clock->time = {2020, 3, 31, 12, 0, 0};
        engine::Clock::install(clock);
    }
    ~ReportsApp() { engine::Clock::install(nullptr); }
    void load(const char* scene) {
        app.loadSceneNow(scene);
        app.step(1.0 / 60);
    }
};

// Score rows spread over the 28 activities and the months of 2019 and
// 2020, and diary rows, each table in one transaction; stars for every
// activity and a stored profile.
void fill(int scoreRows = 2000, int diaryRows = 400) {
    ondrel::Calificacion_DataService("OndrelDB.db");  // copies the packaged file out
    engine::db::Database db((engine::Paths::current().data / "OndrelDB.db").string());
    const auto list = ondrel::activities();
    char f[40];
    {
        engine::db::Transaction t(db);
        engine::db::Statement insert = db.prepare(
            "insert into calificacion_actividades (Actividad, Apartado, Puntaje, Fecha) values (?, ?, ?, ?)");
        for (int i = 0; i < scoreRows; ++i) {
            const auto& a = list[static_cast<size_t>(i) % list.size()];
            std::snprintf(f, sizeof f, "%02d/%02d/%d 10:00:00 a. m.", 1 + i % 28, 1 + (i / 28) % 12, 2019 + i % 2);
            insert.bind({int64_t{a.actividad}, int64_t{a.apartado}, int64_t{(i * 37) % 1001}, std::string(f)}).run();
        }
        const char* emociones[] = {"Alegre", "Triste", "Enojado", "Miedoso"};
        engine::db::Statement diario = db.prepare(
            "insert into preguntas_diarias (Emocion, Pregunta1, Pregunta2, Pregunta3, Fecha, Imagen) "
            "values (?, 'Uno~', 'Dos~', 'Tres~', ?, ?)");
        for (int i = 0; i < diaryRows; ++i) {
            std::snprintf(f, sizeof f, "%02d/%02d/2020 10:00:00 a. m.", 1 + i % 28, 1 + i % 3);
            diario.bind({std::string(emociones[i % 4]), std::string(f), int64_t{i % 4}}).run();
        }
        t.commit();
    }
    auto& prefs = engine::PrefsStore::current();
    prefs.batch([&] {
        for (const auto& a : list) prefs.setInt(ondrel::estrellasKey(a.keyStem), 3);
        prefs.setString(std::string(ondrel::profile_keys::kGenero), "Mujer");
        prefs.setString(std::string(ondrel::profile_keys::kNombre), "Sofía");
        for (auto key : {ondrel::profile_keys::kHexColorPelo, ondrel::profile_keys::kHexColorPiel,
                         ondrel::profile_keys::kHexColorOjos, ondrel::profile_keys::kHexColorCamisa})
            prefs.setString(std::string(key), "RGBA(0.369, 0.208, 0.694, 1.000)");
    });
}

void BM_ReportPageLoad(benchmark::State& state) {
    const char* page = kPages[state.range(0)];
    state.SetLabel(page);
    bench::freshDataDir("reports-load");
    fill();
    ondrel::ActividadesResultadosScript::apartado = 4;
    ondrel::ActividadesResultadosScript::actividad = 2;
    ReportsApp r;
    for (auto _ : state) r.load(page);
}
BENCHMARK(BM_ReportPageLoad)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The results menu (0) and the general results (5) over 20,000 score rows,
// about ten years of daily play; the per-row score lines are not written out.
void BM_ReportPageLoadLargeHistory(benchmark::State& state) {
    const char* page = kPages[state.range(0)];
    state.SetLabel(page);
    bench::freshDataDir("reports-large");
    fill(20000, 400);
    ReportsApp r;
    engine::ScopedLogSink quiet([](std::string_view) {});
    r.load(page);
    for (auto _ : state) r.load(page);
}
BENCHMARK(BM_ReportPageLoadLargeHistory)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_ReportPageFrame(benchmark::State& state) {
    const char* page = kPages[state.range(0)];
    state.SetLabel(page);
    bench::freshDataDir("reports-frame");
    fill();
    ReportsApp r;
    r.load(page);
    r.app.stepFrames(10);
    engine::DrawList list;
    for (auto _ : state) {
        r.app.step(1.0 / 60);
        list = {};
        engine::buildFrame(r.app, list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["objects"] = static_cast<double>(r.app.objectCount());
}
BENCHMARK(BM_ReportPageFrame)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

}  // namespace
