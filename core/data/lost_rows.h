#pragma once
// What a repair of a damaged store could not keep, noted in the data folder
// (lost.txt) until the child has been told: the main menu shows it once.
// Nothing the app said it kept drops out of view without a word.
#include <cstdint>
#include <optional>
#include <string>

namespace ondrel {

struct LostRows {
    int64_t scores = 0;  // score rows
    int64_t diary = 0;   // diary entries
    int64_t keys = 0;    // profile, answers and progress keys
    // Some were lost beyond those counted (pages whose rows cannot be counted).
    bool uncounted = false;

    bool any() const { return scores > 0 || diary > 0 || keys > 0 || uncounted; }
};

// Adds to what is noted.
void noteLost(const LostRows& lost);
// What is noted and not yet shown.
std::optional<LostRows> lostToTell();
// The child has been told: the note goes.
void lostTold();
// The words the child reads, in plain Spanish.
std::string lostNotice(const LostRows& lost);

}  // namespace ondrel
