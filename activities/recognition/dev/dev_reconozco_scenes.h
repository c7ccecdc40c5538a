#pragma once
// The developer scene of the earlier recognise-your-emotions screen,
// reached only with --scene: "Dev_ReconozcoScroll" (13 pages, two options,
// unscored, no end).
namespace engine {
class App;
}

namespace ondrel {

void registerDevReconozcoScenes(engine::App& app);

void buildDevReconozcoScroll(engine::App& app);

}  // namespace ondrel
