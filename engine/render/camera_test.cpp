/*
 * Checks the camera's conversions against numbers worked out by hand on a 1920 x 1080 screen, and
 * which camera Camera::main picks as objects go inactive.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/device/screen.h"

namespace engine {
namespace {

// The screen's size is shared by the whole process, so it is saved before each test and put back
// after, or later tests would see 1920 x 1080.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        w_ = Screen::width();
        h_ = Screen::height();
        Screen::setSize(1920, 1080);
    }
    void TearDown() override { Screen::setSize(w_, h_); }
    int w_ = 0, h_ = 0;
};

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraTest, ConvertsBetweenWorldScreenAndViewport) {
    App app;
    Object& o = app.createObject("Main Camera");
    o.transform.localPosition = {2, -1, -20};
    Camera& cam = o.addComponent<Camera>();
    cam.orthographicSize = 5.4f;  // 100 pixels per unit on 1080 rows
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 100);
    EXPECT_FLOAT_EQ(cam.aspect(), 1920.f / 1080.f);

    expectNear(cam.worldToScreen({2, -1, 0}), {960, 540, 20});  // the camera's point is the centre
    // x is (3 - 2) * 100 + 960, y is (0 + 1) * 100 + 540, and the depth is 5 + 20 from the camera
    // at z -20.
    expectNear(cam.worldToScreen({3, 0, 5}), {1060, 640, 25});
    expectNear(cam.screenToWorld({1060, 640, 25}), {3, 0, 5});
    expectNear(cam.screenToWorld(cam.worldToScreen({-7.5f, 4.25f, 1})), {-7.5f, 4.25f, 1});
    expectNear(cam.screenToViewport({960, 270, 3}), {0.5f, 0.25f, 3});
    expectNear(cam.worldToViewport({2, -1, 0}), {0.5f, 0.5f, 20});
}

TEST_F(CameraTest, MainIsTheFirstActiveCamera) {
    App app;
    EXPECT_EQ(Camera::main(), nullptr);
    Object& a = app.createObject("A");
    Camera& first = a.addComponent<Camera>();
    Camera& second = app.createObject("B").addComponent<Camera>();
    EXPECT_EQ(Camera::main(), &first);
    // The first camera stays tracked but is no longer active, so main passes over it.
    a.setActive(false);
    EXPECT_EQ(Camera::main(), &second);
}

}  // namespace
}  // namespace engine
