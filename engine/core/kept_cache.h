#pragma once
// Loaded things by key (pictures, sounds), kept while anything uses them
// and, past that, up to a size: at each load, those nothing else holds go,
// the least recently asked for first, until they and the new thing fit the
// limit (so they still fit once it is let go). Only a thing nobody holds is
// let go, so a thing is never loaded twice while it is in use.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

template <class T>
class KeptCache {
public:
    // `bytes` measures one thing.
    KeptCache(size_t limit, size_t (*bytes)(const T&)) : limit_(limit), bytes_(bytes) {}

    // What is stored for the key (null when a null was stored); nothing
    // when the key is unknown or its thing was let go.
    std::optional<std::shared_ptr<T>> find(const std::string& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return std::nullopt;
        Entry& e = it->second;
        if (!e.kept && !e.null) return std::nullopt;
        e.lastUse = ++uses_;
        return e.kept;
    }
    // Stores a newly loaded thing (or null) and keeps the limit.
    void put(const std::string& key, std::shared_ptr<T> value) {
        if (value) trim(bytes_(*value));
        entries_[key] = Entry{value, ++uses_, value == nullptr};
    }
    // Bytes of the kept things nothing else holds.
    size_t unusedBytes() const {
        size_t n = 0;
        for (const auto& [key, e] : entries_)
            if (unused(e)) n += bytes_(*e.kept);
        return n;
    }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        std::shared_ptr<T> kept;
        uint64_t lastUse = 0;
        bool null = false;
    };
    static bool unused(const Entry& e) { return e.kept && e.kept.use_count() == 1; }

    void trim(size_t coming) {
        std::vector<Entry*> idle;
        size_t total = coming;
        for (auto& [key, e] : entries_) {
            if (!unused(e)) continue;
            idle.push_back(&e);
            total += bytes_(*e.kept);
        }
        if (total <= limit_) return;
        std::sort(idle.begin(), idle.end(), [](const Entry* a, const Entry* b) { return a->lastUse < b->lastUse; });
        for (Entry* e : idle) {
            if (total <= limit_) break;
            total -= bytes_(*e->kept);
            e->kept.reset();
        }
    }

    std::map<std::string, Entry, std::less<>> entries_;
    size_t limit_;
    size_t (*bytes_)(const T&);
    uint64_t uses_ = 0;
};

}  // namespace engine
