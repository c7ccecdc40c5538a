#pragma once
// The scenes of the social skills area.
namespace engine {
class App;
}

namespace ondrel {

void registerSocialScenes(engine::App& app);

void buildBuenosDias(engine::App& app);
void buildPautasSociales(engine::App& app);
void buildDistancia(engine::App& app);
void buildContactoVisual(engine::App& app);
void buildIntroContactoVisual(engine::App& app);
// Developer scene: the intro's video form, a still standing in for the clip.
void buildDevIntroContactoVisualVideo(engine::App& app);

}  // namespace ondrel
