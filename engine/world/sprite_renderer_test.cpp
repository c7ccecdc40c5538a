#include "engine/world/sprite_renderer.h"

#include <gtest/gtest.h>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Vec2 centreOf(const DrawQuad& q) { return (q.corners[0] + q.corners[2]) * 0.5f; }

// The quads of a frame, back to front, with the colour that tells them apart.
std::vector<DrawQuad> quads(const App& app) {
    DrawList list;
    app.buildFrame(list);
    std::vector<DrawQuad> out;
    for (const DrawCommand& c : list.commands())
        if (c.kind == DrawCommand::Kind::Quad) out.push_back(c.quad);
    return out;
}

// A border sprite under a button: drawn where the button is, after it and
// before the button's later sibling, with the tint set at run time.
TEST(SpriteRenderer, UnderAUiObjectItDrawsAtItsPlaceInUiOrder) {
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{1920, 1080}}) {
        Harness h;
        Screen::setSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        h.app().createObject("Camara").addComponent<Camera>();  // 100 px a unit: the UI does not use it
        Object& canvas = testing::makeCanvas(h.app());
        Object& button = testing::makeBox(h.app(), "Boton", canvas, {-300, 120}, {200, 80});
        button.getComponent<testing::Box>()->color = Color::bytes(10, 10, 10);
        testing::makeBox(h.app(), "Despues", canvas, {300, -120}, {50, 50}).getComponent<testing::Box>()->color =
            Color::bytes(20, 20, 20);
        Object& border = h.app().createObject("Borde", &button);
        auto& sprite = border.addComponent<SpriteRenderer>();
        sprite.size = {220, 100};  // the button's rect units
        h.step();
        sprite.color = Color::bytes(0, 200, 255, 128);

        const auto q = quads(h.app());
        ASSERT_EQ(q.size(), 4u);  // background, button, border, later sibling
        EXPECT_EQ(Color::toByte(q[1].color.r), 10) << "the button first";
        EXPECT_EQ(Color::toByte(q[3].color.r), 20) << "its later sibling last";
        const Vec2 at = rectOf(button).screenCenter();
        EXPECT_NEAR(centreOf(q[2]).x, at.x, 1e-3f);
        EXPECT_NEAR(centreOf(q[2]).y, at.y, 1e-3f);
        const float scale = screen.y / 720.f;
        EXPECT_NEAR(q[2].corners[2].x - q[2].corners[0].x, 220 * scale, 1e-3f);
        EXPECT_EQ(Color::toByte(q[2].color.g), 200);
        EXPECT_EQ(Color::toByte(q[2].color.b), 255);
        EXPECT_EQ(Color::toByte(q[2].color.a), 128);
        EXPECT_EQ(border.worldPosition(), button.worldPosition());
    }
}

}  // namespace
}  // namespace engine
