#pragma once
// The scenes of the literal language and sarcasm area.
namespace engine {
class App;
}

namespace ondrel {

// Registers every scene of the area.
void registerLiteralScenes(engine::App& app);

void buildEncuentraElEjemplo(engine::App& app);
void buildEntendiendoRefranes(engine::App& app);
void buildCompletaLasExpresiones(engine::App& app);

}  // namespace ondrel
