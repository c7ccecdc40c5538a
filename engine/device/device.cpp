#include "engine/device/device.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {
std::shared_ptr<Device>& installed() {
    static std::shared_ptr<Device> d;
    return d;
}

// How long the watcher waits for the opener's exit status: an opener that
// finds no browser ends at once; one still running has found one.
constexpr int kWatchMs = 3000;

void closeBoth(int fds[2]) {
    ::close(fds[0]);
    ::close(fds[1]);
}

// In the watcher: waits a while for the opener; when it ends in failure,
// writes its exit status to `fd`.
[[noreturn]] void watch(pid_t opener, int fd) {
    int status = 0;
    for (int waited = 0; waited < kWatchMs; waited += 20) {
        const pid_t r = ::waitpid(opener, &status, WNOHANG);
        if (r == opener) {
            const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            if (!ok) (void)!::write(fd, &code, sizeof code);
            ::_exit(0);
        }
        if (r < 0 && errno != EINTR) ::_exit(0);
        ::usleep(20000);
    }
    ::_exit(0);
}

// Starts `file arg` without a shell as a grandchild's child: the child
// between exits at once and is reaped here, and the system adopts the rest,
// so no zombie is left behind. A pipe closed by the exec tells whether the
// program started (when not, `why` holds the reason); the grandchild watches
// it and writes its failing exit status to `outcome`, whose read end is
// returned there (non-blocking), or -1.
bool launchDetached(const char* file, const char* arg, std::string& why, int& outcome) {
    outcome = -1;
    int fds[2], status[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (::pipe2(status, O_CLOEXEC | O_NONBLOCK) != 0) {
        why = std::strerror(errno);
        closeBoth(fds);
        return false;
    }
    char* const argv[] = {const_cast<char*>(file), const_cast<char*>(arg), nullptr};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        ::close(status[0]);
        if (::fork() != 0) ::_exit(0);  // the watcher lives on, adopted
        const pid_t program = ::fork();
        if (program == 0) {
            ::close(status[1]);
            ::execvp(file, argv);
        }
        if (program <= 0) {
            // A failed fork here, or a failed exec in the program's process.
            const int err = errno;
            (void)!::write(fds[1], &err, sizeof err);
            ::_exit(0);
        }
        ::close(fds[1]);
        watch(program, status[1]);
    }
    ::close(fds[1]);
    ::close(status[1]);
    if (child < 0) {
        why = std::strerror(errno);
        ::close(fds[0]);
        ::close(status[0]);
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
        ::close(status[0]);
        return false;
    }
    outcome = status[0];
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

Device::~Device() { forgetOutcome(); }

void Device::forgetOutcome() {
    if (outcomeFd_ >= 0) ::close(outcomeFd_);
    outcomeFd_ = -1;
}

bool Device::openUrl(const std::string& url) {
    forgetOutcome();
    outcome_ = UrlOutcome::Failed;
    if (!isWebAddress(url)) {
        Log::write("Dirección rechazada: " + url);
        return false;
    }
    // xdg-open with the address as one argument: no shell sees it.
    std::string why;
    if (!launchDetached("xdg-open", url.c_str(), why, outcomeFd_)) {
        Log::write("No se pudo abrir el navegador: " + why);
        return false;
    }
    outcome_ = UrlOutcome::Pending;
    return true;
}

UrlOutcome Device::lastUrlOutcome() {
    if (outcome_ != UrlOutcome::Pending || outcomeFd_ < 0) return outcome_;
    int code = 0;
    const ssize_t n = ::read(outcomeFd_, &code, sizeof code);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return outcome_;
    if (n == static_cast<ssize_t>(sizeof code)) {
        Log::write("No se pudo abrir el navegador: el programa terminó con " + std::to_string(code));
        outcome_ = UrlOutcome::Failed;
    } else {
        outcome_ = UrlOutcome::Opened;
    }
    forgetOutcome();
    return outcome_;
}

void Device::requestPermission(const std::string&, std::function<void(PermissionAnswer)> done) {
    if (done) done(PermissionAnswer::Granted);
}

bool FakeDevice::openUrl(const std::string& url) {
    fakeOutcome_ = UrlOutcome::Failed;
    if (!isWebAddress(url)) {
        Log::write("Dirección rechazada: " + url);
        return false;
    }
    opened.push_back(url);
    fakeOutcome_ = browserFails ? UrlOutcome::Failed : UrlOutcome::Opened;
    return true;
}

void FakeDevice::requestPermission(const std::string& p, std::function<void(PermissionAnswer)> done) {
    permissions.push_back(p);
    if (done) done(answer);
}

}  // namespace engine
