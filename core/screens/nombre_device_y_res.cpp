/*
 * Writes the label once, at start, so a later change of the screen's shape does not alter it.
 */
#include "core/screens/nombre_device_y_res.h"

#include <charconv>
#include <string>

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace ondrel {

std::string nombreDeviceYRes::describir(const std::string& nombre, float aspecto) {
    char buf[32];
    // to_chars writes the shortest text that reads back as the same float, so 1.5f gives "1.5"; it
    // adds no terminator, hence r.ptr as the end.
    const auto r = std::to_chars(buf, buf + sizeof buf, aspecto);
    return nombre + " (" + std::string(buf, r.ptr) + ")";
}

void nombreDeviceYRes::start() {
    const engine::Camera* cam = engine::Camera::main();
    const float aspecto = cam ? cam->aspect() : engine::Screen::aspect();
    if (texto) texto->text = describir(engine::Device::current().deviceName(), aspecto);
}

}  // namespace ondrel
