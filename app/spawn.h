#pragma once
// Runs a program and waits for it: the explorer's replays and the tests
// that run the real executable.
#include <filesystem>
#include <string>
#include <vector>

namespace ondrel {

// Runs `program` with `args`, its standard output and error to `out`;
// returns its exit code, 128 + the signal that ended it, or 127 when it
// could not start.
int spawnProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::filesystem::path& out);

}  // namespace ondrel
