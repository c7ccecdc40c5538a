/*
 * Looks on the object for an Image, a RawImage, a SpriteRenderer and a Text, in that order, and
 * the first one found decides the colour. The component's colour and its picture's colour meet in
 * `drawn`, which also notes why nothing shows. The UI kinds then pass through `withGroups`; a
 * sprite renderer's alpha is left as it is.
 */
#include "engine/script/drawn_colour.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/render/placeholder.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/world/sprite_renderer.h"

namespace engine {
namespace {

// The picture's colour at uv `centre`; white for none.
Color pictureColour(const std::shared_ptr<Texture>& texture, const std::string& sprite, Vec2 centre) {
    // A texture set directly wins over a sprite name.
    if (texture) return texture->sample(centre.x, centre.y);
    if (sprite.empty()) return Color::white();
    // A load that gives nothing falls through to the placeholder's colour.
    if (auto loaded = Texture::load("images/" + sprite + ".png")) return loaded->sample(centre.x, centre.y);
    return placeholderColor(sprite);
}

DrawnColour drawn(const Component& c, Color colour, Color picture) {
    DrawnColour out{colour.clamped() * picture, ""};
    // Inactive is asked first, so an object both inactive and switched off reads "inactive". The
    // colour is filled in either way.
    if (!c.object().activeInHierarchy())
        out.why = "inactive";
    else if (!c.enabled())
        out.why = "switched off";
    return out;
}

}  // namespace

std::optional<DrawnColour> drawnColourOf(const Object& o) {
    const Vec2 middle{0.5f, 0.5f};
    const float groups = CanvasGroup::alphaOf(o);
    auto withGroups = [groups](DrawnColour d) {
        d.colour.a *= groups;
        return d;
    };
    if (const auto* image = o.getComponent<Image>())
        return withGroups(drawn(*image, image->drawColor(), pictureColour(image->texture, image->sprite, middle)));
    if (const auto* raw = o.getComponent<RawImage>())
        return withGroups(
            drawn(*raw, raw->drawColor(), pictureColour(raw->texture, "", (raw->uvMin + raw->uvMax) * 0.5f)));
    if (const auto* sprite = o.getComponent<SpriteRenderer>())
        return drawn(*sprite, sprite->color, pictureColour(nullptr, sprite->sprite, middle));
    if (const auto* text = o.getComponent<Text>()) return withGroups(drawn(*text, text->drawColor(), Color::white()));
    return std::nullopt;
}

}  // namespace engine
