#pragma once
// An image: a sprite (by name, from the assets), a texture made at run
// time, or a solid colour, with an optional fill (radial, horizontal or
// vertical). A missing picture draws as a labelled placeholder.
#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Texture;

class Image : public Graphic {
public:
    ENGINE_CLONEABLE(Image)
    enum class Type { Simple, Filled };
    enum class FillMethod { Radial360, Horizontal, Vertical };
    enum class Origin360 { Bottom, Right, Top, Left };

    std::string sprite;  // assets path without extension, e.g. "ui/estrella"; empty: solid colour
    // A picture made at run time; when set it is shown instead of the sprite.
    // Several images may share one texture.
    std::shared_ptr<Texture> texture;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    Origin360 fillOrigin = Origin360::Top;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
    float cornerRadius = 0;  // solid colour: rounded corners in pixels
    // Solid colour: a shadow of the same shape below it, offset in local
    // units; none while clear. Fades with the image.
    Color shadowColor = Color::clear();
    Vec2 shadowOffset{0, -6};
    // Outline effect: a band of `outlineColor`, `outlineWidth` local units
    // wide, round the drawn rect and under the picture; off by default.
    // Fades with the image.
    bool outline = false;
    Color outlineColor = Color::black();
    float outlineWidth = 4;
    // Placeholder caption when the picture is missing (never an answer).
    std::string caption;

    // The picture's own name: the sprite path's last part ("Alegria1" for
    // "emociones/Alegria1"); empty without a sprite.
    std::string spriteName() const;

    void draw(DrawList& out, float alpha) const override;

private:
    // The sprite's picture for a box of `pixels`, asked of the texture cache
    // only when the sprite, the box, the aspect or the cache changed.
    std::shared_ptr<Texture> spriteTexture(Vec2 pixels) const;
    struct SpriteMemo {
        std::string sprite;
        Vec2 pixels;
        bool keepAspect = false;
        uint64_t generation = 0;
        std::shared_ptr<Texture> texture;
    };
    mutable SpriteMemo spriteMemo_;
};

}  // namespace engine
