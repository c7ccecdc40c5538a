#include "engine/storage/paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// An environment folder, used only when set to an absolute path (as XDG asks).
fs::path envFolder(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return {};
    fs::path p(v);
    return p.is_absolute() ? p : fs::path{};
}

fs::path home() {
    fs::path h = envFolder("HOME");
    return h.empty() ? fs::path(".") : h;
}

// Writable means a file can really be created there (permission bits alone
// say nothing when running as root or on read-only mounts).
bool canWrite(const fs::path& folder) {
    fs::path probe = folder / (".write-probe-" + std::to_string(::getpid()));
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    ::close(fd);
    std::error_code ec;
    fs::remove(probe, ec);
    return true;
}

bool ensureFolder(const fs::path& folder, const char* what) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec && fs::is_directory(folder, ec) && canWrite(folder)) return true;
    Log::write(std::string(what) + " folder not writable: " + folder.string());
    return false;
}

Paths& stored() {
    static Paths paths = Paths::defaults("assets");
    return paths;
}

}  // namespace

Paths Paths::defaults(const fs::path& builtAssets) {
    Paths p;
    fs::path dataHome = envFolder("XDG_DATA_HOME");
    p.data = (dataHome.empty() ? home() / ".local" / "share" : dataHome) / "ondrel";
    fs::path pictures = envFolder("XDG_PICTURES_DIR");
    p.gallery = (pictures.empty() ? home() / "Pictures" : pictures) / "Ondrel";
    p.assets = builtAssets;
    return p;
}

bool Paths::ensureFolders() const {
    bool dataOk = ensureFolder(data, "Data");
    bool galleryOk = ensureFolder(gallery, "Gallery");
    return dataOk && galleryOk;
}

const Paths& Paths::current() { return stored(); }

void Paths::set(Paths paths) { stored() = std::move(paths); }

}  // namespace engine
