#pragma once
// The scenes of the emotion recognition area: the five activities, the
// narrated intro to facial expressions and one developer scene.
namespace engine {
class App;
}

namespace ondrel {

void registerRecognitionScenes(engine::App& app);

void buildYoSiento(engine::App& app);
void buildReconozcoTusEmociones(engine::App& app);
void buildExpresiones(engine::App& app);
void buildIntroExpresiones(engine::App& app);
void buildTorreDeEmociones(engine::App& app);
void buildPosturaCorporal(engine::App& app);
// Developer scene: the earlier unscored recognise-your-emotions screen.
void buildDevReconozcoScroll(engine::App& app);

}  // namespace ondrel
