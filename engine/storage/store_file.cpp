#include "engine/storage/store_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProbePrefix = ".write-probe-";

// A probe's process id, or 0 when the name is not a probe's.
pid_t probeOwner(const std::string& name) {
    if (name.rfind(kProbePrefix, 0) != 0) return 0;
    const std::string digits = name.substr(kProbePrefix.size());
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return static_cast<pid_t>(std::stol(digits));
}

bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

bool folderWritable(const fs::path& folder, std::string& why) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        why = ec ? ec.message() : "not a folder";
        return false;
    }
    fs::path probe = folder / (std::string(kProbePrefix) + std::to_string(::getpid()));
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    ::close(fd);
    fs::remove(probe, ec);
    return true;
}


void removeStaleWriteProbes(const fs::path& folder) {
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const pid_t owner = probeOwner(it->path().filename().string());
        if (owner > 0 && owner != ::getpid() && processGone(owner)) {
            std::error_code gone;
            fs::remove(it->path(), gone);
        }
    }
}

bool hasSqliteHeader(const fs::path& file) {
    std::array<char, 16> head{};
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), head.size());
    return in.gcount() == 16 && std::memcmp(head.data(), "SQLite format 3\0", 16) == 0;
}

fs::path moveAside(const fs::path& file) {
    std::error_code ec;
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (!fs::exists(aside, ec)) break;
    }
    fs::rename(file, aside, ec);
    if (ec) {
        fs::remove(file, ec);
        aside.clear();
    }
    for (const char* extra : {"-wal", "-shm", "-journal"}) {
        fs::path from = file;
        from += extra;
        if (!fs::exists(from, ec)) continue;
        fs::path to = aside;
        to += extra;
        if (!aside.empty()) fs::rename(from, to, ec);
        if (aside.empty() || ec) fs::remove(from, ec);
    }
    return aside;
}

bool writeFileSynced(const fs::path& file, const std::string& bytes, std::string& why) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) why = std::strerror(errno);
    ::close(fd);
    return ok;
}

bool syncToDisk(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void removeStaleTemps(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    for (auto it = fs::directory_iterator(file.parent_path(), ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (it->path().filename().string().rfind(prefix, 0) == 0) fs::remove(it->path(), ec);
}

RepairLock::RepairLock(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0)
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
}

RepairLock::~RepairLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
