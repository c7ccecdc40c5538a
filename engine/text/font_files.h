#pragma once
// The font files the text fonts open, each mapped once for every size
// opened from it: a font opened from its file reads its tables and glyphs
// a seek and a read at a time. The pages are the system's file cache,
// shared and read only.
#include <filesystem>
#include <string_view>

struct _TTF_Font;

namespace engine::font_files {

// The packaged copy (the assets' "fonts" folder) first, then the system's
// in `systemFolder`.
std::filesystem::path find(std::string_view name, std::string_view systemFolder);

// The font at a pixel size from its mapped file; nullptr when the file
// cannot be read or the font engine cannot start (logged once).
_TTF_Font* open(const std::filesystem::path& file, int size);

}  // namespace engine::font_files
