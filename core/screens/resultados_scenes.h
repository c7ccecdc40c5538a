#pragma once
// The results screen "Resultados" and its developer screen "DevResultados"
// (reached only with --scene).
namespace engine {
class App;
}

namespace ondrel {

void registerResultadosScenes(engine::App& app);

void buildResultados(engine::App& app);
void buildDevResultados(engine::App& app);

}  // namespace ondrel
