#include "engine/text/font.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "engine/text/utf8.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu/";

struct Kept {
    std::unique_ptr<Font> font;
    uint64_t lastUse = 0;
};

std::map<std::pair<int, bool>, Kept>& cache() {
    static std::map<std::pair<int, bool>, Kept> c;
    return c;
}

uint64_t g_uses = 0;

// The packaged copy first, then the system's.
fs::path fontFile(bool bold) {
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::error_code ec;
    fs::path packaged = Paths::current().assets / "fonts" / name;
    if (fs::is_regular_file(packaged, ec)) return packaged;
    return fs::path(kSystemFonts) / name;
}

// A font file mapped once for every size opened from it: a font opened
// from its file reads its tables and glyphs a seek and a read at a time.
// The pages are the system's file cache, shared and read only.
struct MappedFile {
    const void* data = nullptr;
    size_t size = 0;
};

const MappedFile* mapped(const fs::path& file) {
    static std::map<std::string, MappedFile> files;
    if (auto it = files.find(file.string()); it != files.end()) return &it->second;
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    MappedFile m;
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT32_MAX) {
        void* at = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (at != MAP_FAILED) m = {at, static_cast<size_t>(st.st_size)};
    }
    close(fd);
    if (!m.data) return nullptr;
    return &(files[file.string()] = m);
}

TTF_Font* openFont(const fs::path& file, int size) {
    const MappedFile* m = mapped(file);
    SDL_RWops* rw = m ? SDL_RWFromConstMem(m->data, static_cast<int>(m->size)) : nullptr;
    return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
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

Font* Font::get(int size, bool bold) {
    size = std::max(size, 1);
    auto& c = cache();
    auto key = std::make_pair(size, bold);
    if (auto it = c.find(key); it != c.end()) {
        it->second.lastUse = ++g_uses;
        return it->second.font.get();
    }
    if (!ensureTtf()) return nullptr;
    fs::path file = fontFile(bold);
    TTF_Font* f = openFont(file, size);
    if (!f) {
        static bool logged = false;
        if (!logged) Log::write("Font missing: " + file.string());
        logged = true;
        return nullptr;
    }
    TTF_SetFontKerning(f, 0);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    Kept& slot = c[key];
    slot = {std::make_unique<Font>(f, size, bold), ++g_uses};
    return slot.font.get();
}

void Font::clearCache() { cache().clear(); }

void Font::keepRecent(size_t count, const std::vector<std::pair<int, bool>>& inUse) {
    auto& c = cache();
    if (c.size() <= count) return;
    std::vector<uint64_t> uses;
    uses.reserve(c.size());
    for (const auto& [key, k] : c) uses.push_back(k.lastUse);
    std::nth_element(uses.begin(), uses.end() - static_cast<std::ptrdiff_t>(count), uses.end());
    const uint64_t oldestKept = count ? *(uses.end() - static_cast<std::ptrdiff_t>(count)) : UINT64_MAX;
    std::erase_if(c, [&](const auto& e) {
        return e.second.lastUse < oldestKept && std::find(inUse.begin(), inUse.end(), e.first) == inUse.end();
    });
}

size_t Font::openCount() { return cache().size(); }

Font::~Font() {
    if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

float Font::advance(char32_t cp) const {
    int adv = 0;
    if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(cp), nullptr, nullptr, nullptr, nullptr, &adv) != 0) return 0;
    return static_cast<float>(adv);
}

float Font::measure(std::string_view utf8) const {
    float w = 0;
    for (size_t at = 0; at < utf8.size();) {
        DecodedCodePoint d = decodeCodePoint(utf8, at);
        w += advance(d.value);
        at += d.bytes;
    }
    return w;
}

float Font::ascent() const { return static_cast<float>(TTF_FontAscent(font_)); }
float Font::descent() const { return static_cast<float>(-TTF_FontDescent(font_)); }
float Font::lineHeight() const { return static_cast<float>(TTF_FontLineSkip(font_)); }

}  // namespace engine
