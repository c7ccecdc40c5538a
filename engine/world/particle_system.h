#pragma once
// A simple particle effect: sparkles emitted around the object while playing.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/world/world_drawn.h"

namespace engine {

class ParticleSystem : public WorldDrawn {
public:
    Color color = Color::white();  // material tint
    float rate = 30;               // particles per second
    float lifetime = 1;
    float speed = 80;  // pixels (screen) or units (world) per second
    float particleSize = 8;
    Vec2 area{100, 10};  // emission box around the object

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    size_t aliveCount() const { return particles_.size(); }

    // Nothing alive and nothing emitted.
    bool resting() const override { return !playing_ && particles_.empty(); }
    void update() override;
    void draw(DrawList& out) const;

private:
    struct Particle {
        Vec2 pos, vel;
        float age;
    };
    bool playing_ = false;
    float emitDebt_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
