/*
 * Runs the permission component in an engine harness against a fake device, checking when the
 * storage permission is asked and what is logged. The fixture installs the device and registers
 * one scene with the component and one empty scene. The tests load a scene, move time on with
 * advance, then read the device's recorded requests and the log.
 */
#include "core/screens/request_permissions.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/device/device.h"
#include "engine/testing/harness.h"

namespace ondrel {
namespace {

using engine::FakeDevice;
using engine::Harness;
using engine::PermissionAnswer;

constexpr const char* kPermiso = "android.permission.WRITE_EXTERNAL_STORAGE";

struct Permissions : ::testing::Test {
    Permissions() {
        engine::Device::install(device);
        h.app().registerScene("Pantalla",
                              [](engine::App& a) { a.createObject("Permisos").addComponent<RequestPermissions>(); });
        h.app().registerScene("Otra", [](engine::App&) {});
    }
    // This body runs before the members are destroyed, so the fake is uninstalled while it and the
    // harness still exist.
    ~Permissions() override { engine::Device::install(nullptr); }
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    Harness h;
};

TEST_F(Permissions, OnAndroidAsksAfterOneAndAHalfSecondsAndLogsTheAnswer) {
    struct Case {
        PermissionAnswer answer;
        const char* line;
    };
    for (const Case& c :
         {Case{PermissionAnswer::Granted, "Puedes acceder al almacenamiento"},
          Case{PermissionAnswer::Denied, "Permiso denegado"}, Case{PermissionAnswer::AskAgain, "Permiso denegado"}}) {
        SCOPED_TRACE(c.line);
        device->android = true;
        device->answer = c.answer;
        device->permissions.clear();
        h.log().clear();
        h.load("Pantalla");
        // 1.4 s falls short of the 1.5 s wait and the next 0.2 s brings the total to 1.6, so the
        // request must come between the two checks.
        h.advance(1.4);
        EXPECT_TRUE(device->permissions.empty());
        h.advance(0.2);
        EXPECT_EQ(device->permissions, std::vector<std::string>{kPermiso});
        EXPECT_EQ(h.log().count(c.line), 1);
        h.advance(2);
        EXPECT_EQ(device->permissions.size(), 1u);
    }
}

TEST_F(Permissions, OnTheDesktopNothingIsAsked) {
    h.load("Pantalla");
    h.advance(3);
    EXPECT_TRUE(device->permissions.empty());
    EXPECT_FALSE(h.log().contains("Puedes acceder"));
    EXPECT_FALSE(h.log().contains("Permiso denegado"));
}

TEST_F(Permissions, LeavingTheScreenWithinTheWaitAsksNothing) {
    device->android = true;
    h.load("Pantalla");
    h.advance(1.0);
    // Half a second of the wait is left here; the two seconds that follow would reveal a request
    // that outlived its screen.
    h.load("Otra");
    h.advance(2);
    EXPECT_TRUE(device->permissions.empty());
    EXPECT_FALSE(h.log().contains("Puedes acceder"));
}

}  // namespace
}  // namespace ondrel
