#pragma once
// The scenes of the communication area, registered under their names.
namespace engine {
class App;
}

namespace ondrel {

void registerCommunicationScenes(engine::App& app);

void buildConsejos(engine::App& app);
void buildEntrevista(engine::App& app);
void buildEscucharInformacionPersonal(engine::App& app);
void buildDesarrollandoFluidez(engine::App& app);
void buildIntroUsoDePreguntas(engine::App& app);
void buildUsoDePreguntas(engine::App& app);

}  // namespace ondrel
