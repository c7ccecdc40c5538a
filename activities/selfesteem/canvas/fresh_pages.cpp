#include "activities/selfesteem/canvas/fresh_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace ondrel::canvas {
namespace {

// The whole pages of [from, from + count) made ready for writing; where the
// system cannot (before Linux 5.14), they fault one at a time as before.
void Populate([[maybe_unused]] uint8_t* from, [[maybe_unused]] size_t count) {
#if defined(__linux__)
#ifndef MADV_POPULATE_WRITE
    constexpr int MADV_POPULATE_WRITE = 23;
#endif
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const uintptr_t start = (reinterpret_cast<uintptr_t>(from) + page - 1) / page * page;
    const uintptr_t end = (reinterpret_cast<uintptr_t>(from) + count) / page * page;
    if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#endif
}

}  // namespace

void ReserveFresh(Bytes& bytes, size_t count) {
    if (bytes.capacity() >= count) return;
    Bytes fresh;
    fresh.reserve(count);
    Populate(fresh.data(), count);
    fresh.assign(bytes.begin(), bytes.end());
    bytes.swap(fresh);
}

void AssignFresh(Bytes& bytes, size_t count, uint8_t value) {
    if (bytes.capacity() < count) {
        Bytes().swap(bytes);  // the old block goes before the new one is made
        ReserveFresh(bytes, count);
    }
    bytes.assign(count, value);
}

}  // namespace ondrel::canvas
