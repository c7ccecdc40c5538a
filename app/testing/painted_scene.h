#pragma once
// Every registered scene on the headless harness: their names, and a
// harness that paints them offscreen at a screen's shape, with its clock
// at a set hour and every random generator seeded, so a scene shows the
// same pages on every run (a chart's sample values, a shuffled question).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/device/clock.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"

namespace ondrel::testing {

inline std::vector<std::string> registeredScenes() {
    engine::App app;
    registerAllScenes(app);
    return app.sceneNames();
}

class PaintedScene {
public:
    static constexpr uint64_t kSeed = 7;

    PaintedScene(int width, int height, engine::DateTime now)
        : renderer_(engine::Renderer::openOffscreen(width, height)) {
        engine::Random::setGlobalSeed(kSeed);
        if (renderer_) engine::installRenderSystem(h_.app(), *renderer_);
        registerAllScenes(h_.app());
        h_.clock().time = now;
    }
    ~PaintedScene() { engine::Random::setGlobalSeed(std::nullopt); }
    PaintedScene(const PaintedScene&) = delete;
    PaintedScene& operator=(const PaintedScene&) = delete;

    engine::Harness& harness() { return h_; }
    engine::App& app() { return h_.app(); }
    // Null when no offscreen frame could be made.
    engine::Renderer* renderer() const { return renderer_.get(); }

    // Loads the scene and lets it settle.
    void open(const std::string& scene, double settle = 3.0) {
        h_.load(scene);
        h_.advance(settle);
    }

private:
    engine::Harness h_;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace ondrel::testing
