#include "core/screens/request_permissions.h"

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/device/device.h"

namespace ondrel {

void RequestPermissions::start() { startSequence(solicitar()); }

// The answer may come later than the request; the sequence waits for it
// frame by frame, so leaving the screen ends it without a log line.
engine::Sequence RequestPermissions::solicitar() {
    co_await engine::wait(1.5);
    engine::Device& device = engine::Device::current();
    if (!device.isAndroid()) co_return;
    auto respuesta = std::make_shared<std::optional<engine::PermissionAnswer>>();
    device.requestPermission("android.permission.WRITE_EXTERNAL_STORAGE",
                             [respuesta](engine::PermissionAnswer a) { *respuesta = a; });
    while (!respuesta->has_value()) co_await engine::nextFrame();
    engine::Log::write(**respuesta == engine::PermissionAnswer::Granted ? "Puedes acceder al almacenamiento"
                                                                        : "Permiso denegado");
}

}  // namespace ondrel
