#pragma once
// An image showing a texture made at run time.
#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Texture;

class RawImage : public Graphic {
public:
    ENGINE_CLONEABLE(RawImage)
    std::shared_ptr<Texture> texture;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    void draw(DrawList& out, float alpha) const override;
};

}  // namespace engine
