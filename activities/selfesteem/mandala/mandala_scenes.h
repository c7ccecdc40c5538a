#pragma once
// The scenes of "Colorea la autoestima": the chooser, the two colouring
// scenes, and the developer scene of the canvas helpers (only --scene
// reaches it).
namespace engine {
class App;
}

namespace ondrel {

inline constexpr const char* kDevLienzoHerramientas = "Dev_LienzoHerramientas";

void registerMandalaScenes(engine::App& app);
void registerDevLienzoHerramientas(engine::App& app);

void buildMenuMandalas(engine::App& app);
void buildMandalas(engine::App& app);

}  // namespace ondrel
