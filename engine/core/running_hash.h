#pragma once
// A running hash of the values added, a word at a time: cheap, for telling
// whether what was read has changed since the last time, not for storing.
#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct RunningHash {
    uint64_t h = 0;
    void word(uint64_t v) {
        h = (h ^ v) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    void add(float f) { word(std::bit_cast<uint32_t>(f)); }
    void add(int i) { word(static_cast<uint32_t>(i)); }
    void add(bool b) { word(b); }
    void add(const void* p) { word(reinterpret_cast<uintptr_t>(p)); }
    void add(std::string_view s) { word(std::hash<std::string_view>{}(s)), word(s.size()); }
    void add(Vec2 v) { add(v.x), add(v.y); }
    void add(const Color& c) { add(c.r), add(c.g), add(c.b), add(c.a); }
    void add(const Rect& r) { add(r.x), add(r.y), add(r.w), add(r.h); }
};

}  // namespace engine
