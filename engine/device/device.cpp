#include "engine/device/device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/log.h"

extern char** environ;

namespace engine {
namespace {
std::shared_ptr<Device>& installed() {
    static std::shared_ptr<Device> d;
    return d;
}
}  // namespace

Device& Device::current() {
    static Device desktop;
    if (auto& d = installed()) return *d;
    return desktop;
}

void Device::install(std::shared_ptr<Device> device) { installed() = std::move(device); }

std::string Device::deviceName() const {
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0 || !host[0]) return "Escritorio";
    return host;
}

bool Device::isWebAddress(const std::string& url) {
    bool scheme = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!scheme) return false;
    size_t start = url.find("://") + 3;
    if (url.size() <= start) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Device::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        Log::write("Dirección rechazada: " + url);
        return false;
    }
    // xdg-open with the address as one argument: no shell sees it.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (rc != 0) {
        Log::write(std::string("No se pudo abrir el navegador: ") + std::strerror(rc));
        return false;
    }
    // Reap it in the background so no zombie stays.
    waitpid(pid, nullptr, WNOHANG);
    return true;
}

void Device::requestPermission(const std::string&, std::function<void(PermissionAnswer)> done) {
    if (done) done(PermissionAnswer::Granted);
}

bool FakeDevice::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        Log::write("Dirección rechazada: " + url);
        return false;
    }
    opened.push_back(url);
    return true;
}

void FakeDevice::requestPermission(const std::string& p, std::function<void(PermissionAnswer)> done) {
    permissions.push_back(p);
    if (done) done(answer);
}

}  // namespace engine
