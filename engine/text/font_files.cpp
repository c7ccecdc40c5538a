/*
 * Maps each font file into memory once and opens SDL_ttf fonts over that mapping, so fonts of
 * several sizes read the same bytes. Opening starts SDL_ttf when needed, then looks the path up in
 * a table that lives as long as the process. Nothing is unmapped, because SDL_ttf goes on reading
 * glyphs from the bytes while a font is open.
 */
#include "engine/text/font_files.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/paths.h"

namespace engine::font_files {
namespace fs = std::filesystem;
namespace {

struct MappedFile {
    const void* data = nullptr;
    size_t size = 0;
};

const MappedFile* mapped(const fs::path& file) {
    static std::map<std::string, MappedFile> files;
    if (auto it = files.find(file.string()); it != files.end()) return &it->second;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    MappedFile m;
    struct stat st {};
    // An empty file cannot be mapped, and SDL_RWFromConstMem takes its size as an int.
    if (fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT32_MAX) {
        void* at = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (at != MAP_FAILED) m = {at, static_cast<size_t>(st.st_size)};
    }
    // The mapping outlives the descriptor.
    close(fd);
    if (!m.data) return nullptr;
    // Map nodes do not move, so the pointer holds as files are added.
    return &(files[file.string()] = m);
}

bool ensureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() == 0) return true;
    static bool logged = false;
    if (!logged) Log::write(std::string("Font engine failed to start: ") + TTF_GetError());
    logged = true;
    return false;
}

}  // namespace

fs::path find(std::string_view name, std::string_view systemFolder) {
    std::error_code ec;
    fs::path packaged = Paths::current().assets / "fonts" / name;
    if (fs::is_regular_file(packaged, ec)) return packaged;
    return fs::path(systemFolder) / name;
}

TTF_Font* open(const fs::path& file, int size) {
    if (!ensureTtf()) return nullptr;
    const MappedFile* m = mapped(file);
    SDL_RWops* rw = m ? SDL_RWFromConstMem(m->data, static_cast<int>(m->size)) : nullptr;
    return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
}

}  // namespace engine::font_files
