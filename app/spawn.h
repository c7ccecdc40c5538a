#pragma once
// Runs a program and waits for it: the explorer's replays and the tests
// that run the real executable.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ondrel {

// Starts `program` with `args`, its standard output and error to `out`,
// with SIGTERM and SIGINT at their defaults whatever this process was
// started with; returns its process id, or -1 when it could not start.
pid_t startProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& out);

// Runs `program` as startProgram does and waits for it; returns its exit
// code, 128 + the signal that ended it, or 127 when it could not start.
int spawnProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::filesystem::path& out);

}  // namespace ondrel
