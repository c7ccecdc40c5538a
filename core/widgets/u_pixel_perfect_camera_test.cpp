/*
 * Loads a scene with one camera on a 1920x1080 screen and checks the size it was given.
 */
#include "core/widgets/u_pixel_perfect_camera.h"

#include <gtest/gtest.h>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"

namespace ondrel {
namespace {

TEST(UPixelPerfectCamera, OneUnitCoversAHundredPixels) {
    engine::Harness h;
    // Set before the load, because awake reads the height only once; the width plays no part in
    // the result.
    engine::Screen::setSize(1920, 1080);
    h.app().registerScene("Prueba", [](engine::App& app) {
        engine::Object& o = app.createObject("Main Camera");
        o.addComponent<engine::Camera>();
        o.addComponent<UPixelPerfectCamera>();
    });
    h.load("Prueba");
    EXPECT_FLOAT_EQ(h.obj("Main Camera").getComponent<engine::Camera>()->orthographicSize, 5.4f);
}

}  // namespace
}  // namespace ondrel
