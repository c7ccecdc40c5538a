/*
 * Draws the object's rect as a single quad, using the screen corners from its rect transform, so
 * rotation, scale and canvas scaling are already in them.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::draw(DrawList& out, float alpha) const {
    Vec2 corners[4];
    rect().screenCorners(corners);
    DrawQuad q;
    for (int i = 0; i < 4; ++i) q.corners[i] = corners[i];
    // The colour is clamped before the inherited alpha fades it; the other way round, an alpha
    // above 1 would hide part of the fade.
    q.color = drawColor().clamped();
    q.color.a *= alpha;
    q.texture = texture;  // none: a plain rectangle of the colour
    q.uvMin = uvMin;
    q.uvMax = uvMax;
    out.quad(std::move(q));
}

}  // namespace engine
