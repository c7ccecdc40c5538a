#pragma once
// Developer scenes of the earlier likes and difficulties screens, reached
// only with --scene: "Dev_MeGustaPrevio" (likes), "Dev_MeGustaHabilidades"
// (the skills form of the likes classes) and "Dev_MeResultaDificilPrevio".
namespace engine {
class App;
}

namespace ondrel {

void registerDevMeGustaScenes(engine::App& app);

void buildDevMeGustaPrevio(engine::App& app);
void buildDevMeGustaHabilidades(engine::App& app);
void buildDevMeResultaDificilPrevio(engine::App& app);

}  // namespace ondrel
