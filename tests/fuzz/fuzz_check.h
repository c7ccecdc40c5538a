#pragma once
// A property a fuzz target checks: on failure, prints what broke and aborts
// so the fuzzer keeps the input as a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline void check(bool ok, std::string_view what, std::string_view input = {}) {
    if (ok) return;
    std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!input.empty()) std::fprintf(stderr, "input: \"%.*s\"\n", static_cast<int>(input.size()), input.data());
    std::abort();
}

inline std::string_view text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
