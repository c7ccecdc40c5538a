#include "engine/storage/paths.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/store_file.h"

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

bool ensureFolder(const fs::path& folder, const char* what) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    removeStaleWriteProbes(folder);
    // Writable means a file can really be created there (permission bits
    // alone say nothing when running as root or on read-only mounts).
    std::string why;
    if (!ec && folderWritable(folder, why)) return true;
    Log::write(std::string(what) + " folder not writable: " + folder.string() + " (" + (ec ? ec.message() : why) + ")");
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
