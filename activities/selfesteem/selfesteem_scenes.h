#pragma once
// The scenes of the self-esteem area. registerSelfEsteemScenes registers all
// of them: the activities built in this folder, the questionnaires, the
// mandalas, the canvas and the developer screens.
namespace engine {
class App;
}

namespace ondrel {

void registerSelfEsteemScenes(engine::App& app);

void buildAutoestimaPalabras(engine::App& app);
void buildAutoestimaConociendo(engine::App& app);
void buildAutoestimaYComoEsta(engine::App& app);
void buildAutoestimaDetective(engine::App& app);
void buildAutoestimaHablaContigo(engine::App& app);

}  // namespace ondrel
