/*
 * Builds one small scene holding each kind of drawn component and compares the colours read from
 * it with a table worked out by hand. No frame is stepped or painted in between. The last checks
 * change that same scene, so they have to come after the table, whose cases expect an empty `why`.
 */
#include "engine/script/drawn_colour.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/app.h"
#include "engine/render/placeholder.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/world/sprite_renderer.h"

namespace engine {
namespace {

// Compared as bytes, so a float product that differs by less than a colour step still counts as
// equal.
bool sameBytes(const Color& a, const Color& b) {
    return Color::toByte(a.r) == Color::toByte(b.r) && Color::toByte(a.g) == Color::toByte(b.g) &&
           Color::toByte(a.b) == Color::toByte(b.b) && Color::toByte(a.a) == Color::toByte(b.a);
}

// A 3x3 picture: red in the middle, blue around it.
std::shared_ptr<Texture> redMiddle() {
    // With three pixels a side, uv 0.5 falls at 1.5, the middle of pixel 1, so the centre sample
    // is the red one.
    auto t = std::make_shared<Texture>(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) t->setPixel(x, y, x == 1 && y == 1 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
    return t;
}

TEST(DrawnColour, TintTimesThePictureAtItsCentre) {
    App app;
    Object& group = app.createObject("Grupo");
    group.addComponent<CanvasGroup>().alpha = 0.5f;

    Image& solid = app.createObject("Solido").addComponent<Image>();
    // Channel by channel with the tint: 1 x 0.5, 0.5 x 1 and 0 x 1 give (0.5, 0.5, 0).
    solid.color = Color(1, 0.5f, 0, 1);
    solid.tint = Color(0.5f, 1, 1, 1);
    Image& picture = app.createObject("Dibujo").addComponent<Image>();
    picture.texture = redMiddle();
    // Times the red middle, only the red channel is left: (0.5, 0, 0).
    picture.color = Color(0.5f, 1, 1, 1);
    Image& missing = app.createObject("Falta").addComponent<Image>();
    missing.sprite = "emociones/no_existe";
    // A child of the group with no colour set: the default white at the group's alpha of 0.5.
    Image& faded = app.createObject("Tenue", &group).addComponent<Image>();
    RawImage& raw = app.createObject("Crudo").addComponent<RawImage>();
    raw.texture = redMiddle();
    // The part's middle is uv 0.15, which is 0.45 of a pixel along each side and so in the corner
    // pixel.
    raw.uvMin = {0, 0};
    raw.uvMax = {0.3f, 0.3f};  // its middle is a blue pixel
    SpriteRenderer& sprite = app.createObject("Sprite").addComponent<SpriteRenderer>();
    sprite.color = Color::bytes(0x33, 0x66, 0x99, 0x80);
    Text& label = app.createObject("Etiqueta", &group).addComponent<Text>();
    label.color = Color::bytes(255, 215, 0);

    const struct {
        const char* name;
        const Component* component;
        Color expected;
    } cases[] = {
        {"solid colour times tint", &solid, Color(0.5f, 0.5f, 0, 1)},
        {"the picture's middle pixel", &picture, Color(0.5f, 0, 0, 1)},
        {"a missing picture's placeholder", &missing, placeholderColor("emociones/no_existe")},
        {"canvas-group alpha", &faded, Color(1, 1, 1, 0.5f)},
        {"the middle of the raw image's part", &raw, Color(0, 0, 1, 1)},
        {"a sprite", &sprite, Color::bytes(0x33, 0x66, 0x99, 0x80)},
        {"a label under a canvas group", &label, Color(1, 215.f / 255, 0, 0.5f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = drawnColourOf(c.component->object());
        // Stops the test here when there is no colour, since the next lines read through the
        // optional.
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->why.empty());
        EXPECT_TRUE(sameBytes(d->colour, c.expected))
            << d->colour.r << " " << d->colour.g << " " << d->colour.b << " " << d->colour.a;
    }

    // The group object carries only a CanvasGroup, which has an alpha but draws nothing itself.
    EXPECT_FALSE(drawnColourOf(group)) << "no image of its own";
    solid.setEnabled(false);
    EXPECT_EQ(drawnColourOf(solid.object())->why, "switched off");
    sprite.object().setActive(false);
    EXPECT_EQ(drawnColourOf(sprite.object())->why, "inactive");
}

}  // namespace
}  // namespace engine
