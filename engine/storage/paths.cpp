#include "engine/storage/paths.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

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

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

// The data folder is made private to its user, and what an earlier run (or
// another program) left wider is narrowed once, with one line naming each
// change; a sticky folder keeps its own modes, said in a line of its own.
// The gallery keeps the ordinary modes.
bool ensureFolder(const fs::path& folder, const char* what, bool privat) {
    std::error_code ec;
    if (privat) {
        createPrivateFolder(folder, ec);
        const Narrowing n = narrowToPrivate(folder);
        if (!n.changes.empty())
            Log::write("Data folder made private to its user: " + joined(n.changes) + " (in " + folder.string() + ")");
        if (n.folderKept) Log::write("Data folder keeps its modes: " + folder.string() + " (" + n.why + ")");
    } else {
        fs::create_directories(folder, ec);
        removeStaleTempsIn(folder);  // pictures a kill during a save left half written
    }
    removeStaleWriteProbes(folder);
    // Writable means a file can really be created there (permission bits
    // alone say nothing when running as root or on read-only mounts).
    std::string why;
    if (folderWritable(folder, why) && !ec) return true;
    if (why.empty()) why = ec.message();
    Log::write(std::string(what) + " folder not writable: " + folder.string() + " (" + why + ")");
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
    bool dataOk = ensureFolder(data, "Data", true);
    bool galleryOk = ensureFolder(gallery, "Gallery", false);
    return dataOk && galleryOk;
}

const Paths& Paths::current() { return stored(); }

void Paths::set(Paths paths) { stored() = std::move(paths); }

}  // namespace engine
