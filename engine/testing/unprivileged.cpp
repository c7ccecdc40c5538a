/*
 * Runs a function in a forked child and brings back its exit code and log lines. The child
 * prepares itself, sends each log line into a pipe and exits with the body's result; the parent
 * reads the pipe to its end, then collects the status and splits the text into lines.
 */
#include "engine/testing/unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/log.h"

namespace engine {
namespace {
constexpr uid_t kNobody = 65534;
}

bool ChildRun::logged(std::string_view fragment) const {
    for (const std::string& l : log)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

uid_t unprivilegedUid() { return ::geteuid() == 0 ? kNobody : ::geteuid(); }
gid_t unprivilegedGid() { return ::geteuid() == 0 ? kNobody : ::getegid(); }

ChildRun runUnprivileged(const std::function<int()>& body) {
    return runInChild(
        [] {
            // The order matters: once the user id is given up, the process may no longer change
            // its groups.
            return ::geteuid() != 0 ||
                   (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
        },
        body);
}

ChildRun runInChild(const std::function<bool()>& prepare, const std::function<int()>& body) {
    ChildRun run;
    int fds[2];
    if (::pipe(fds) != 0) return run;
    // Output still buffered at the fork would exist in both processes and could be written twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (!prepare()) ::_exit(125);
        Log::setSink([fd = fds[1]](std::string_view line) {
            std::string l(line);
            l += '\n';
            (void)!::write(fd, l.data(), l.size());
        });
        ::_exit(body() & 0xff);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    // The pipe is drained before waitpid, since a child blocked on a full pipe would never exit.
    // Reading ends when the last write end closes.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.code = WEXITSTATUS(status);
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        run.log.push_back(text.substr(at, end - at));
    return run;
}

}  // namespace engine
