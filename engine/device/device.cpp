#include "engine/device/device.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {
std::shared_ptr<Device>& installed() {
    static std::shared_ptr<Device> d;
    return d;
}

// Starts `file arg` without a shell as a grandchild: the child between
// exits at once and is reaped here, and the system adopts the program, so
// no zombie is left behind. A pipe closed by the exec tells whether the
// program started; when it did not, `why` holds the reason.
bool launchDetached(const char* file, const char* arg, std::string& why) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        why = std::strerror(errno);
        return false;
    }
    char* const argv[] = {const_cast<char*>(file), const_cast<char*>(arg), nullptr};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const pid_t program = ::fork();
        if (program == 0) ::execvp(file, argv);
        if (program <= 0) {
            // A failed fork here, or a failed exec in the grandchild.
            const int err = errno;
            (void)!::write(fds[1], &err, sizeof err);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    if (child < 0) {
        why = std::strerror(errno);
        ::close(fds[0]);
        return false;
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n = 0;
    do n = ::read(fds[0], &err, sizeof err);
    while (n < 0 && errno == EINTR);
    ::close(fds[0]);
    if (n == static_cast<ssize_t>(sizeof err)) {
        why = std::strerror(err);
        return false;
    }
    return true;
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
    std::string why;
    if (!launchDetached("xdg-open", url.c_str(), why)) {
        Log::write("No se pudo abrir el navegador: " + why);
        return false;
    }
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
