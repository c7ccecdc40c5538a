#pragma once
// The scenes of the self-esteem questionnaires and their earlier developer
// screens.
namespace engine {
class App;
}

namespace ondrel {

void registerQuestionnaireScenes(engine::App& app);

void buildAutoestimaMeGusta(engine::App& app);
void buildAutoestimaMeResultaDificil(engine::App& app);
void buildAutoestimaHabilidades(engine::App& app);
void buildAutoestimaPrefiero(engine::App& app);
void buildDevPrefieroPares(engine::App& app);
void buildDevPrefieroResultados(engine::App& app);

}  // namespace ondrel
