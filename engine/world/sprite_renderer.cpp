/*
 * Draws one sprite as a textured quad, a plain tinted quad or a captioned placeholder. Two routes
 * build the same pair, a local rect and a matrix to screen pixels: under a UI object the matrix
 * comes from the UI, otherwise from the main camera. From there on, both share the drawing code.
 */
#include "engine/world/sprite_renderer.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Sums the local angles up the parent chain, the object's own included.
float worldRotationZ(const Object& o) {
    float r = 0;
    for (const Object* p = &o; p; p = p->parent()) r += p->transform.localRotationZ;
    return r;
}

float sign(float v) { return v < 0 ? -1.f : 1.f; }

}  // namespace

// In the world: drawn in screen pixels around the object's screen point,
// so a placeholder caption keeps a readable size at any camera scale.
void SpriteRenderer::draw(DrawList& out, float alpha) const {
    const Object& o = object();
    Affine2 m;
    Rect local{-size.x / 2, -size.y / 2, size.x, size.y};
    if (!uiToScreen(o, m)) {
        const Camera* cam = Camera::main();
        if (!cam) return;
        const Vec3 scale = o.worldScale();
        const float ppu = cam->pixelsPerUnit();
        // Scale goes into the rect as a magnitude, leaving only its sign to the matrix: size 2 at
        // scale -1.5 and 100 pixels a unit gives a rect 300 wide, mirrored by -1.
        const float w = size.x * std::fabs(scale.x) * ppu, h = size.y * std::fabs(scale.y) * ppu;
        local = {-w / 2, -h / 2, w, h};
        const Vec2 at = cam->worldToScreen(o.worldPosition()).xy();
        m = Affine2::translate(at) * Affine2::rotate(worldRotationZ(o)) *
            Affine2::scale({sign(scale.x), sign(scale.y)});
    }
    const float w = local.w, h = local.h;
    if (w <= 0 || h <= 0) return;
    Color c = color.clamped();
    c.a *= alpha;

    std::shared_ptr<Texture> tex;
    // An empty name is no failure: it skips the load and draws the quad without a texture.
    if (!sprite.empty() && !(tex = Texture::load("images/" + sprite + ".png")))
        return drawPlaceholder(out, local, m, sprite, caption, c);
    DrawQuad q;
    q.corners[0] = m.apply({local.x, local.y});
    q.corners[1] = m.apply({local.x, local.y + h});
    q.corners[2] = m.apply({local.x + w, local.y + h});
    q.corners[3] = m.apply({local.x + w, local.y});
    q.color = c;
    q.texture = std::move(tex);
    out.quad(std::move(q));
}

}  // namespace engine
