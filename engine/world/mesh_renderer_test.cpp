/*
 * Covers a material's named texture slots, then draws a textured quad into an offscreen frame and
 * reads the pixels back. The second test depends on the whole path from mesh and camera through
 * the renderer, with numbers chosen so that each texel covers a block of 50 x 50 pixels.
 */
#include "engine/world/mesh_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/testing/frame_fixture.h"
#include "engine/world/mesh.h"

namespace engine {
namespace {

TEST(Material, TexturePropertiesByName) {
    // The names given here are the only ones the material accepts: setting another returns false,
    // and a declared name with no texture yet reads as null.
    Material m("CanvasWithMask", {"_MainTex", "_MaskTex"});
    EXPECT_TRUE(m.hasProperty("_MaskTex"));
    EXPECT_FALSE(m.hasProperty("_Other"));
    auto t = std::make_shared<Texture>(2, 2);
    EXPECT_TRUE(m.setTexture("_MainTex", t));
    EXPECT_FALSE(m.setTexture("_Other", t));
    EXPECT_EQ(m.getTexture("_MainTex"), t);
    EXPECT_EQ(m.getTexture("_MaskTex"), nullptr);
}

// A 2 x 2 painting under a 2 x 2 outline with one opaque pixel, point
// filtered over a quad of 100 x 100 pixels, read back from the frame.
TEST(MeshRenderer, DrawsEachTextureOverTheLastAndReadsBack) {
    // The screen size is shared beyond this test, so it is kept here and put back at the end.
    const int w = Screen::width(), h = Screen::height();
    auto renderer = Renderer::openOffscreen(200, 200);
    ASSERT_NE(renderer, nullptr);
    App app;
    testing::drawScene(app);
    Object& c = app.createObject("Main Camera");
    c.transform.localPosition = {0, 0, -10};
    // A 200 pixel high frame over twice the size of 1 gives the 100 pixels per unit.
    c.addComponent<Camera>().orthographicSize = 1;  // 100 pixels per unit, origin at the centre

    auto painting = std::make_shared<Texture>(2, 2);
    painting->filterMode = FilterMode::Point;
    // Four bytes a pixel: red and green in the bottom row, then blue and yellow above.
    painting->loadRaw(std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255});
    auto outline = std::make_shared<Texture>(2, 2);
    outline->filterMode = FilterMode::Point;
    outline->setPixel(1, 1, Color::black());  // upper right

    Object& o = app.createObject("Lienzo");
    auto& mr = o.addComponent<MeshRenderer>();
    mr.mesh = std::make_shared<Mesh>();
    // Half a unit each way is 50 pixels, so the quad fills 50 to 150 of the frame in both
    // directions, the same square that readPixels takes below.
    mr.mesh->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mr.mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // This index order takes the single polygon path in MeshRenderer::draw.
    mr.mesh->triangles = {0, 1, 2, 0, 2, 3};
    mr.material = std::make_shared<Material>("CanvasWithMask", std::vector<std::string>{"_MainTex", "_MaskTex"});
    mr.material->setTexture("_MainTex", painting);
    // The outline sits in the second slot and is therefore drawn over the painting.
    mr.material->setTexture("_MaskTex", outline);

    renderer->renderFrame(app);
    const auto shot = renderer->readPixels({50, 50, 100, 100});
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 100);
    // Points 10 pixels in from the corners stay well inside one texel each, clear of the borders
    // at 50.
    EXPECT_EQ(shot->getPixel(10, 10), Color::bytes(255, 0, 0));  // row 0 of the painting is the bottom
    EXPECT_EQ(shot->getPixel(90, 10), Color::bytes(0, 255, 0));
    EXPECT_EQ(shot->getPixel(10, 90), Color::bytes(0, 0, 255));
    // The painting is yellow here, so black shows that the second texture was drawn later.
    EXPECT_EQ(shot->getPixel(90, 90), Color::bytes(0, 0, 0));      // the outline on top
    EXPECT_EQ(renderer->readPixels({300, 300, 10, 10}), nullptr);  // off the frame
    Screen::setSize(w, h);
}

}  // namespace
}  // namespace engine
