#pragma once
// A copy of the running app to try something on: a child process forked
// as the app stands, which works on copies of the data and gallery folders
// (so nothing it writes reaches the app's own stores) and ends with the
// code of what it ran. The random player tries the way out on it.
#include <filesystem>
#include <functional>
#include <optional>

namespace ondrel {

// Runs `body` in a copy of this process, after pointing the stores at
// copies of the data and gallery folders under `scratch`; the copy's exit
// code is what `body` returns. Nothing when the copy could not be made or
// ran out of `seconds` (it is ended then).
std::optional<int> inCopy(const std::filesystem::path& scratch, double seconds, const std::function<int()>& body);

// A folder's files into `to` (made when missing), without SQLite's
// shared-memory index, which a connection builds again from the log.
void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace ondrel
