#include "engine/device/device.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

TEST(Device, OnlyWebAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://ondrel.example/producto", true},
        {"http://ondrel.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://x.example/ a", false},
        {"https://x.example/\n--help", false},
        {"-https://x.example", false},
        {"", false},
    };
    engine::FakeDevice device;
    engine::LogCapture log;
    for (auto& c : cases) EXPECT_EQ(device.openUrl(c.url), c.opens) << c.url;
    EXPECT_EQ(device.opened.size(), 2u);
    EXPECT_EQ(log.count("rechazada"), 7);
}

}  // namespace
