#pragma once
// Developer scenes of the earlier "Mis habilidades son..." screens, reached
// only with --scene: "Dev_HabilidadesPaginas" (the paged screen),
// "Dev_HabilidadesCamara" (the camera screen with its carousel, outline
// toggles and picture buttons) and "Dev_HabilidadesVeinte" (twenty
// pictures, no summary). None stores anything.
namespace engine {
class App;
}

namespace ondrel {

void registerDevHabilidadesScenes(engine::App& app);

void buildDevHabilidadesPaginas(engine::App& app);
void buildDevHabilidadesCamara(engine::App& app);
void buildDevHabilidadesVeinte(engine::App& app);

}  // namespace ondrel
