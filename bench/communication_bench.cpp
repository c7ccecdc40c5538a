// The communication scenes: a frame of the advice page with one bubble
// dragged and one gliding home, a frame of the listening screen with both
// pagers moving, and the load of the listening scene (cold and cached).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "activities/communication/communication_scenes.h"
#include "activities/communication/consejos/consejos_respuesta.h"
#include "bench/bench_util.h"
#include "core/screens/core_scenes.h"
#include "core/widgets/paged_scroll_rect.h"
#include "engine/core/app.h"
#include "engine/engine_systems.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::PointerInput;

void instalar(engine::App& app, const char* carpeta) {
    bench::freshDataDir(carpeta);
    engine::installEngineSystems(app);
    ondrel::registerCoreScenes(app);
    ondrel::registerCommunicationScenes(app);
}

engine::Object& globo(engine::App& app, const char* nombre) { return *app.find("Pagina1")->childByName(nombre); }

void BM_ConsejosDraggedAndGliding(benchmark::State& state) {
    engine::App app;
    instalar(app, "consejos");
    app.loadSceneNow("Comunicacion_ConsejosParaResponderInfoPersonal");
    app.advance(1);
    engine::Object& arrastrado = globo(app, "Respuesta2");
    auto* regreso = globo(app, "Respuesta1").getComponent<ondrel::ConsejosRespuesta>();
    const engine::Vec2 desde = engine::rectOf(arrastrado).screenCenter();
    engine::Input::current().queuePointer({PointerInput::Phase::Down, 0, desde});
    app.step(1.0 / 60);
    int i = 0;
    for (auto _ : state) {
        if (i % 20 == 0) {  // away again, then home at 50 units a frame
            regreso->object().setWorldPosition(regreso->object().worldPosition() + engine::Vec3{400, -100, 0});
            regreso->MoverHaciaPosicionOriginal("Default");
        }
        const float t = static_cast<float>(i % 120) / 120.f;
        engine::Input::current().queuePointer({PointerInput::Phase::Move, 0, desde + engine::Vec2{300 * t, 40 * t}});
        app.step(1.0 / 60);
        ++i;
    }
    engine::Input::current().queuePointer({PointerInput::Phase::Up, 0, desde});
    app.step(1.0 / 60);
}
BENCHMARK(BM_ConsejosDraggedAndGliding)->Unit(benchmark::kMicrosecond);

void BM_EscucharBothPagersMoving(benchmark::State& state) {
    engine::App app;
    instalar(app, "escuchar");
    app.loadSceneNow("Comunicacion_EscucharInformacionPersonal");
    app.advance(1);
    auto* preguntas = app.find("Paginas")->getComponent<ondrel::Velmar::PagedScrollRect>();
    auto* personajes = app.find("PaginasAudios")->getComponent<ondrel::Velmar::PagedScrollRect>();
    int vuelta = 0;
    for (auto _ : state) {
        for (auto* p : {preguntas, personajes})
            if (!p->isScrolling) {
                if (++vuelta % 4 == 0) p->InstantScrollTo(0);
                p->ScrollForward();
            }
        app.step(1.0 / 60);
    }
}
BENCHMARK(BM_EscucharBothPagersMoving)->Unit(benchmark::kMicrosecond);

// Building the scene and its first frame; the first load of the process
// reads the clips and pictures (cold), the others find them cached.
void BM_EscucharLoad(benchmark::State& state) {
    engine::App app;
    instalar(app, "escuchar-carga");
    const auto t0 = std::chrono::steady_clock::now();
    app.loadSceneNow("Comunicacion_EscucharInformacionPersonal");
    app.step(1.0 / 60);
    const double frio = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    for (auto _ : state) {
        app.loadSceneNow("Comunicacion_EscucharInformacionPersonal");
        app.step(1.0 / 60);
    }
    state.counters["cold_ms"] = frio;
}
BENCHMARK(BM_EscucharLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
