/*
 * Advances, emits and draws a cloud of short-lived particles. An update first ages and moves the
 * live ones, then drops the expired, and only then, while playing, emits new ones from a
 * fractional debt carried between frames. Positions are absolute, in the space picked by the
 * canvas test at birth; draw repeats that test to choose between using them as they are and
 * projecting them through the main camera.
 */
#include "engine/world/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Under a canvas particles live in screen pixels, else in world units.
bool onCanvas(const Object& o) { return o.getComponentInParent<Canvas>() != nullptr; }

Vec2 emitterOrigin(const Object& o) {
    if (!onCanvas(o)) return o.worldPosition().xy();
    if (auto* r = o.getComponent<RectTransform>()) return r->screenCenter();
    return Camera::toScreen(o.worldPosition());  // a world object under a UI parent
}

}  // namespace

void ParticleSystem::play() { playing_ = true; }

// Stops emitting; live particles finish their lives.
void ParticleSystem::stop() {
    playing_ = false;
    // Drops the owed fraction, so a later play() starts counting from zero.
    emitDebt_ = 0;
}

void ParticleSystem::update() {
    const float dt = static_cast<float>(app().time().deltaTime);
    for (auto& p : particles_) {
        p.age += dt;
        p.pos += p.vel * dt;
    }
    // Runs before the early return, so particles go on expiring after stop(), and a lifetime of 0
    // or less empties the list.
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
    if (!playing_ || lifetime <= 0) return;
    // At rate 30 and dt 0.05 a debt of 0 grows to 1.5: one particle is born and 0.5 waits for the
    // next frame.
    emitDebt_ += rate * dt;
    Random& rng = Random::forClass("ParticleSystem");
    const Vec2 origin = emitterOrigin(object());
    for (; emitDebt_ >= 1; emitDebt_ -= 1) {
        Vec2 pos = origin + Vec2{rng.uniformFloat(-area.x / 2, area.x / 2), rng.uniformFloat(-area.y / 2, area.y / 2)};
        // Any direction of the full turn, at half to full speed.
        const float angle = rng.uniformFloat(0, 6.2831853f), s = speed * rng.uniformFloat(0.5f, 1);
        particles_.push_back({pos, {std::cos(angle) * s, std::sin(angle) * s}, 0});
    }
}

// Small squares of particleSize screen pixels, fading out over their life.
void ParticleSystem::draw(DrawList& out) const {
    const bool screen = onCanvas(object());
    const Camera* cam = screen ? nullptr : Camera::main();
    if (!screen && !cam) return;
    const Color tint = color.clamped();
    const float half = particleSize / 2;
    for (const Particle& p : particles_) {
        const Vec2 c = screen ? p.pos : cam->worldToScreen(p.pos).xy();
        DrawQuad q;
        q.corners[0] = {c.x - half, c.y - half};
        q.corners[1] = {c.x - half, c.y + half};
        q.corners[2] = {c.x + half, c.y + half};
        q.corners[3] = {c.x + half, c.y - half};
        q.color = tint;
        // At age 0.25 of a lifetime of 1, the tint's alpha is multiplied by 0.75.
        q.color.a *= 1 - std::clamp(p.age / lifetime, 0.f, 1.f);
        q.cornerRadius = half;
        out.quad(std::move(q));
    }
}

}  // namespace engine
