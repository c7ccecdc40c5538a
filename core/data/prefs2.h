#pragma once
// Booleans in the preference store, kept as the ints 1 and 0.
#include <string>

namespace ondrel {

class Prefs2 {
public:
    static void SetBool(const std::string& key, bool state);
    // True only when the stored int is exactly 1.
    static bool GetBool(const std::string& key);
};

}  // namespace ondrel
