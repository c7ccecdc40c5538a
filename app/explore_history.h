#pragma once
// The data folders a child's use leaves, for the random player and the
// layout tests to play on (`ondrel --make-history month|ten-years
// --data-dir D [--now T]`): the first-run defaults, the profile, the four
// questionnaires' answers, and diary rows and scores up to the day before
// `today`, with the star and best-score keys as the rows give them. Every
// text a child types and the app stores (the name, the questionnaires' own
// answers, each diary question's "otro") holds the longest its field
// takes: long words and accents in the month, wide letters ("W", "M",
// "Ñ") and capitals in the ten years.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/options.h"
#include "engine/time/datetime.h"

namespace ondrel {

enum class History {
    Month,     // a month of diary rows (past fifteen days, one busy day) and a few scores
    TenYears,  // thousands of diary rows and scores, every list ticked through
};

// "month" or "ten-years".
std::optional<History> parseHistory(std::string_view name);

struct HistoryRows {
    int scores = 0, diary = 0;
};

// Writes the history into the stores of Paths::current().
HistoryRows storeHistory(History history, const engine::DateTime& today);

// `words` again and again, cut at exactly `limit` code points; a blank
// falling last gives way to the next letter, as a field keeps no blank at
// the end of what it stores.
std::string atLimit(std::string_view words, int limit);

// Why a history may not be written into the folder: it holds a store (a
// child's data, or a history already), or it is the app's own data folder;
// empty when it may.
std::string whyNoHistoryIn(const std::filesystem::path& folder);

// --make-history: the history in --data-dir up to --now (default
// 2024-05-28); 0, or 2 in one line, the folder left as it is, when the
// folder may not take a history or cannot be written.
int makeHistory(const Options& options);

}  // namespace ondrel
