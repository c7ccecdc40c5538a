#pragma once
// The scenes of the self-esteem activities built in this folder.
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
