#include "engine/world/line_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

std::vector<DrawPolygon> polygons(const DrawList& list) {
    std::vector<DrawPolygon> out;
    for (const DrawCommand& c : list.commands())
        if (c.kind == DrawCommand::Kind::Polygon) out.push_back(c.polygon);
    return out;
}

// Where a segment's quad ends: the middle of its far edge.
Vec2 farEnd(const DrawPolygon& quad) { return (quad.points[1] + quad.points[2]) * 0.5f; }
Vec2 nearEnd(const DrawPolygon& quad) { return (quad.points[0] + quad.points[3]) * 0.5f; }

// A line from a UI circle's world position to the pointer's world point,
// as an activity draws it while the child drags, over the UI.
TEST(LineRenderer, ALineFromAUiCircleToThePointerEndsUnderThePointer) {
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{1920, 1080}}) {
        Harness h;
        Screen::setSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Object& eye = h.app().createObject("Camara");
        eye.addComponent<Camera>().orthographicSize = screen.y / 2;  // one unit a pixel
        eye.transform.localPosition = {40, -30, -10};
        Object& canvas = testing::makeCanvas(h.app());
        Object& circle = testing::makeBox(h.app(), "Circulo", canvas, {-400, 150}, {40, 40});
        auto& line = testing::makeBox(h.app(), "Expresion", canvas, {-400, 0}, {300, 80}).addComponent<LineRenderer>();
        line.startWidth = line.endWidth = 15;
        const Vec2 pointer{screen.x * 0.7f, screen.y * 0.25f};
        line.setPositions({circle.worldPosition(), Camera::toWorld(pointer)});
        h.step();

        DrawList list;
        h.app().buildFrame(list);
        ASSERT_FALSE(list.commands().empty());
        EXPECT_EQ(list.commands().back().kind, DrawCommand::Kind::Polygon) << "drawn last, over the UI";
        const auto p = polygons(list);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_NEAR(farEnd(p[0]).x, pointer.x, 1e-2f);
        EXPECT_NEAR(farEnd(p[0]).y, pointer.y, 1e-2f);
        const Vec2 c = rectOf(circle).screenCenter();
        EXPECT_NEAR(nearEnd(p[0]).x, c.x, 1e-2f);
        EXPECT_NEAR(nearEnd(p[0]).y, c.y, 1e-2f);
        EXPECT_NEAR((p[0].points[1] - p[0].points[2]).length(), 15, 1e-3f);
    }
}

// Widths run from start to end along the length; corners and caps get the
// vertices asked for and stay within half the width of the line.
TEST(LineRenderer, WidthsCornersAndCaps) {
    struct Case {
        int corner, cap;
        size_t polygons;      // segments, bends, caps
        size_t cornerPoints;  // of the one bend's fan
    };
    const Case cases[] = {{0, 0, 3, 3}, {5, 10, 5, 8}};
    for (const Case& k : cases) {
        App app;  // no camera: one unit a pixel, origin at the centre
        Screen::setSize(1280, 720);
        auto& line = app.createObject("Linea").addComponent<LineRenderer>();
        line.points = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
        line.startWidth = 10;
        line.endWidth = 30;
        line.cornerVertices = k.corner;
        line.capVertices = k.cap;
        DrawList list;
        line.draw(list);
        const auto p = polygons(list);
        ASSERT_EQ(p.size(), k.polygons) << k.corner << "/" << k.cap;
        EXPECT_NEAR((p[0].points[0] - p[0].points[3]).length(), 10, 1e-3f);  // start
        EXPECT_NEAR((p[0].points[1] - p[0].points[2]).length(), 20, 1e-3f);  // half way
        EXPECT_NEAR((p[1].points[1] - p[1].points[2]).length(), 30, 1e-3f);  // end
        EXPECT_EQ(p[2].points.size(), k.cornerPoints);
        const Vec2 bend{740, 360};
        for (const Vec2& v : p[2].points) EXPECT_LE((v - bend).length(), 10 + 1e-3f);
        if (k.cap > 0) {
            EXPECT_EQ(p[3].points.size(), static_cast<size_t>(k.cap) + 3);
            float reach = 0;  // how far the end cap goes past the last point
            for (const Vec2& v : p[4].points) reach = std::max(reach, v.y - 460);
            EXPECT_GT(reach, 14.5f);  // half the end width, less the chord's sag
            EXPECT_LE(reach, 15 + 1e-3f);
        }
    }
}

TEST(LineRenderer, FewerThanTwoPointsDrawNothing) {
    App app;
    auto& line = app.createObject("Linea").addComponent<LineRenderer>();
    DrawList list;
    line.draw(list);
    line.points = {{1, 2, 0}};
    line.draw(list);
    EXPECT_TRUE(list.commands().empty());
}

}  // namespace
}  // namespace engine
