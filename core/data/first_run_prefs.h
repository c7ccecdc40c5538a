#pragma once
// Every preference key written at first run, in writing order, with its
// default; and the first-run, developer-reset and erase operations.
#include <string>
#include <variant>
#include <vector>

namespace ondrel {

struct BoolDefault {
    bool value = false;
};

struct FirstRunKey {
    std::string key;
    std::variant<int, float, std::string, BoolDefault> value;
};

// The key whose presence means the defaults were written.
inline constexpr const char* kFirstRunMarker = "autoestima_yo_soy_maxScore";

// All 122 keys in writing order.
const std::vector<FirstRunKey>& firstRunKeys();
// The progress keys, mandala flags and intro flags: the leading 69 of them.
const std::vector<FirstRunKey>& progressKeys();

// Writes every default in one transaction unless the marker exists. A failed
// write (a full disk) is logged and leaves the store as it was.
void setUpAllPrefs();
// Erases the store, then writes the progress keys, mandala flags and intro flags.
void setPrefsScript();
// Erases the store.
void deletePrefs();

}  // namespace ondrel
